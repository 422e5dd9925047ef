// The daily tick: plays today's fixtures one call at a time, then moves the date on.
//
// For now only the part the match engine needs stands here: the first unplayed fixture of
// today goes to the off-screen match, and a day with none left is closed by emptying the
// other-courts panel and moving the date.
#pragma once

#include "core/game.h"
#include "match/off_screen_match.h"

namespace tarvolin {

// One call: starts the first unplayed fixture of today (in fixture row order) through
// Altra_Partita and returns (the user's own as simulated: there is no screen to watch it on
// yet), or, when none is left, empties the other-courts panel, ends the day's choice to
// simulate and advances the date by one day. With a
// runner factory the fixture is played by a runner in later frames, which calls the tick
// again when it is booked; without one it is played at once, and the caller calls again.
void Giorno_Avanti(Game& g, OffScreenRunnerFactory* runners = nullptr);

// The date one day on: months of 30 and 31 days, February of 28 or 29.
void Aumenta_Giorno_Data(Game& g);

}  // namespace tarvolin
