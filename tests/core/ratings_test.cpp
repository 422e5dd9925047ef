/*
 * Checks the chain from skills to ratings: the skill mean gives the overall, and the same mean
 * gives the wanted wage and the real value. Later tests run the chain over a range of rows and
 * through the yearly re-rating, to see which stored amounts change. Every test works on a small
 * player table whose skills are set directly, so no random draw is involved.
 */
#include "core/ratings.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

class Ratings : public ::testing::Test {
 protected:
  void SetUp() override { g.db.grid_player.create(3); }
  // One value in every skill makes the mean equal to it, so expected results follow from a single
  // number. The default ab of 0 also clears an ability left by an earlier call.
  void set_skills(int row, double v, double ab = 0) {
    for (int c = static_cast<int>(PlayerCol::tirolibero); c <= static_cast<int>(PlayerCol::intuito);
         ++c)
      g.db.grid_player.Table::set(c, row, v);
    g.db.grid_player.set(PlayerCol::ab, row, ab);
  }
  double cell(PlayerCol c, int row) const { return g.db.grid_player.num(c, row); }
  Game g;
};

TEST_F(Ratings, WorkedValuesOfTheSkillMean) {
  struct Row {
    double mean, overall, wanted, value;
  };
  // The overall of 80 is given as 83.473 where the formula gives 83.4724: a rounding
  // slip of the worked table, hence the tolerance on the overall only.
  const Row rows[] = {
      {5, 5.217, 0, 0},           {10, 10.434, 2, 7},         {20, 20.868, 37, 232},
      {30, 31.302, 189, 1765},    {40, 41.736, 598, 7437},    {50, 52.170, 1461, 22697},
      {60, 62.604, 3029, 56478},  {70, 73.038, 5612, 122070}, {80, 83.473, 9575, 237996},
      {90, 93.907, 15337, 428877}, {100, 100, 23375, 726306},
  };
  for (const Row& r : rows) {
    set_skills(0, r.mean);
    // The call returns the mean and stores the scaled overall, mean / 0.9584: 60 gives 62.604.
    // Wage and value take the unscaled mean.
    double m = Calcolo_Overall(g, 0);
    EXPECT_DOUBLE_EQ(m, r.mean);
    EXPECT_NEAR(cell(PlayerCol::ovr, 0), r.overall, 0.0011) << "mean " << r.mean;
    Calcolo_Ingaggio_Voluto(g, 0, m, 0);
    Calcolo_Prezzo_Giocatore(g, 0, m, 0);
    EXPECT_EQ(cell(PlayerCol::ingaggio_voluto, 0), r.wanted) << "mean " << r.mean;
    EXPECT_EQ(cell(PlayerCol::valore_reale, 0), r.value) << "mean " << r.mean;
  }
}

TEST_F(Ratings, AbilityBonusAndClamp) {
  set_skills(0, 60, 3);
  // Ability 3 adds 2 to the mean: 60 + 2 = 62, and 62 / 0.9584 = 64.69.
  EXPECT_DOUBLE_EQ(Calcolo_Overall(g, 0), 62);
  EXPECT_NEAR(cell(PlayerCol::ovr, 0), 64.69, 0.005);
  Assegna_Overall_Ecc(g, 0, 0);
  EXPECT_EQ(cell(PlayerCol::ingaggio_voluto, 0), 3454);
  EXPECT_EQ(cell(PlayerCol::valore_reale, 0), 66539);

  set_skills(1, 1);
  // The mean is held between 5 and 100, so skills of 1 count as 5.
  EXPECT_DOUBLE_EQ(Calcolo_Overall(g, 1), 5);
  set_skills(1, 100, 7);
  EXPECT_DOUBLE_EQ(Calcolo_Overall(g, 1), 100);
  EXPECT_DOUBLE_EQ(cell(PlayerCol::ovr, 1), 100);

  // 95.84 is the lowest mean that reaches the full 100; higher means are capped there.
  set_skills(2, 95.84);
  Calcolo_Overall(g, 2);
  EXPECT_DOUBLE_EQ(cell(PlayerCol::ovr, 2), 100);
  set_skills(2, 95.83);
  Calcolo_Overall(g, 2);
  EXPECT_NEAR(cell(PlayerCol::ovr, 2), 99.99, 0.001);
}

TEST_F(Ratings, FlagsTouchSalaryAndPriceOnlyForPlayersWithAClub) {
  PlayerTable& p = g.db.grid_player;
  set_skills(0, 50);
  set_skills(1, 50);
  p.set(PlayerCol::team, 0, 4.0);
  p.set(PlayerCol::team, 1, kNoClub);
  for (int r : {0, 1}) {
    // Marker amounts that no rating here produces, so an untouched cell is easy to tell.
    p.set(PlayerCol::stip, r, 11.0);
    p.set(PlayerCol::prezzo, r, 22.0);
  }
  // The two numbers are the first and last row, both included.
  Assegna_Overall_Ecc(g, 0, 1);
  EXPECT_EQ(cell(PlayerCol::stip, 0), 1461);
  EXPECT_EQ(cell(PlayerCol::prezzo, 0), 22697);
  EXPECT_EQ(cell(PlayerCol::stip, 1), 11);  // a free agent keeps both
  EXPECT_EQ(cell(PlayerCol::prezzo, 1), 22);
  EXPECT_EQ(cell(PlayerCol::valore_reale, 1), 22697);

  // The yearly re-rating keeps the salary and resets the price to the new value.
  set_skills(0, 60);
  g.db.tot_player = 2;
  Skill_Calcolo(g);
  EXPECT_EQ(cell(PlayerCol::stip, 0), 1461);
  EXPECT_EQ(cell(PlayerCol::prezzo, 0), 56478);
  EXPECT_EQ(cell(PlayerCol::ingaggio_voluto, 0), 3029);

  // An empty range changes nothing.
  set_skills(0, 90);
  // First row 1 lies after last row 0, so nothing is rated; otherwise the skills of 90 would raise
  // the price to 428877.
  Assegna_Overall_Ecc(g, 1, 0);
  EXPECT_EQ(cell(PlayerCol::prezzo, 0), 56478);
}

}  // namespace
}  // namespace tarvolin
