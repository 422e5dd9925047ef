// The foul in play and the rebound, draw by draw.
#include "match/fouls_rebounds.h"

#include <gtest/gtest.h>

#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::script_rounded;

class Foul : public testing::SmallWorld {
 protected:
  void SetUp() override {
    SmallWorld::SetUp();
    start();
  }
  // d1, d2, then the two equalisers of width 6 + D = 55.
  void foul(double d1, double d2, double e1, double e2) {
    script_rounded(g.rng, {{d1, 25}, {d2, 20}, {e1 - 1, 55}, {e2 - 1, 55}});
    Fallo_Altra(g, st, st.index_of(0), st.index_of(10));
    EXPECT_EQ(g.rng.scripted_left(), 0u);
  }
};

TEST_F(Foul, DefensiveFoulGivesTheBallToTheFouledSide) {
  foul(1, 0, 7, 7);
  EXPECT_EQ(stat(10, kStatFouls), 1);
  EXPECT_EQ(stat(0, kStatFouls), 0);
  EXPECT_EQ(st.palla, 2) << "the fouler's side; the new possession flips it";
  EXPECT_EQ(stat(0, kStatTurnovers), 0);
}

TEST_F(Foul, TieIsAnOffensiveFoulAndAlwaysATurnover) {
  foul(0, 0, 7, 7);
  EXPECT_EQ(stat(0, kStatFouls), 1);
  EXPECT_EQ(stat(0, kStatTurnovers), 1);
  EXPECT_EQ(st.palla, 1);
  // At four fouls with no reserve available the count stays, the turnover does not.
  mp(0).stats[kStatFouls] = 4;
  for (int id = 5; id < 10; ++id) st.set_status(st.index_of(id), kCalledUpTired);
  foul(0, 3, 7, 7);
  EXPECT_EQ(stat(0, kStatFouls), 4);
  EXPECT_EQ(stat(0, kStatTurnovers), 2);
  EXPECT_EQ(st.at(kHome, 1).id, 0);
}

TEST_F(Foul, FifthFoulInPlay) {
  mp(10).stats[kStatFouls] = 4;
  foul(25, 0, 1, 1);
  EXPECT_EQ(stat(10, kStatFouls), 5);
  EXPECT_EQ(mp(10).inj, kFouledOut);
  EXPECT_EQ(st.at(kAway, 1).id, 15);
}

class Rebound : public testing::SmallWorld {
 protected:
  // The home shooter missed. Both rebounders total 50 + 50 + 200/15 + 100/15 = 120 plus their
  // positioning: 2 + a for the shooter's side, 6 + b for the other.
  void miss(double home_v, double away_v, double a, double b) {
    start();
    st.gioc_poss = st.index_of(0);
    script_rounded(g.rng, {{home_v - 1, 19}, {away_v - 1, 19}, {a, 25}, {b, 25}});
  }
};

TEST_F(Rebound, OffensiveReboundLeadsToAPutBack) {
  miss(20, 1, 10, 0);  // home slot 5 (player 4) against away slot 1 (player 10)
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.situazione, 10);
  EXPECT_EQ(st.id_of(st.gioc_poss), 4);
  EXPECT_EQ(st.palla, 1);
  EXPECT_EQ(stat(4, kStatRebounds), 1);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST_F(Rebound, EqualTotalsGoToACoin) {
  miss(3, 3, 4, 0);  // 126 each; slot 2 both sides
  g.rng.script({0.6});
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.situazione, 1) << "above a half: the away side";
  EXPECT_EQ(st.id_of(st.gioc_poss), 11);
  EXPECT_EQ(st.palla, 2);
  EXPECT_EQ(stat(11, kStatRebounds), 1);
  miss(3, 3, 4, 0);
  g.rng.script({0.5});
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.situazione, 10);
  EXPECT_EQ(st.id_of(st.gioc_poss), 1);
}

TEST_F(Rebound, SlotsByValueAndTheStrongRebounder) {
  // 1-2 slot 1, 3-5 slot 2, 6-9 slot 3, 10-14 slot 4, 15-20 slot 5.
  const int slot_of_value[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
  for (int v = 1; v <= 20; ++v) {
    miss(v, 1, 25, 0);
    Rimbalzo_Altra(g, st);
    EXPECT_EQ(st.id_of(st.gioc_poss), slot_of_value[v] - 1) << v;
  }
  // Box-out 50 x 1.195 = 59.75, rounded 60: ten more than the other.
  set(12, PlayerCol::ab, 1.0);
  miss(6, 6, 13, 0);  // home 135 against away 126 + 10
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.id_of(st.gioc_poss), 12);
}

TEST_F(Rebound, EveryoneToReboundHelpsTheUsersRebounder) {
  g.db.squadra_id = 1;
  miss(6, 6, 14, 0);   // home 136; away 50 x 0.94 twice + 20 + 6 = 120: the user's handicap
  st.istruzione1 = 1;  // 55 x 0.94 twice + 26 = 129.4
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.id_of(st.gioc_poss), 2);
  miss(6, 6, 6, 0);  // home 128
  st.istruzione1 = 1;
  Rimbalzo_Altra(g, st);
  EXPECT_EQ(st.id_of(st.gioc_poss), 12);
}

}  // namespace
}  // namespace tarvolin
