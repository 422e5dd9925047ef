// Promotion and relegation on 1 July: the moves, the category bounds and the sizes they keep.
#include "season/promotion.h"

#include <gtest/gtest.h>

#include <array>

#include "world_fixture.h"

namespace tarvolin {
namespace {

using Promotion = testing::WorldTest;

TEST_F(Promotion, MovesAndCategoryBounds) {
  struct Case {
    double champ, cat, place, right;
    double champ_after, cat_after;
  };
  const Case cases[] = {
      {0, 1, 1, 1, 2, 3},    {1, 4, 2, 1, 2, 5},    {2, 3, 1, 1, 3, 5},    {4, 15, 1, 1, 5, 15},
      {5, 12, 6, 1, 5, 13},  {5, 14, 1, 1, 5, 15},  {2, 1, 16, 2, 0, 1},   {2, 6, 14, 2, 0, 5},
      {2, 4, 15, 2, 1, 3},   {2, 4, 13, 2, 1, 3},   {5, 15, 16, 2, 4, 14}, {3, 9, 16, 2, 2, 8},
      {3, 12, 16, 2, 2, 10}, {4, 13, 15, 2, 3, 12}, {3, 7, 8, 0, 3, 7},
  };
  int t = 0;
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::champ, t, c.champ);
    g.db.grid_team.set(TeamCol::cat, t, c.cat);
    g.db.grid_team.set(TeamCol::pos, t, c.place);
    g.db.grid_team.set(TeamCol::diritto, t, c.right);
    ++t;
  }
  Promozioni_Retrocessioni(g);
  t = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(t));
    EXPECT_EQ(g.db.champ_from_team(t), c.champ_after);
    EXPECT_EQ(g.db.cat_from_team(t), c.cat_after);
    EXPECT_EQ(g.db.diritto_from_team(t), 0);
    EXPECT_EQ(g.db.pos_from_team(t), c.right == 0 ? c.place : 0);
    ++t;
  }
}

TEST_F(Promotion, ASeasonsRightsKeepEveryChampionshipsSize) {
  // The rights of a season as the direct places and the series leave them: every club placed
  // by its row within its block, League D's playout lost by its 13th.
  auto right = [](int champ, int place) {
    if (champ <= 1) return place == 1 || place == 2 ? 1 : 0;
    const bool up = champ < 5 ? place <= 3 : place == 1;  // League A: the title
    if (up) return 1;
    if (champ == 2) return place >= 13 ? 2 : 0;
    return place >= 14 ? 2 : 0;
  };
  for (int t = 0; t < 92; ++t) {
    const int champ = testing::league_of_block(t);
    const int first = champ == 5   ? 0
                      : champ == 4 ? 16
                      : champ == 3 ? 32
                      : champ == 2 ? 48
                      : champ == 1 ? 64
                                   : 78;
    const int place = t - first + 1;
    g.db.grid_team.set(TeamCol::pos, t, place);
    g.db.grid_team.set(TeamCol::diritto, t, right(champ, place));
    g.db.grid_team.set(TeamCol::cat, t, 7.0);
  }
  Promozioni_Retrocessioni(g);
  std::array<int, 6> sizes{};
  for (int t = 0; t < 92; ++t) ++sizes[static_cast<int>(g.db.champ_from_team(t))];
  EXPECT_EQ(sizes, (std::array<int, 6>{14, 14, 16, 16, 16, 16}));
  // League D's 14th and 16th to Gr.A; its 13th and 15th to Gr.B.
  EXPECT_EQ(g.db.champ_from_team(48 + 13), 0);
  EXPECT_EQ(g.db.champ_from_team(48 + 15), 0);
  EXPECT_EQ(g.db.champ_from_team(48 + 12), 1);
  EXPECT_EQ(g.db.champ_from_team(48 + 14), 1);
  EXPECT_EQ(g.db.champ_from_team(0), 5) << "the champion stays";
}

}  // namespace
}  // namespace tarvolin
