#include "core/club_rosters.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvolin {
namespace {

std::vector<int> ids(std::span<const int> s) { return {s.begin(), s.end()}; }

// The index follows the club column through transfers, growth and replacement of the table,
// and answers only for whole club numbers among the counted rows.
TEST(ClubRosters, FollowsTheClubColumn) {
  Grid<PlayerCol> t;
  t.create(6);
  const double clubs[] = {2, 0, 2, 999, 2.5, 0};
  for (int id = 0; id < 6; ++id) t.set(PlayerCol::team, id, clubs[id]);
  ClubRosters r;
  EXPECT_EQ(ids(r.of(t, 6, 2)), (std::vector<int>{0, 2}));
  EXPECT_EQ(ids(r.of(t, 6, 0)), (std::vector<int>{1, 5}));
  EXPECT_EQ(ids(r.of(t, 5, 0)), (std::vector<int>{1})) << "only the counted rows";
  EXPECT_TRUE(r.of(t, 6, 1).empty());
  EXPECT_EQ(ids(r.of(t, 6, 999)), (std::vector<int>{3})) << "the free agents";
  EXPECT_TRUE(r.of(t, 6, -1).empty());

  t.set(PlayerCol::team, 3, 0.0);  // the free agent signs
  t.set(PlayerCol::cond, 0, 50.0);
  EXPECT_EQ(ids(r.of(t, 6, 0)), (std::vector<int>{1, 3, 5}));
  t.set(PlayerCol::team, 1, "2");  // a club written as a text still counts
  EXPECT_EQ(ids(r.of(t, 6, 2)), (std::vector<int>{0, 1, 2}));

  t.add_row();
  t.set(PlayerCol::team, 6, 7.0);
  EXPECT_EQ(ids(r.of(t, 7, 7)), (std::vector<int>{6}));
  Grid<PlayerCol> other;
  other.create(2);
  other.set(PlayerCol::team, 1, 7.0);
  t = other;
  EXPECT_EQ(ids(r.of(t, 2, 7)), (std::vector<int>{1}));
  EXPECT_EQ(ids(r.of(t, 99, 0)), (std::vector<int>{0})) << "never past the table";
}

}  // namespace
}  // namespace tarvolin
