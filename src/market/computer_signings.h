// Computer clubs signing free agents. A signing moves no money: the player gets the club, a
// contract and the ask (his wanted salary less the coach's market-skill discount) as salary.
// Every member acts only for a computer club with fewer than 14 players, and never signs a free
// agent with an offer of the user pending or one who is not fit.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The ordinary signing: the first free agent of the needed role whose ask lies
// between three quarters of the club's room and the room, with an overall of
// at least base + 2.2 x category, for one year. Reported (at most one report a day) when the
// salary is above 2,000 or the club plays in the user's championship. Returns the player, or
// 999999.
double Ingaggia_Avv(Game& g, int club, double base, double share);

// The silent roster fillers: the first free agent of the needed role within 0.7 of the room,
// with an overall of at least 26 (the second: 5) + 2.2 x category.
void Rimpingua_Avv(Game& g, int club);
void Rimpingua_Avv_Scarsissimo(Game& g, int club);

// The seasonal big signing: of the free agents of the needed role within 1.1 of the room, the
// one who asks most (the lower id on a tie; never one who asks nothing), for 4 years under 30,
// else 2. Returns the player, or 999999.
double Ingaggia_Mega_Avv(Game& g, int club);

// `times` signing chances, each at a club drawn again while it is no club or the user's
// (club 0 comes half as often as each other): Ingaggia_Avv (club, 66, 1).
void sign_at_drawn_clubs(Game& g, int times);

}  // namespace tarvolin
