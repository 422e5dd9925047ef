// Rules the computer clubs' market shares: the coach's market-skill factor, the role a club is
// looking for and the length of the contract a club can offer.
#pragma once

#include "core/game.h"

namespace tarvolin {

// A club of the table that the computer runs: never the user's, never 999 or another id
// outside the clubs. Every computer-market routine acts only for such a club. Inline: the squad
// check asks it of every club short of players at every call of the daily tick.
inline bool is_computer_club(const Db& db, double club) {
  return club >= 0 && club < count_of(db.tot_team) && club == static_cast<int>(club) &&
         club != db.squadra_id;
}

// The transfer window: July, August and January. Sales and purchases between clubs and the
// user's sales and purchases happen only inside it; signings and releases in every month.
bool transfer_window(const Db& db);

// The club coach's market skill / 15: a discount in per cent on wanted
// salaries; 3 for a club without a coach.
double market_skill_factor(const Db& db, int club);

// The role the club needs most: the highest role it lacks, else the one with
// the fewest players (ties prefer guard, playmaker, then forwards and centre).
int Ruolo_Vuoto_Avv(Game& g, int club);
// The highest role the club lacks entirely, or 0 when it has every role.
int Ruolo_Vuoto_Avv0(Game& g, int club);

// The contract a club with `room` a month to spend gives a player it compares with `salary`:
// 4, 3 or 2 years as 24 x room is above twice, one and a half times or once the salary, 1 year
// when it equals the salary, written into his contract days; the player, or `fallback` (and
// nothing written) when 24 x room is below the salary.
double Decidi_Durata_Contratto(Game& g, double room, double salary, double player, double fallback);

// Whether the player is in the user's favourites, whose moves the news reports.
bool in_favourites(const Db& db, double player);

// A fair coin of the market's draws: 0 or 1, equally likely.
int coin(Game& g);

}  // namespace tarvolin
