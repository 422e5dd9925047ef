// A career on the day of the user's first fixture, with the match rooms and the state object in
// its runtime: the match screens' tests reach the call-up through the daily tick, or open the
// live match straight away with both clubs called up automatically.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "career.h"
#include "match/call_ups.h"
#include "season/daily_tick.h"
#include "ui/match/call_up_list.h"
#include "ui/match/live_match.h"
#include "ui/match/match_rooms.h"
#include "ui/screen_driver.h"
#include "ui/state_object.h"

namespace tarvolin::testing {

class MatchDay {
 public:
  MatchDay() {
    register_match_rooms(d.rt, d.g);
    state = d.rt.create<StateObject>(d.g);
    Db& db = d.g.db;
    // The user's earliest fixture, and the date moved to its day.
    row = sim::first_fixture_of(db, db.squadra_id);
    const int day = row_of(db.grid_match.num(MatchCol::gior, row));
    db.giorno_curr = db.grid_gior.num(GiorCol::giorno, day);
    db.mese_curr = db.grid_gior.num(GiorCol::mese, day);
    db.anno_curr = db.grid_gior.num(GiorCol::anno, day);
  }

  double home() const { return d.g.db.grid_match.num(MatchCol::casa, row); }
  double away() const { return d.g.db.grid_match.num(MatchCol::ospiti, row); }
  double opponent() const { return home() == d.g.db.squadra_id ? away() : home(); }

  // The daily tick from the hub: the day's earlier fixtures by their runners, then the call-up.
  void tick_to_call_up() {
    Giorno_Avanti(d.g);
    for (int n = 0; n < 2000 && d.rt.current_room() != kRoomCallUp; ++n) d.frames(1);
    ASSERT_EQ(d.rt.current_room(), kRoomCallUp);
    ASSERT_EQ(d.g.db.selected[4], row);
  }

  // Both clubs called up automatically and the live match opened, at the speed it starts with.
  live_match* open_live_match() {
    Db& db = d.g.db;
    db.selected[4] = row;
    Convoca_Entrambe(d.g, row_of(home()), row_of(away()));
    d.rt.goto_room(kRoomLiveMatch);
    d.frames(1);
    return d.rt.find<live_match>();
  }

  // The "+" until the fastest speed.
  void fastest() {
    for (int k = 0; k < 4; ++k) d.tap_area(live_match::areas(), live_match::kFaster);
  }
  void tap_commentary() { d.tap(360, 271); }

  // Every halt resumed at once with a tap on the commentary box, until the match is booked.
  void play_to_end(live_match* m) {
    for (int n = 0; n < 40000 && !m->booked(); ++n) {
      if (m->st.finequarti != 0) {
        tap_commentary();
      } else {
        d.frames(1);
      }
    }
    ASSERT_TRUE(m->booked());
  }

  ScreenDriver d;
  StateObject* state = nullptr;
  int row = -1;
};

}  // namespace tarvolin::testing
