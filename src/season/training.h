// The user's weekly training plan: hours per skill (db.trainin[1..15], by skill index) out of
// a weekly total (db.tot_ore). It acts only through the development of his own players.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The hours in use: the sum of the fifteen skills' hours. It may exceed the weekly total when
// the total was set back.
double Ore_Disponibili(const Game& g);

// The highest skill index with 10 hours or more, or 0 when none has.
int Ore_Miglioramento_Big(const Game& g);

// A development change as the plan allows it for one skill (index 1..15): with no hours, -1 on
// a coin toss whatever the change, else the change unscaled; with h hours, the change times
// h x 0.21, rounded.
double Ore_Miglioramento(Game& g, double change, int skill);

}  // namespace tarvolin
