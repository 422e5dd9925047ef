// Computer clubs signing free agents.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The ordinary signing: the first free agent of the needed role whose ask lies
// between three quarters of the club's room and the room, with an overall of
// at least base + 2.2 x category. Returns the player, or 999999.
double Ingaggia_Avv(Game& g, int club, double base, double share);

// The silent roster fillers: the first free agent of the needed role within 0.7 of the room,
// with an overall of at least 26 (the second: 5) + 2.2 x category.
void Rimpingua_Avv(Game& g, int club);
void Rimpingua_Avv_Scarsissimo(Game& g, int club);

// The seasonal big signing of the dearest affordable free agent. Returns the player, or 999999.
double Ingaggia_Mega_Avv(Game& g, int club);

// `times` signing chances, each at a club drawn again while it is no club or the user's
// (club 0 comes half as often as each other): Ingaggia_Avv (club, 66, 1).
void sign_at_drawn_clubs(Game& g, int times);

}  // namespace tarvolin
