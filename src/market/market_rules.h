// Rules the computer clubs' market shares: the coach's market-skill factor and
// the role a club is looking for.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The club coach's market skill / 15: a discount in per cent on wanted
// salaries; 3 for a club without a coach.
double market_skill_factor(const Db& db, int club);

// The role the club needs most: the highest role it lacks, else the one with
// the fewest players (ties prefer guard, playmaker, then forwards and centre).
int Ruolo_Vuoto_Avv(const Game& g, int club);
// The highest role the club lacks entirely, or 0 when it has every role.
int Ruolo_Vuoto_Avv0(const Game& g, int club);

}  // namespace tarvolin
