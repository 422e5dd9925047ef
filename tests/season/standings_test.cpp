/*
 * Checks the two orderings that write places back into the tables: Ordina_Classifica for the clubs
 * of one championship and Ordina_Ranking for the coaches. Each test starts from the 92-club world
 * of WorldTest, sets the sort keys straight in the tables, calls the ordering and reads the places
 * back. Both orderings fall back on the higher id, so level rows still get places of their own.
 */
#include "season/standings.h"

#include <gtest/gtest.h>

#include <set>

#include "world_fixture.h"

namespace tarvolin {
namespace {

using Standings = testing::WorldTest;

TEST_F(Standings, LevelClubsRunInDescendingId) {
  Ordina_Classifica(g, 5);
  // No keys are set, so the id alone decides: club 15 comes out 1st and club 0 16th.
  for (int t = 0; t < 16; ++t) EXPECT_EQ(team(TeamCol::pos, t), 16 - t) << "club " << t;
}

TEST_F(Standings, PointsThenDifferenceThenHigherId) {
  TeamTable& t = g.db.grid_team;
  // League A: clubs 0..15.
  t.set(TeamCol::pti, 0, 10.0);
  t.set(TeamCol::point_diff, 0, 30.0);
  t.set(TeamCol::pti, 7, 10.0);
  t.set(TeamCol::point_diff, 7, 20.0);
  t.set(TeamCol::pti, 3, 10.0);  // level with 12 on both keys: the higher id goes above
  t.set(TeamCol::point_diff, 3, 5.0);
  t.set(TeamCol::pti, 12, 10.0);
  t.set(TeamCol::point_diff, 12, 5.0);
  t.set(TeamCol::pti, 9, 8.0);
  t.set(TeamCol::point_diff, 9, 90.0);
  t.set(TeamCol::pti, 5, 12.0);
  t.set(TeamCol::point_diff, 5, -40.0);
  t.set(TeamCol::pos, 40, 77.0);  // another championship keeps its place
  Ordina_Classifica(g, 5);
  EXPECT_EQ(team(TeamCol::pos, 5), 1);
  EXPECT_EQ(team(TeamCol::pos, 0), 2);
  EXPECT_EQ(team(TeamCol::pos, 7), 3);
  EXPECT_EQ(team(TeamCol::pos, 12), 4);
  EXPECT_EQ(team(TeamCol::pos, 3), 5);
  EXPECT_EQ(team(TeamCol::pos, 9), 6);
  EXPECT_EQ(team(TeamCol::pos, 40), 77);
  // Sixteen distinct values running from 1 to 16 show that no place is shared.
  std::set<double> places;
  for (int c = 0; c < 16; ++c) places.insert(team(TeamCol::pos, c));
  EXPECT_EQ(places.size(), 16u);
  EXPECT_EQ(*places.begin(), 1);
  EXPECT_EQ(*places.rbegin(), 16);
  Ordina_Classifica(g, 42);  // a championship no club plays in changes nothing
  EXPECT_EQ(team(TeamCol::pos, 5), 1);
}

TEST_F(Standings, CoachRankingByOverallLevelAndId) {
  CoachTable& c = g.db.grid_coach;
  for (int i = 0; i < 92; ++i) {
    c.set(CoachCol::ab, i, 40.0);
    c.set(CoachCol::level, i, 1.0);
  }
  // 57.4 and 57.2 differ only in the fraction, yet coach 4 goes first with level 1 against 30 and
  // 31: the overall is compared unrounded.
  c.set(CoachCol::ab, 4, 57.4);
  c.set(CoachCol::level, 4, 1.0);
  c.set(CoachCol::ab, 2, 57.2);
  c.set(CoachCol::level, 2, 30.0);
  c.set(CoachCol::ab, 50, 57.2);
  c.set(CoachCol::level, 50, 30.0);
  c.set(CoachCol::ab, 60, 57.2);
  c.set(CoachCol::level, 60, 31.0);
  Ordina_Ranking(g);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 4), 1);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 60), 2);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 50), 3);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 2), 4);
  // The other 88 coaches are level and fill places 5 to 92 by descending id.
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 91), 5);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 0), 92);
}

}  // namespace
}  // namespace tarvolin
