#include "core/club_rosters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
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

bool operator==(const ClubRosters::Count& a, const ClubRosters::Count& b) {
  return a.players == b.players && a.fit == b.fit && a.roles == b.roles;
}

TEST(ClubRosters, CountsEachClubsPlayersFitPlayersAndRoles) {
  Grid<PlayerCol> t;
  t.create(5);
  const double club[] = {4, 4, 4, 999, 4}, inj[] = {999, 3, 999, 999, 2000},
               role[] = {1, 5, 5, 2, 2.5};
  for (int id = 0; id < 5; ++id) {
    t.set(PlayerCol::team, id, club[id]);
    t.set(PlayerCol::inj, id, inj[id]);
    t.set(PlayerCol::ruolo, id, role[id]);
  }
  ClubRosters r;
  const ClubRosters::Count four = r.count(t, 5, 4);
  EXPECT_EQ(four.players, 4);
  EXPECT_EQ(four.fit, 2) << "injured and suspended players are not fit";
  EXPECT_EQ(four.roles, (std::array<int, 6>{0, 1, 1, 0, 0, 2})) << "role 2.5 counts as 2";
  EXPECT_EQ(r.count(t, 5, 999).players, 1);
  EXPECT_EQ(r.count(t, 5, 3).players, 0);
  EXPECT_EQ(r.count(t, 5, -1).players, 0);
  // All clubs' counts at once, as many as asked for: those of no player count zero.
  for (int clubs : {3, 5, 2000}) {
    const std::span<const ClubRosters::Count> all = r.counts(t, 5, clubs);
    ASSERT_EQ(all.size(), static_cast<size_t>(clubs));
    for (int c = 0; c < clubs; ++c) EXPECT_EQ(all[c].players, r.count(t, 5, c).players) << c;
  }
  // The counts handed out stay as they were taken while the clubs' players change.
  const std::span<const ClubRosters::Count> taken = r.counts(t, 5, 5);
  t.set(PlayerCol::team, 2, 1.0);
  EXPECT_EQ(r.count(t, 5, 1).players, 1);
  EXPECT_EQ(taken[1].players, 0);
  EXPECT_EQ(taken[4].players, 4);
}

// Kept up to date from the changed rows, the index and the counts always read as one built
// afresh from the table would, whatever the changes: moves, injuries, roles, texts, new rows,
// fewer rows counted, a table replaced.
TEST(ClubRosters, KeptUpToDateItAnswersAsOneBuiltAfresh) {
  Grid<PlayerCol> t;
  t.create(40);
  ClubRosters kept;
  uint64_t state = 12345;
  auto draw = [&](int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  };
  const double clubs[] = {0, 1, 2, 3, 999, 2.5, -1};
  const double injs[] = {999, 999, 3, 500, 2000};
  int players = 40;
  for (int step = 0; step < 3000; ++step) {
    const int id = draw(t.height());
    switch (draw(12)) {
      case 0: t.add_row(); break;
      case 1: players = std::max(0, players - draw(3)); break;
      case 2: players = std::min(t.height(), players + draw(4)); break;
      case 3: t.set(PlayerCol::team, id, std::to_string(draw(4))); break;
      case 4: t.set(PlayerCol::ruolo, id, 1 + draw(5)); break;
      case 5: t.set(PlayerCol::inj, id, injs[draw(5)]); break;
      case 6:
        if (draw(50) == 0) t = Grid<PlayerCol>(t);
        break;
      default: t.set(PlayerCol::team, id, clubs[draw(7)]); break;
    }
    if (draw(3) != 0) continue;  // several changes between two looks, too
    ClubRosters fresh;
    for (int club : {0, 1, 2, 3, 999}) {
      ASSERT_EQ(ids(kept.of(t, players, club)), ids(fresh.of(t, players, club)))
          << "step " << step << ", club " << club;
      ASSERT_TRUE(kept.count(t, players, club) == fresh.count(t, players, club))
          << "step " << step << ", club " << club;
    }
  }
}

}  // namespace
}  // namespace tarvolin
