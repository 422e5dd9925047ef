// Automatic substitutions, the fifth-foul change, the computer's time-outs and preferred scorer.
#include "match/substitutions.h"

#include <gtest/gtest.h>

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
