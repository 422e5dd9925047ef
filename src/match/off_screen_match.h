// Playing a fixture nobody watches: the call-ups, every tick, overtime and the booking. The
// runner object of the runtime plays in frames through these same steps; tests, benchmarks
// and headless play call play_off_screen_fixture() to play a whole fixture at once.
#pragma once

#include "core/game.h"
#include "match/booking.h"
#include "match/match_state.h"

namespace tarvolin {

// Starts the off-screen match of a fixture: selected[4] := row, the home club's call-up, then
// the away club's, then a runner through the screens, which plays the fixture in later frames
// and calls the daily tick when it is booked: true. Without screens to make one the fixture
// is played and booked at once: false. Either way the daily tick is not called here. A row
// that is no fixture does nothing (false).
bool Altra_Partita(Game& g, int row);

// One tick of the engine: fatigue, bench recovery, substitutions, (live only: the computer's
// preferred scorer,) minutes, one state of the possession machine, the clock. The live match
// plays this and takes its quarter breaks itself.
void play_tick(Game& g, MatchState& st);

// The off-screen tick: play_tick, then the break lifts after ticks 160, 320 and 480.
void Gioca_Tick(Game& g, MatchState& st);

// The same tick for a match nobody watches: the substitutions are looked at only where one
// could happen (Auto_Sostituzione_Rapida), with the same outcome.
void Gioca_Tick_Rapido(Game& g, MatchState& st);

// The end of regulation or of an overtime with the scores level: 80 ticks more, the fixture's
// overtime mark and 2 experience points to each coach.
void add_overtime(Game& g, MatchState& st);

// The runner's match timer: plays ticks until the clock reaches durata_match. When the scores
// are then level it adds an overtime (80 ticks, the fixture's overtime mark, 2 experience
// points to each coach) and returns false: the timer is to run again. True when the match is
// decided. The tables are brought up to date before it returns. A live state halted by a
// time-out, a break or the pause (finequarti, db.pause) plays no tick and returns false.
bool Gioca_Fino_Al_Termine(Game& g, MatchState& st);

// The end of an off-screen match: the other-courts panel, then the booking with the
// outstanding-game news. Fills *snapshot when the user's club played.
void Chiudi_Partita_Altra(Game& g, MatchState& st, BoxScoreSnapshot* snapshot);

// The end of the live match: the other-courts panel's header emptied (its result is never
// written there), then the booking without the outstanding-game news. Fills *snapshot when
// the user's club played.
void Chiudi_Partita_Live(Game& g, MatchState& st, BoxScoreSnapshot* snapshot);

// A whole off-screen fixture without the runtime: call-ups of both clubs, every tick with its
// overtimes, the panel and the booking. Returns the snapshot of the user's match (match_row -1
// when the user's club did not play).
BoxScoreSnapshot play_off_screen_fixture(Game& g, int row);

// The same work on a state the caller holds, so a loop of matches reuses it.
void play_off_screen_fixture(Game& g, int row, MatchState& st, BoxScoreSnapshot* snapshot);

}  // namespace tarvolin
