/*
 * Draws the calendars through Generazione_Cale14S and Generazione_Cale and reads the rows of
 * grid_match back. The checks cover the row layout, the load of each day, the home and away
 * balance, the first round and a repeated draw. The draws fill one shared table counted by
 * tot_match, so the order of the calls decides which rows a championship gets.
 */
#include "season/league_calendar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "world_fixture.h"

namespace tarvolin {
namespace {

class LeagueCalendar : public testing::WorldTest {
 protected:
  // The two groups of 14 come before the four leagues of 16, because the row blocks checked below
  // follow the order of these calls.
  void draw_season() {
    Generazione_Cale14S(g, 0);
    Generazione_Cale14S(g, 1);
    for (int c = 2; c <= 5; ++c) Generazione_Cale(g, c);
  }
};

TEST_F(LeagueCalendar, SeasonFillsRowsZeroToOneThousandThreeHundredTwentyThree) {
  draw_season();
  ASSERT_EQ(g.db.tot_match, 1324);
  ASSERT_EQ(g.db.grid_match.height(), 1324);
  // Group A 0-181, group B 182-363, Leagues D, C, B, A in blocks of 240.
  const int starts[] = {0, 182, 364, 604, 844, 1084, 1324};
  const int champ_of_block[] = {0, 1, 2, 3, 4, 5};
  for (int b = 0; b < 6; ++b)
    for (int r = starts[b]; r < starts[b + 1]; ++r) {
      ASSERT_EQ(fixture(r, MatchCol::champ), champ_of_block[b]) << "row " << r;
      ASSERT_EQ(fixture(r, MatchCol::id), r);
      for (MatchCol c : {MatchCol::pti_casa, MatchCol::pti_ospiti, MatchCol::svolta,
                         MatchCol::fase, MatchCol::blocco, MatchCol::overtime, MatchCol::gara})
        ASSERT_EQ(fixture(r, c), 0);
    }
  std::map<int, int> per_day;
  for (int r = 0; r < 1324; ++r) ++per_day[fixture(r, MatchCol::gior)];
  // While all six play, a day has 2 x 7 + 4 x 8 = 46 matches; the groups finish after 26 days and
  // leave 4 x 8 = 32.
  for (int d = 0; d < 26; ++d) EXPECT_EQ(per_day[d], 46) << "day " << d;
  for (int d = 26; d < 30; ++d) EXPECT_EQ(per_day[d], 32) << "day " << d;
}

TEST_F(LeagueCalendar, EveryClubMeetsEveryOtherHomeAndAwayOncePerRound) {
  draw_season();
  std::set<std::pair<int, int>> ordered;
  std::map<int, int> home, away;
  std::map<std::pair<int, int>, int> club_day;
  for (int r = 0; r < 1324; ++r) {
    int h = fixture(r, MatchCol::casa), a = fixture(r, MatchCol::ospiti);
    EXPECT_EQ(testing::league_of_block(h), testing::league_of_block(a));
    EXPECT_TRUE(ordered.insert({h, a}).second) << h << "-" << a << " twice";
    ++home[h];
    ++away[a];
    EXPECT_EQ(++club_day[std::make_pair(h, fixture(r, MatchCol::gior))], 1);
    EXPECT_EQ(++club_day[std::make_pair(a, fixture(r, MatchCol::gior))], 1);
  }
  for (int t = 0; t < 92; ++t) {
    int n = testing::league_of_block(t) <= 1 ? 13 : 15;
    EXPECT_EQ(home[t], n) << "club " << t;
    EXPECT_EQ(away[t], n) << "club " << t;
  }
  // With no pair repeated and none across leagues, this total is reached only if every ordered
  // pair occurs.
  EXPECT_EQ(ordered.size(), 1324u);  // 2 x 14 x 13 + 4 x 16 x 15 ordered pairs
}

TEST_F(LeagueCalendar, FirstRoundAndSlotsFollowTheClubIds) {
  Generazione_Cale(g, 2);  // League D: clubs 48..63
  Generazione_Cale(g, 5);  // League A: clubs 0..15
  // Round 1: 1-2 4-3 5-6 8-7 ...
  const int first_round[8][2] = {{1, 2}, {4, 3}, {5, 6}, {8, 7}, {9, 10}, {12, 11}, {13, 14}, {16, 15}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(fixture(i, MatchCol::casa), 48 + first_round[i][0] - 1);
    EXPECT_EQ(fixture(i, MatchCol::ospiti), 48 + first_round[i][1] - 1);
  }
  // The lowest id of League D and of League A play the same sequence on the same days.
  for (int r = 0; r < 240; ++r) {
    EXPECT_EQ(fixture(r, MatchCol::gior), fixture(240 + r, MatchCol::gior));
    EXPECT_EQ(fixture(r, MatchCol::casa) - 48, fixture(240 + r, MatchCol::casa));
  }
  // Round 15 mirrors round 0.
  EXPECT_EQ(fixture(15 * 8, MatchCol::casa), 48 + 1);
  // Eight matches a round put round 15 at row 120, where the 48-49 of row 0 returns as 49-48.
  EXPECT_EQ(fixture(15 * 8, MatchCol::ospiti), 48 + 0);
  // The draw sorted the league first: level clubs in descending id.
  EXPECT_EQ(team(TeamCol::pos, 63), 1);
}

TEST_F(LeagueCalendar, SameMembershipSameCalendar) {
  draw_season();
  Table first = g.db.grid_match;
  // Only the matches are cleared; the places left by the first draw stay.
  g.db.tot_match = 0;
  g.db.grid_match.create(0);
  draw_season();
  EXPECT_TRUE(first == g.db.grid_match);
}

}  // namespace
}  // namespace tarvolin
