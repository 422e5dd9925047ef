// Fatigue on court, recovery on the bench, the break lifts and the minutes.
#include "match/fatigue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "match/substitutions.h"
#include "match_test_support.h"

namespace tarvolin {
namespace {

class Fatigue : public testing::SmallWorld {
 protected:
  double cond(int id) { return st.cond(st.index_of(id)); }
};

TEST_F(Fatigue, StarterLosesNinePointZeroNineOverStamina) {
  set(0, PlayerCol::resistenza, 50.0);
  start();
  Affaticamento(g, st);
  EXPECT_NEAR(cond(0), 100 - 0.1818, 1e-12);
  for (int t = 1; t < 160; ++t) Affaticamento(g, st);
  EXPECT_NEAR(cond(0), 100 - 29.088, 1e-9);
  EXPECT_EQ(cond(5), 100) << "reserves do not tire";
}

TEST_F(Fatigue, InstructionsTireOnlyTheUsersFiveInTheMatchHeWatches) {
  set(0, PlayerCol::resistenza, 50.0);
  set(10, PlayerCol::resistenza, 50.0);
  g.db.squadra_id = 0;
  start();
  st.istruzione1 = 1;
  st.istruzione2 = 1;
  Affaticamento(g, st);
  EXPECT_NEAR(cond(0), 100 - (9.09 + 4.38) / 50, 1e-12);
  EXPECT_NEAR(cond(10), 100 - 0.1818, 1e-12) << "not the computer's side";
  g.db.questalasimulo = 1;  // simulated: no surcharge
  const double before = cond(0);
  Affaticamento(g, st);
  EXPECT_NEAR(cond(0), before - 0.1818, 1e-12);
}

// A stamina of 0 works as 5 and becomes 5 for good once the fatigue or the recovery meets it;
// a break lift before that (a time-out before the first tick) takes it as 0.
TEST_F(Fatigue, StaminaZeroIsFiveOnceMet) {
  set(1, PlayerCol::resistenza, 0.0);
  set(1, PlayerCol::cond, 50.0);
  start();
  const int p = st.index_of(1);
  Fine_1Quarto(g, st);
  EXPECT_EQ(st.cond(p), 52) << "2 + 0 / 20";
  sync_match_to_tables(g, st);
  EXPECT_EQ(get(1, PlayerCol::resistenza), 0) << "not met yet";
  st.set_cond(p, 100);
  Affaticamento(g, st);
  EXPECT_NEAR(st.cond(p), 100 - 9.09 / 5, 1e-12);
  sync_match_to_tables(g, st);
  EXPECT_EQ(get(1, PlayerCol::resistenza), 5);
  st.set_cond(p, 50);
  Fine_1Quarto(g, st);
  EXPECT_EQ(st.cond(p), 52.25) << "2 + 5 / 20 once met";
}

TEST_F(Fatigue, FloorOfFiveActsATickLate) {
  set(0, PlayerCol::resistenza, 25.0);
  set(0, PlayerCol::cond, 5.1);
  set(1, PlayerCol::cond, 5.0);
  start();
  Affaticamento(g, st);
  EXPECT_NEAR(cond(0), 4.7364, 1e-12);
  EXPECT_EQ(cond(1), 5);
  Affaticamento(g, st);
  EXPECT_EQ(cond(0), 5);
  EXPECT_EQ(cond(1), 5);
}

TEST_F(Fatigue, BenchGainIsLargerAway) {
  set(5, PlayerCol::resistenza, 90.0);
  set(5, PlayerCol::cond, 50.0);
  set(15, PlayerCol::resistenza, 90.0);
  set(15, PlayerCol::cond, 50.0);
  set(16, PlayerCol::cond, 3.0);
  start();
  Defaticamento(g, st);
  EXPECT_NEAR(cond(5), 50.6, 1e-12);
  EXPECT_NEAR(cond(15), 50.675, 1e-12);
  EXPECT_NEAR(cond(16), 5 + 0.06 * 50 / 8, 1e-12) << "raised to 5 first";
  EXPECT_EQ(cond(0), 100) << "starters are not on the bench";
}

TEST_F(Fatigue, TiredPlayerNeverRisesAboveHisCallUpCondition) {
  set(6, PlayerCol::inj, kCalledUpTired);
  set(6, PlayerCol::dd_inj, 80.0);
  set(6, PlayerCol::cond, 79.9);
  set(6, PlayerCol::resistenza, 90.0);
  start();
  Defaticamento(g, st);
  EXPECT_EQ(cond(6), 80);
  Defaticamento(g, st);
  EXPECT_EQ(cond(6), 80);
  st.set_cond(st.index_of(6), 70);
  Fine_2Quarto(g, st);
  EXPECT_EQ(cond(6), 80);
}

TEST_F(Fatigue, BreakLifts) {
  set(0, PlayerCol::resistenza, 60.0);
  set(0, PlayerCol::cond, 50.0);
  set(7, PlayerCol::inj, kCalledUpTired);
  set(7, PlayerCol::dd_inj, 99.0);
  set(7, PlayerCol::cond, 95.0);
  set(8, PlayerCol::cond, 40.0);
  start();
  st.set_status(st.index_of(8), kFouledOut);
  Fine_2Quarto(g, st);
  EXPECT_EQ(cond(0), 63);
  EXPECT_EQ(cond(7), 99) << "95 + 12.5 is above both caps";
  EXPECT_EQ(cond(8), 40) << "fouled out: no lift";
  Fine_1Quarto(g, st);
  EXPECT_EQ(cond(0), 68);
  for (int t = 0; t < 50; ++t) Defaticamento(g, st);
  EXPECT_EQ(cond(8), 40) << "nor any recovery";
}

// After a tick whose rules all fail, the off-screen tick leaves them out while none can hold:
// its answers are those of working them out every tick, to the tick where one first holds
// (a rule left to hold, no substitution made), and a condition that is no number leaves
// nothing out.
TEST_F(Fatigue, RulesAreLeftOutOnlyWhileNoneCanHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> conds;  // player, condition
    int better = -1;      // a backup who fits his slot better than its starter
    int fouled_out = -1;  // a player fouled out
    bool skips = true;
  };
  const Case cases[] = {
      {"a starter tiring towards 75 as his backup nears 80", {{1, 76}, {6, 78}}},
      {"a starter tiring towards 50", {{2, 50.7}, {7, 51.001}, {12, 99.99}}},
      {"a better-fitting backup nearing 88", {{5, 87}, {15, 60}}, 5},
      {"a bench search for a starter below 70",
       {{0, 71}, {6, 74}, {7, 70}, {8, 60}, {9, 66}, {16, 80}},
       6,
       5},
      {"an away bench at different gains", {{10, 75.4}, {15, 79.5}, {18, 40}}},
      {"a backup's condition that is no number", {{1, 90}, {6, nan}}, -1, -1, false},
  };
  set(15, PlayerCol::resistenza, 77.0);
  set(16, PlayerCol::resistenza, 13.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int id = 0; id < 20; ++id) set(id, PlayerCol::ovr, id == c.better ? 70.0 : 60.0);
    start();
    follow_management(g.db, st);
    st.meet_stamina();
    if (c.fouled_out >= 0) st.set_status(st.index_of(c.fouled_out), kFouledOut);
    for (auto [id, value] : c.conds) st.set_cond(st.index_of(id), value);
    MatchState every = st;
    int left_out = 0, held = 0;
    for (int t = 0; t < 300; ++t) {
      left_out += st.rows.quiet > 0;
      const unsigned due = tire_and_rest(st);
      every.rows.quiet = 0;
      ASSERT_EQ(due, tire_and_rest(every)) << "tick " << t;
      // Bit for bit, a condition that is no number too.
      ASSERT_EQ(std::memcmp(&st.rows.cond, &every.rows.cond, sizeof st.rows.cond), 0) << t;
      held += due != 0;
    }
    EXPECT_GT(held, 0);
    if (c.skips) {
      EXPECT_GT(left_out, 0);
    } else {
      EXPECT_EQ(left_out, 0);
    }
  }
}

// A bench that comes to rest while the rules are left out (a reserve reaching 100) is known to
// stand still within eight ticks, for the rest of the stretch, with the conditions of working
// everything out every tick.
TEST_F(Fatigue, ABenchComingToRestInAQuietStretchStandsStill) {
  start();
  follow_management(g.db, st);
  st.meet_stamina();
  st.set_cond(st.index_of(6), 97);
  MatchState every = st;
  int rested = -1, still = -1;
  for (int t = 0; t < 100; ++t) {
    const unsigned due = tire_and_rest(st);
    every.rows.quiet = 0;
    ASSERT_EQ(due, tire_and_rest(every)) << "tick " << t;
    ASSERT_EQ(st.rows.cond, every.rows.cond) << "tick " << t;
    if (rested < 0 && cond(6) == 100) rested = t;
    if (still < 0 && st.rows.quiet > 0 && st.rows.bench_still) still = t;
  }
  EXPECT_GT(rested, 1) << "reached in the stretch, not at its start";
  EXPECT_GT(still, rested);
  EXPECT_LE(still, rested + 8);
}

TEST_F(Fatigue, MinutesOfTheFiveOnCourt) {
  start();
  for (int t = 0; t < 640; ++t) Conteggio_Minuti(g, st);
  EXPECT_EQ(st.minutes(st.index_of(0)), 40);
  EXPECT_EQ(st.minutes(st.index_of(5)), 0);
  for (int t = 0; t < 16; ++t) Conteggio_Minuti(g, st);
  st.exchange(kHome, 1, 6);  // player 0 leaves with his 41 minutes, player 5 comes on
  Conteggio_Minuti(g, st);
  EXPECT_EQ(st.minutes(st.index_of(0)), 41);
  EXPECT_EQ(st.minutes(st.index_of(5)), 0.0625);
}

}  // namespace
}  // namespace tarvolin
