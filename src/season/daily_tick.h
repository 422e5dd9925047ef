// The daily tick, the game's main loop: each call plays one of today's unplayed fixtures, or,
// when none is left, closes the day: the date moves on and every dated event of the season
// runs in one fixed order.
//
// With screens, a fixture is played by an off-screen runner in later frames, which books it
// and calls continue_day_after_match(); without one (bare tests, benchmarks) it is played at
// once and the same call goes on to the next, in a loop: the tick never calls itself.
#pragma once

#include <span>

#include "core/game.h"

namespace tarvolin {

// The start of a chain of calls, from the hub's Continue, the news screen's CONTINUE, the
// state object's timer 4 or the hub screen's start. Refused while an off-screen runner exists
// or a call of the tick is running, so a tap between two off-screen matches can never start
// a second chain that plays a fixture twice. A user's coach out of work is first offered a
// club, and the chain waits for his answer.
void Giorno_Avanti(Game& g);

// The off-screen runner's call once it has booked its fixture: the next fixture, or the end
// of the day.
void continue_day_after_match(Game& g);

// The date one day on: months of 30 and 31 days, February of 28 or 29.
void Aumenta_Giorno_Data(Game& g);

// One event of the end of the day: on day `day` (0: every day) of month `month` (0: every
// month), after the date has moved on.
struct DatedEvent {
  const char* name;
  int day;
  int month;
  void (*run)(Game&);
};

// The end of the day's events in the order they run.
std::span<const DatedEvent> dated_events();

}  // namespace tarvolin
