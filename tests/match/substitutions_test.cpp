// Automatic substitutions, the fifth-foul change, the computer's time-outs and preferred scorer.
#include "match/substitutions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match/fatigue.h"
#include "match/shots.h"
#include "match_test_support.h"

namespace tarvolin {
namespace {

class Subs : public testing::SmallWorld {
 protected:
  double in_slot(int side, int slot) { return st.at(side, slot).id; }
  void cond(int id, double c) { st.set_cond(st.index_of(id), c); }
};

TEST_F(Subs, BetterFittingBackupComesOnAbove88) {
  set(5, PlayerCol::ovr, 70.0);  // backup of slot 1, better than the starter's 60
  for (double c : {88.0, 89.0}) {
    set(5, PlayerCol::cond, c);
    start();
    Auto_Sostituzione(g, st);
    EXPECT_EQ(in_slot(kHome, 1), c > 88 ? 5 : 0) << c;
  }
}

TEST_F(Subs, TiredStarterMakesWayOnCondition) {
  struct Case {
    double starter, backup;
    bool swap;
  };
  for (const Case& c : {Case{74.9, 80.1, true}, Case{75, 80.1, false}, Case{74.9, 80, false},
                        Case{49.9, 51.1, true}, Case{50, 51.1, false}}) {
    start();
    cond(1, c.starter);
    cond(6, c.backup);
    Auto_Sostituzione(g, st);
    EXPECT_EQ(in_slot(kHome, 2), c.swap ? 6 : 1) << c.starter << " " << c.backup;
  }
}

TEST_F(Subs, FouledOutBackupSendsTheSearchToTheBench) {
  start();
  st.set_status(st.index_of(5), kFouledOut);
  cond(0, 69);  // starter of slot 1, below 70
  // Candidates by overall x (1 - 0.07 per role step) x condition: player 6 (role 2) at 90
  // scores 60 x 0.93 x 0.9 = 50.2; player 9 (role 5) at 100 scores 60 x 0.72 = 43.2.
  cond(6, 90);
  cond(7, 76);
  cond(8, 74);
  Auto_Sostituzione(g, st);
  EXPECT_EQ(in_slot(kHome, 1), 6);
  EXPECT_EQ(in_slot(kHome, 7), 0);
  EXPECT_EQ(st.players[st.index_of(5)].slot, 6) << "the fouled-out backup stays put";
}

TEST_F(Subs, NoBenchSearchWhileTheDirectBackupCanComeOn) {
  start();
  cond(0, 60);
  cond(5, 70);  // the direct backup: no rule holds (fit equal, 70 is not above 80)
  Auto_Sostituzione(g, st);
  EXPECT_EQ(in_slot(kHome, 1), 0);
}

TEST_F(Subs, OnlyTheComputersSideInTheUsersWatchedMatch) {
  g.db.squadra_id = 0;
  start();
  cond(0, 10);
  cond(10, 10);
  Auto_Sostituzione(g, st);
  EXPECT_EQ(in_slot(kHome, 1), 0) << "the user manages his own bench";
  EXPECT_EQ(in_slot(kAway, 1), 15);
  g.db.simulazione = 1;
  Auto_Sostituzione(g, st);
  EXPECT_EQ(in_slot(kHome, 1), 5) << "simulated: the engine manages it";
}

TEST_F(Subs, FifthFoulChangeTakesTheFirstAvailableReserve) {
  start();
  st.set_status(st.index_of(5), kCalledUpTired);
  EXPECT_EQ(st.id_of(Esiste_Sostituto(st, kHome)), 9) << "the last available reserve";
  Cambio_Forzato_Altra(g, st, st.index_of(2));
  EXPECT_EQ(in_slot(kHome, 3), 6) << "first with status 999 in slot order";
  EXPECT_EQ(in_slot(kHome, 7), 2);
  EXPECT_EQ(mp(2).inj, kFouledOut);
  Cambio_Forzato_Altra(g, st, st.index_of(2));  // on the bench already: he stays there
  EXPECT_EQ(in_slot(kHome, 7), 2);
  EXPECT_EQ(mp(2).inj, kFouledOut);
  for (int id : {6, 7, 8, 9}) st.set_status(st.index_of(id), kCalledUpTired);
  EXPECT_EQ(Esiste_Sostituto(st, kHome), kNobody);
}

// A holder changed while he held the ball can commit his fifth foul from the bench: he is sent
// off all the same and never comes back.
TEST_F(Subs, FifthFoulFromTheBenchStillSendsThePlayerOff) {
  start();
  const int p = st.index_of(5);  // reserve slot 6, available
  st.players[p].stats[kStatFouls] = 4;
  Fallo_Personale(g, st, p, 0, kNobody, kNobody);
  EXPECT_EQ(mp(5).stats[kStatFouls], 5);
  EXPECT_EQ(in_slot(kHome, 6), 5);
  EXPECT_EQ(mp(5).inj, kFouledOut);
  cond(0, 10);  // the rules would have brought him on for the tired starter
  Auto_Sostituzione(g, st);
  EXPECT_NE(in_slot(kHome, 1), 5);
}

TEST_F(Subs, FouledOutPlayerNeverComesBack) {
  start();
  st.set_status(st.index_of(5), kFouledOut);
  for (int id : {6, 7, 8, 9}) st.set_status(st.index_of(id), kFouledOut);
  cond(0, 10);
  cond(5, 100);
  Auto_Sostituzione(g, st);
  EXPECT_EQ(in_slot(kHome, 1), 0);
}

// A bench search may find nobody fit enough though some reserve passes its bars: the one it
// chooses by role and condition does not. The off-screen tick then leaves the search out for
// as long as it certainly finds nobody; tick by tick it must bring on whom every routine on
// every tick brings on, when they do.
TEST_F(Subs, SearchesThatFindNobodyAreLeftOutOnlyWhileTheyMust) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> conds;  // player, condition
    int better;                                 // a reserve who fits slot 1 better, or -1
  };
  const Case cases[] = {
      // Player 6 (role 2) is chosen over player 9 (role 5, tired, stuck at 90) and is below 75.
      {"the choice is below the bar", {{0, 69}, {6, 70}, {9, 90}}, -1},
      // Player 6 fits no better and is chosen; player 7 fits better and passes 81 but must
      // first overtake him.
      {"the reserve above the bar is not the choice", {{0, 95}, {6, 100}, {7, 85}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int id = 0; id < 20; ++id) set(id, PlayerCol::ovr, id == c.better ? 70.0 : 60.0);
    set(9, PlayerCol::inj, kCalledUpTired);
    set(9, PlayerCol::dd_inj, 90.0);
    for (int id : {8, 15, 16, 17, 18, 19}) set(id, PlayerCol::cond, 40.0);
    start();
    st.set_status(st.index_of(5), kFouledOut);  // slot 1's backup: its rule is the search
    for (auto [id, value] : c.conds) st.set_cond(st.index_of(id), value);
    follow_management(g.db, st);
    st.meet_stamina();
    MatchState every = st;
    int left_out = 0;
    bool came_on = false;
    for (int t = 0; t < 200; ++t) {
      const unsigned due = tire_and_rest(st);
      if (due != 0) Auto_Sostituzione_Rapida(st, due);
      left_out += st.rows.futile_ticks > 0;
      Affaticamento(g, every);
      Defaticamento(g, every);
      Auto_Sostituzione(g, every);
      ASSERT_EQ(st.lineup, every.lineup) << "tick " << t;
      ASSERT_EQ(st.rows.cond, every.rows.cond) << "tick " << t;
      came_on |= in_slot(kHome, 1) != 0;
    }
    EXPECT_GT(left_out, 5);
    EXPECT_TRUE(came_on) << "the search brings someone on in the end";
  }
}

class TimeOuts : public Subs {
 protected:
  void SetUp() override {
    Subs::SetUp();
    g.db.squadra_id = 0;  // the user plays at home, watched
    start();
    st.live = true;
    for (int id = 15; id < 20; ++id) cond(id, 40);  // no reserve of the computer can come on
  }
};

TEST_F(TimeOuts, TiredComputerStarterCallsATimeOut) {
  cond(12, 59);
  const double before = st.cond(st.index_of(12));
  Auto_Sostituzione(g, st);
  EXPECT_EQ(st.time_o, 4);
  EXPECT_EQ(st.time_c, 5);
  EXPECT_EQ(st.finequarti, 1);
  EXPECT_EQ(st.commento, "TIME OUT: Away Club#(LEFT: 4) - CLICK HERE TO CONTINUE...");
  EXPECT_NEAR(st.cond(st.index_of(12)), before + 2 + 50.0 / 20, 1e-12);
  // Halted: no second time-out until the user resumes.
  cond(12, 50);
  Auto_Sostituzione(g, st);
  EXPECT_EQ(st.time_o, 4);
  st.finequarti = 0;
  g.db.language = 1;
  Auto_Sostituzione(g, st);
  EXPECT_EQ(st.time_o, 3);
  EXPECT_EQ(st.commento, "TIME OUT: Away Club#(RIMASTI: 3) - CLICCA QUA PER CONTINUARE...");
  st.time_o = 0;
  st.finequarti = 0;
  Auto_Sostituzione(g, st);
  EXPECT_EQ(st.finequarti, 0) << "none left";
}

TEST_F(TimeOuts, NoTimeOutOffScreen) {
  st.live = false;
  cond(12, 10);
  Auto_Sostituzione(g, st);
  EXPECT_EQ(st.time_o, 5);
  EXPECT_EQ(st.finequarti, 0);
}

TEST_F(TimeOuts, PreferredScorerOfTheComputersSide) {
  // Inside + outside + three + overall / 2 cut: slot 3 and slot 4 tie, the lower slot wins.
  set(12, PlayerCol::tiro3, 80.0);
  set(13, PlayerCol::tiroinside, 80.0);
  start();
  st.live = true;
  Auto_Priorita_Off(g, st);
  EXPECT_EQ(st.pr_off_o, 3);
  EXPECT_EQ(st.pr_off_c, 1);
}

}  // namespace
}  // namespace tarvolin
