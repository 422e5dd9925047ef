// The shot and the free throws, draw by draw.
#include "match/shots.h"

#include <gtest/gtest.h>

#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::script_rounded;

// Home player 0 shoots against his marker, away player 10; every skill 50, D = 49. The block
// term is 50/2 + 50/4 + 200/32 = 43.75, plus the away coach's 0.3: its third, cut, is 14.
class Shot : public testing::SmallWorld {
 protected:
  void aim(int cls, int passer = -1) {
    start();
    st.gioc_poss = st.index_of(0);
    st.gioc_senza = st.index_of(10);
    st.gioc_pass = passer < 0 ? kNobody : st.index_of(passer);
    st.distanza = cls;
    st.situazione = 8;
  }
  // No foul (c is not 3), then e1 = 11, e2 = 1 and the threshold draw t:
  // T = t + 14 + class + 1 + 14 against S + 11, S = 50 + 0.33 + 0.5 for the home shooter.
  void shoot(double t, std::initializer_list<std::pair<double, double>> more = {}) {
    script_rounded(g.rng, {{0, 10}, {0, 25}, {0, 9}, {10, 60}, {0, 60}, {t, 49}});
    script_rounded(g.rng, more);
    Tiro_Altra(g, st);
    EXPECT_EQ(g.rng.scripted_left(), 0u);
  }
};

TEST_F(Shot, MadeInsideShotWithAnAssist) {
  aim(0, 1);
  shoot(32, {{0, 20}, {0, 30}});  // T 61 <= 61.83; assist a = 1, b = 1
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(st.palla, 1);
  EXPECT_EQ(st.pti_casa, 2);
  EXPECT_EQ(stat(0, kStatPoints), 2);
  EXPECT_EQ(stat(0, kStatTwoMade), 1);
  EXPECT_EQ(stat(0, kStatTwoTried), 1);
  EXPECT_EQ(stat(1, kStatAssists), 1);
}

TEST_F(Shot, AssistDrawsAndTheirThreshold) {
  aim(0, 1);
  shoot(32, {{19, 20}});  // a = 20: no assist, and no second draw
  EXPECT_EQ(stat(1, kStatAssists), 0);
  // A passer of the other club is never credited and draws nothing.
  aim(0, 11);
  shoot(32);
  EXPECT_EQ(stat(11, kStatAssists), 0);
  // Vision 10 x 1.99 + b must reach D: 19.9 + 29 < 49, 19.9 + 30 >= 49.
  set(1, PlayerCol::visione, 10.0);
  aim(0, 1);
  shoot(32, {{0, 20}, {28, 30}});
  EXPECT_EQ(stat(1, kStatAssists), 0);
  aim(0, 1);
  shoot(32, {{0, 20}, {29, 30}});
  EXPECT_EQ(stat(1, kStatAssists), 1);
  // A playmaker's vision counts 3.99 times: 10 x 1.99 x 3.99 + 1 reaches 49.
  set(1, PlayerCol::ruolo, 1.0);
  aim(0, 1);
  shoot(32, {{0, 20}, {0, 30}});
  EXPECT_EQ(stat(1, kStatAssists), 1);
}

TEST_F(Shot, NarrowMissIsABlockWideMissIsNot) {
  struct Case {
    double t;
    int marker;  // away players 10, 13 and 14 play playmaker, power forward and centre
    bool block;
  };
  // A miss by less than 13 is a block, by less than 20 against a power forward or a centre.
  for (const Case& c : {Case{33, 10, true}, Case{45, 10, true}, Case{46, 10, false},
                        Case{46, 13, true}, Case{52, 14, true}, Case{53, 14, false}}) {
    aim(0);
    st.gioc_senza = st.index_of(c.marker);
    shoot(c.t);
    EXPECT_EQ(st.situazione, 9) << c.t;
    EXPECT_EQ(stat(c.marker, kStatBlocks), c.block ? 1 : 0) << c.t << " " << c.marker;
    EXPECT_EQ(stat(0, kStatTwoTried), 1);
    EXPECT_EQ(stat(0, kStatPoints), 0);
  }
}

TEST_F(Shot, ThreePointerAndTheShootersAbilities) {
  aim(2);
  shoot(30);  // T = 30 + 14 + 2 + 1 + 14 = 61
  EXPECT_EQ(st.pti_casa, 3);
  EXPECT_EQ(stat(0, kStatThreeMade), 1);
  EXPECT_EQ(stat(0, kStatThreeTried), 1);
  EXPECT_EQ(stat(0, kStatTwoTried), 0);
  // A 3-point specialist: 50 x 1.21 = 60.5 rounds to 61, worth ten more on the threshold.
  set(0, PlayerCol::ab, 3.0);
  aim(2);
  shoot(40);
  EXPECT_EQ(st.pti_casa, 3);
  // A sniper from mid-range: 50 x 1.12 = 56.
  set(0, PlayerCol::ab, 2.0);
  aim(1);
  shoot(37);  // T = 37 + 14 + 1 + 1 + 14 = 67 <= 56.83 + 11
  EXPECT_EQ(st.pti_casa, 2);
  aim(1);
  shoot(38);
  EXPECT_EQ(st.pti_casa, 0);
}

TEST_F(Shot, ShootingFoulGivesFreeThrowsAndCountsTheAttempt) {
  aim(1);
  script_rounded(g.rng, {{5, 10}, {0, 25}, {3, 9}});  // c = 3 and 50 + 5 > 50 + 0
  Tiro_Altra(g, st);
  EXPECT_EQ(g.rng.scripted_left(), 0u) << "no equaliser is drawn";
  EXPECT_EQ(st.situazione, 12);
  EXPECT_EQ(stat(0, kStatTwoTried), 1);
  EXPECT_EQ(stat(10, kStatFouls), 1);
  EXPECT_EQ(st.id_of(st.gioc_poss), 0);
  EXPECT_EQ(st.pti_casa, 0);
  aim(2);
  script_rounded(g.rng, {{5, 10}, {0, 25}, {3, 9}});
  Tiro_Altra(g, st);
  EXPECT_EQ(st.situazione, 13);
  EXPECT_EQ(stat(0, kStatThreeTried), 1);
  // Ten points of intelligence less than the marker: never fouled, even with the best draws.
  set(0, PlayerCol::intelligenza, 40.0);
  aim(1);
  script_rounded(g.rng, {{10, 10}, {0, 25}, {3, 9}, {10, 60}, {0, 60}, {31, 49}});
  Tiro_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(st.pti_casa, 2);
}

TEST_F(Shot, FifthFoulSendsTheMarkerOffOnlyWithAReserveToComeOn) {
  aim(0);
  mp(10).stats[kStatFouls] = 4;
  script_rounded(g.rng, {{5, 10}, {0, 25}, {3, 9}});
  Tiro_Altra(g, st);
  EXPECT_EQ(stat(10, kStatFouls), 5);
  EXPECT_EQ(mp(10).inj, kFouledOut);
  EXPECT_EQ(st.at(kAway, 1).id, 15);
  // With every reserve tired the fouler stays, and his count stays at 4.
  aim(0);
  mp(10).stats[kStatFouls] = 4;
  for (int id = 15; id < 20; ++id) st.set_status(st.index_of(id), kCalledUpTired);
  script_rounded(g.rng, {{5, 10}, {0, 25}, {3, 9}});
  Tiro_Altra(g, st);
  EXPECT_EQ(stat(10, kStatFouls), 4);
  EXPECT_EQ(st.at(kAway, 1).id, 10);
  EXPECT_EQ(st.situazione, 12) << "the throws are still awarded";
}

TEST_F(Shot, FreeThrowsOneByOne) {
  aim(0);
  st.palla = 1;
  // Home shooter: F = 50.33; a throw goes in when the draw + 20 is below it.
  script_rounded(g.rng, {{30, 49}, {31, 49}});
  Tiri_Liberi_Altra(g, st, 0);
  EXPECT_EQ(st.pti_casa, 1);
  EXPECT_EQ(stat(0, kStatFreeMade), 1);
  EXPECT_EQ(stat(0, kStatFreeTried), 2);
  EXPECT_EQ(stat(0, kStatPoints), 1);
  EXPECT_EQ(st.situazione, 5);
  script_rounded(g.rng, {{40, 49}, {40, 49}, {40, 49}});
  Tiri_Liberi_Altra(g, st, 2);
  EXPECT_EQ(stat(0, kStatFreeTried), 5);
  EXPECT_EQ(st.situazione, 9) << "all missed: a rebound";
}

TEST_F(Shot, FreeThrowSkillOfSeventyNeverMissesAtFortyNine) {
  set(10, PlayerCol::tirolibero, 70.0);
  start();
  st.gioc_poss = st.index_of(10);
  st.palla = 2;
  script_rounded(g.rng, {{49, 49}, {49, 49}, {49, 49}});
  Tiri_Liberi_Altra(g, st, 2);
  EXPECT_EQ(st.pti_ospiti, 3);
  // A closer late in the game: 50 x 1.4 = 70.
  set(0, PlayerCol::ab, 7.0);
  aim(0);
  st.palla = 1;
  st.minuti_rimanenti = 561;
  script_rounded(g.rng, {{49, 49}, {49, 49}});
  Tiri_Liberi_Altra(g, st, 0);
  EXPECT_EQ(st.pti_casa, 2);
}

}  // namespace
}  // namespace tarvolin
