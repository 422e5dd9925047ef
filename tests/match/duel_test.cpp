// Role fit with the user's handicap, the player picks and the duel frame.
#include "match/duel.h"

#include <gtest/gtest.h>

#include "match/off_screen_match.h"
#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::script_rounded;

class Duel : public testing::SmallWorld {
 protected:
  // The fit as an action sees it, with the handicap followed from the Db as it stands.
  double fit(int id) {
    follow_handicap(g.db, st);
    return Controllo_Fuoriruolo(st, st.index_of(id));
  }
};

TEST_F(Duel, RoleFitOfComputerPlayers) {
  set(12, PlayerCol::ruolo, 1.0);  // a playmaker in slot 3
  set(10, PlayerCol::ruolo, 3.0);  // a small forward in slot 1
  start();
  EXPECT_EQ(fit(11), 1);
  EXPECT_EQ(fit(12), 0.85);
  EXPECT_EQ(fit(10), 0.88) << "the table is not symmetric";
  EXPECT_EQ(fit(15), 1) << "a reserve taking part plays at 1";
}

TEST_F(Duel, UserHandicapByWatchedOrSimulatedAndYear) {
  g.db.squadra_id = 0;
  set(3, PlayerCol::ruolo, 5.0);  // a centre in slot 4
  start();
  EXPECT_NEAR(fit(4), 0.94, 1e-12) << "watched: the whole PENALIZ";
  EXPECT_NEAR(fit(3), 0.87, 1e-12);
  EXPECT_NEAR(fit(9), 0.94, 1e-12) << "reserves carry it too";
  EXPECT_EQ(fit(14), 1) << "never the opponent";
  g.db.simulazione = 1;
  struct Case {
    double year, fit;
  };
  for (const Case& c : {Case{2017, 0.973}, Case{2018, 1 - 0.06 * 0.47}, Case{2019, 0.97},
                        Case{2020, 1 - 0.06 * 0.52}, Case{2021, 1 - 0.06 * 0.57}, Case{2022, 0.964},
                        Case{2040, 0.964}}) {
    g.db.anno_curr = c.year;
    EXPECT_NEAR(fit(4), c.fit, 1e-12) << c.year;
  }
}

// The handicap is worked out at the call-up and followed at every tick: a watched match takes
// a change of the Db at the next action, as it is made.
TEST_F(Duel, HandicapFollowsTheDbFromTheCallUpAndTickByTick) {
  g.db.squadra_id = 1;
  start();
  EXPECT_EQ(st.handicap[kHome], 0);
  EXPECT_EQ(st.handicap[kAway], g.db.PENALIZ) << "at the call-up, before any tick";
  st.live = true;
  g.db.simulazione = 1;
  g.db.anno_curr = 2019;
  play_tick(g, st);
  EXPECT_EQ(st.handicap[kAway], g.db.PENALIZ * 0.5);
  g.db.simulazione = 0;
  g.db.squadra_id = 0;
  Gioca_Tick_Rapido(g, st);
  EXPECT_EQ(st.handicap[kHome], g.db.PENALIZ);
  EXPECT_EQ(st.handicap[kAway], 0);
}

TEST_F(Duel, CarrierSlotDraw) {
  start();
  for (int k = 0; k <= 4; ++k) {
    script_rounded(g.rng, {{double(k), 4}});
    Palla_Giocatore_Altra(g, st, kAway);
    EXPECT_EQ(st.id_of(st.gioc_poss), 10 + k);
    EXPECT_EQ(st.palla, 2);
  }
}

TEST_F(Duel, ReceiverIsNeverThePasser) {
  start();
  // Values 1..4 give slot 1, 5..8 slot 2, ... 17..20 slot 5.
  script_rounded(g.rng, {{3, 19}, {4, 19}});  // 4: the passer's own slot, drawn again; 5: slot 2
  A_Chi_Passo_Altra(g, st, st.index_of(0));
  EXPECT_EQ(st.id_of(st.gioc_poss), 1);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
  script_rounded(g.rng, {{19, 19}});
  A_Chi_Passo_Altra(g, st, st.index_of(0));
  EXPECT_EQ(st.id_of(st.gioc_poss), 4);
}

TEST_F(Duel, LiveReceiverFavoursThePreferredScorer) {
  start();
  st.live = true;
  st.pr_off_c = 3;
  script_rounded(g.rng, {{4, 19}, {2, 10}});  // slot 2, then the quarter chance
  A_Chi_Passo_Altra(g, st, st.index_of(0));
  EXPECT_EQ(st.id_of(st.gioc_poss), 2);
  script_rounded(g.rng, {{4, 19}, {3, 10}});
  A_Chi_Passo_Altra(g, st, st.index_of(0));
  EXPECT_EQ(st.id_of(st.gioc_poss), 1);
  script_rounded(g.rng, {{4, 19}});  // the passer is the preferred scorer: no second draw
  A_Chi_Passo_Altra(g, st, st.index_of(2));
  EXPECT_EQ(st.id_of(st.gioc_poss), 1);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST_F(Duel, MarkerOfAReserveIsTheStarterOfTheSlotHeBacksUp) {
  start();
  Senza_Palla_Altra(st, st.index_of(6));  // home reserve slot 7
  EXPECT_EQ(st.id_of(st.gioc_senza), 11);
  EXPECT_EQ(st.id_of(Difesa_Blocco_Altra(st, st.index_of(14))), 4);
  script_rounded(g.rng, {{0, 19}, {19, 19}});  // slot 1 is the handler himself
  EXPECT_EQ(st.id_of(Chi_Blocca_Altra(g, st, st.index_of(10))), 14);
}

TEST_F(Duel, FrameAddsHomeBonusCoachesAndEqualisers) {
  start();
  const MatchPlayer& home = mp(0);
  const MatchPlayer& away = mp(10);
  // A1 10 + 0.33 + 0.5, A2 20; B1 30 + 0.3, B2 40: threshold draw + 35 / 3 cut (11) + e2.
  script_rounded(g.rng, {{0, 60}, {0, 60}, {19, 49}});
  DuelOutcome out = Duello(g, st, home, away, 10, 20, 30, 40);
  EXPECT_DOUBLE_EQ(out.attack, 10.83 + 20 + 1);
  EXPECT_EQ(out.threshold, 19 + 11 + 1);
  EXPECT_TRUE(out.success());
  script_rounded(g.rng, {{0, 60}, {0, 60}, {20, 49}});
  EXPECT_FALSE(Duello(g, st, home, away, 10, 20, 30, 40).success());
  // The away side attacking: only its coach; the home defender gets bonus and coach.
  script_rounded(g.rng, {{60, 60}, {60, 60}, {49, 49}});
  out = Duello(g, st, away, home, 10, 20, 30, 40);
  EXPECT_DOUBLE_EQ(out.attack, 10.6 + 20 + 61);
  EXPECT_EQ(out.threshold, 49 + 11 + 61) << "30.73 + 40 halved and cut is 35";
}

}  // namespace
}  // namespace tarvolin
