// The off-screen runner in the frame loop: its timing, the lock, the hand-over to the daily tick
// and the panel it draws.
#include "ui/match/altro_match.h"

#include <gtest/gtest.h>

#include "data/tips.h"
#include "match/match_test_support.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "season/daily_tick.h"
#include "ui/runtime_screens.h"
#include "ui/screen_shots.h"

namespace tarvolin {
namespace {

class RunnerObject : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::build_generated_world(g, 5);
    g.rng.set_fixed_seed(5);  // the tick reseeds on every call
    Db& db = g.db;
    db.giorno_curr = db.grid_gior.num(GiorCol::giorno, 0);
    db.mese_curr = db.grid_gior.num(GiorCol::mese, 0);
    db.anno_curr = db.grid_gior.num(GiorCol::anno, 0);
    for (int k = 0; k < 3; ++k) {
      NewFixture f;
      f.casa = 2 * k;
      f.ospiti = 2 * k + 1;
      f.champ = 5;
      rows[k] = append_fixture(g, f);
    }
  }
  bool played(int k) const { return g.db.grid_match.num(MatchCol::svolta, rows[k]) == 1; }
  // Frames until the given fixture is booked, at most 100.
  int frames_until_played(Runtime& rt, int k) {
    for (int n = 1; n <= 100; ++n) {
      rt.step_frame();
      if (played(k)) return n;
    }
    return -1;
  }

  Game g;
  int rows[3] = {};
};

TEST_F(RunnerObject, EachFixtureTakesTwoPeriodsAndTheNextStartsInALaterFrame) {
  Runtime rt;
  RuntimeScreens screens(rt);
  g.screens = &screens;
  const double day = g.db.giorno_curr;
  Giorno_Avanti(g);
  EXPECT_EQ(rt.count<altro_match>(), 1);
  EXPECT_EQ(g.db.pause, 1);
  EXPECT_FALSE(played(0)) << "created now, played by its timer";
  EXPECT_EQ(frames_until_played(rt, 0), 6);
  EXPECT_FALSE(played(1)) << "the next runner is made inside the handler, not played in it";
  EXPECT_EQ(rt.count<altro_match>(), 1);
  EXPECT_EQ(frames_until_played(rt, 1), 6);
  EXPECT_EQ(frames_until_played(rt, 2), 6);
  // The last runner's call of the tick found nothing left and moved the date.
  EXPECT_EQ(g.db.giorno_curr, day + 1);
  rt.step_frame();
  EXPECT_EQ(rt.count<altro_match>(), 0);
  EXPECT_EQ(g.db.pause, 0);
}

// Between two off-screen matches the next runner waits for its timer; a call of the tick then
// (a Continue that slipped past the lock) must not start a second chain that would book the
// waiting fixture twice.
TEST_F(RunnerObject, AContinueBetweenTwoRunnersIsRefused) {
  Runtime rt;
  RuntimeScreens screens(rt);
  g.screens = &screens;
  Giorno_Avanti(g);
  ASSERT_EQ(frames_until_played(rt, 0), 6);
  rt.step_frame();  // the first runner is gone, the second waits for its timer
  EXPECT_EQ(g.db.pause, 1) << "the waiting runner holds the lock";
  ASSERT_EQ(rt.count<altro_match>(), 1);
  Giorno_Avanti(g);
  EXPECT_EQ(rt.count<altro_match>(), 1) << "no second runner for the same fixture";
  for (int n = 0; n < 30; ++n) rt.step_frame();
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(played(k));
  double games = 0;
  for (int t = 0; t < 6; ++t) games += g.db.wins_from_team(t) + g.db.loses_from_team(t);
  EXPECT_EQ(games, 6) << "each fixture booked once";
}

TEST_F(RunnerObject, UsersSimulatedMatchLeavesItsSnapshot) {
  g.db.squadra_id = 2;
  g.db.simulazione = 1;
  Runtime rt;
  RuntimeScreens screens(rt);
  g.screens = &screens;
  Giorno_Avanti(g);
  for (int n = 0; n < 30; ++n) rt.step_frame();
  temp_score* kept = rt.find<temp_score>();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->snapshot.match_row, rows[1]);
  EXPECT_EQ(kept->snapshot.stats.size(), 20u);
  EXPECT_EQ(g.db.match_score, rows[1]);
}

// A press nobody else may take while the runner plays.
class PressProbe : public Object {
 public:
  bool on_press(double, double) override {
    ++presses;
    return true;
  }
  int presses = 0;
};

TEST_F(RunnerObject, HoldsTheLockWithoutDrawingAndTakesThePresses) {
  Runtime rt;  // headless: the lock must not depend on drawing
  RuntimeScreens screens(rt);
  g.screens = &screens;
  PressProbe* beneath = rt.create<PressProbe>();
  rt.step_frame();
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.pause, 1);
  rt.inject_press(360, 640);
  rt.step_frame();
  EXPECT_EQ(beneath->presses, 0);
  EXPECT_EQ(g.db.pause, 1);
}

TEST_F(RunnerObject, DrawsThePanel) {
  std::unique_ptr<Canvas> canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  Runtime rt(canvas.get());
  RuntimeScreens screens(rt);
  g.screens = &screens;
  Crea_Suggerimenti(g);
  g.db.risultati_n1 = "#Some Club#88";
  g.db.risultati_n2 = "######Other Club#80";
  g.db.risultati2 = "League A######### ";
  g.db.risultati_c1 = 3;
  g.db.risultati_c2 = 92;
  Giorno_Avanti(g);
  rt.step_frame();
  // The panel's fill at its right end, away from texts and badges.
  const Color c = canvas->read_pixel(660, 480);
  EXPECT_EQ(c.r, 246);
  EXPECT_EQ(c.g, 243);
  EXPECT_EQ(c.b, 236);
  ASSERT_TRUE(canvas->save_png(testing::screen_shot_path("altro_match_panel")));
}

}  // namespace
}  // namespace tarvolin
