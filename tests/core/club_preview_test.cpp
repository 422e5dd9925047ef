// The club preview's routines on a small world: the star, the average, the finance symbols and
// the likely goal, each a table of cases.
#include "core/club_preview.h"

#include <gtest/gtest.h>

#include "core/startup.h"

namespace tarvolin {
namespace {

class ClubPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Create_Db(g);
    g.db.grid_player.create(0);
    g.db.tot_player = 0;
  }
  // A player of a club with an overall; his id is the row.
  int player(double club, double ovr) {
    const int id = count_of(g.db.tot_player);
    g.db.grid_player.add_row();
    g.db.grid_player.set(PlayerCol::team, id, club);
    g.db.grid_player.set(PlayerCol::ovr, id, ovr);
    g.db.tot_player = id + 1;
    return id;
  }
  Game g;
};

TEST_F(ClubPreviewTest, TheStarIsTheBestOverallTheLowestIdOnATie) {
  player(4, 80);
  const int first_best = player(2, 81.2);
  player(2, 81.2);
  player(2, 60);
  player(kNoClub, 99);
  EXPECT_EQ(Stella_Team(g, 2), first_best);
  EXPECT_EQ(Stella_Team(g, 4), 0);
  EXPECT_EQ(Stella_Team(g, 7), kNoPlayer) << "no player";
}

TEST_F(ClubPreviewTest, TheAverageIsRoundedAndAClubWithoutPlayersHasNone) {
  struct Case {
    std::vector<double> overalls;
    double average;
  };
  const Case cases[] = {{{70, 71}, 71},  // 70.5 goes up
                        {{70.2, 70.2, 70.1}, 70},
                        {{55.5}, 56},
                        {{100, 5}, 53},
                        {{}, kNotSet}};
  double club = 10;
  for (const Case& c : cases) {
    for (double o : c.overalls) player(club, o);
    player(club + 1, 99);  // a neighbour's player counts for nothing
    EXPECT_EQ(Ovr_Medio(g, club), c.average) << "club " << club;
    club += 2;
  }
}

TEST_F(ClubPreviewTest, FinanceSymbolsByTheirBounds) {
  struct Case {
    double finances;
    size_t symbols;
  };
  const Case cases[] = {{-5000000, 1}, {0, 1},       {159000, 1},   {159001, 2},  {279000, 2},
                        {279001, 3},   {399000, 3},  {399001, 4},   {599000, 4},  {599001, 5},
                        {799001, 6},   {999000, 6},  {999001, 7},   {1299001, 8}, {1599000, 8},
                        {1599001, 9},  {2000000, 9}, {2000001, 10}, {9e12, 10}};
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::finanze, 0, c.finances);
    EXPECT_EQ(Finanze_Simbolo(g, 0), std::string(c.symbols, '$')) << c.finances;
  }
}

TEST_F(ClubPreviewTest, LikelyGoalByChampionshipAndCategory) {
  struct Case {
    double champ, cat, goal;
  };
  const Case cases[] = {
      {0, 4, 1},  {0, 3, 2},  {0, 2, 3},  {0, 1, 4},  {1, 4, 1},  {1, 1, 4},  {0, 5, 3},
      {2, 6, 1},  {2, 5, 2},  {2, 4, 4},  {2, 3, 5},  {2, 7, 3},  {3, 9, 1},  {3, 8, 2},
      {3, 7, 3},  {3, 6, 5},  {3, 5, 3},  {4, 12, 1}, {4, 11, 2}, {4, 10, 3}, {4, 9, 5},
      {5, 15, 1}, {5, 14, 3}, {5, 13, 4}, {5, 12, 5}, {5, 11, 3}, {5, 0, 3},  {7, 4, 3},
  };
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::champ, 0, c.champ);
    g.db.grid_team.set(TeamCol::cat, 0, c.cat);
    EXPECT_EQ(Probabile_Obiettivo(g, 0), c.goal) << c.champ << " cat " << c.cat;
  }
  // Over the seed world: no League A club is told "Promotion", no First Division club "Anchor".
  Game world;
  Create_Db(world);
  for (int club = 0; club < 92; ++club) {
    const double champ = world.db.champ_from_team(club), goal = Probabile_Obiettivo(world, club);
    if (champ == 5) {
      EXPECT_NE(goal, 2) << club;
    }
    if (champ <= 1) {
      EXPECT_NE(goal, 5) << club;
    }
  }
}

}  // namespace
}  // namespace tarvolin
