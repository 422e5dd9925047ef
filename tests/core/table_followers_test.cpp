/*
 * Checks two objects that are kept across calls while the tables they read change under them.
 * RowsNotBelow must list the rows of a column that are not below a bound, and TodaysFixtures must
 * name the first unplayed fixture on a given date. The tests change the tables between calls on
 * the same object, so an answer remembered too long shows up as a mismatch.
 */
#include "core/table_followers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/db.h"

namespace tarvolin {
namespace {

std::vector<int> rows(std::span<const int> s) { return {s.begin(), s.end()}; }

// Through changes, new rows, fewer rows asked for and a cleared table, the list is what a scan
// of the column would find; a NaN is not below the bound.
TEST(RowsNotBelow, FollowsTheColumnAsAFreshScanWouldRead) {
  Table t(2, 30);
  RowsNotBelow kept(1, 50);
  uint64_t state = 99;
  auto draw = [&](int n) {
    // Unsigned arithmetic wraps modulo 2^64, so the fixed seed gives the same steps on every run
    // and a failing step can be reproduced.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  };
  int counted = 30;
  for (int step = 0; step < 1500; ++step) {
    const int row = draw(t.height());
    switch (draw(9)) {
      case 0: t.add_row(); break;
      case 1: counted = draw(t.height() + 1); break;
      case 2: t.set(1, row, std::nan("")); break;
      case 3: t.add(1, row, -50); break;
      case 4: t.set(0, row, 70.0); break;  // another column
      case 5:
        if (draw(40) == 0) t.clear(60);
        break;
      // 40 to 59 falls on both sides of the bound of 50, so rows keep entering and leaving the
      // list.
      default: t.set(1, row, 40.0 + draw(20)); break;
    }
    std::vector<int> expected;
    for (int r = 0; r < counted; ++r)
      if (!(t.num(1, r) < 50)) expected.push_back(r);
    ASSERT_EQ(rows(kept.of(t, counted)), expected) << "step " << step;
  }
  Table small(2, 3);
  small.set(1, 0, std::nan(""));
  small.set(1, 2, 50.0);
  // Row 0 is NaN and row 2 equals the bound, so both are in. Row 1 holds 0, and rows 3 to 98 do
  // not exist and must not be listed.
  EXPECT_EQ(rows(RowsNotBelow(1, 50).of(small, 99)), (std::vector<int>{0, 2}));
}

class TodaysFixturesTest : public testing::Test {
 protected:
  TodaysFixturesTest() {
    days.create(3);
    const double dates[3][3] = {{6, 9, 2017}, {13, 9, 2017}, {6, 9, 2018}};
    for (int d = 0; d < 3; ++d) {
      days.set(GiorCol::giorno, d, dates[d][0]);
      days.set(GiorCol::mese, d, dates[d][1]);
      days.set(GiorCol::anno, d, dates[d][2]);
    }
    fixtures.create(6);
    // Rows 1, 3 and 5 fall on 6/9/2017, rows 0 and 4 on 13/9/2017, row 2 on 6/9/2018.
    const double day_of[6] = {1, 0, 2, 0, 1, 0};
    for (int row = 0; row < 6; ++row) fixtures.set(MatchCol::gior, row, day_of[row]);
  }
  int first(double d, double m, double y, int count = 6) {
    return today.first_unplayed(fixtures, count, days, d, m, y);
  }
  Grid<GiorCol> days;
  Grid<MatchCol> fixtures;
  TodaysFixtures today;
};

TEST_F(TodaysFixturesTest, TheFirstUnplayedFixtureOfTodayInRowOrder) {
  EXPECT_EQ(first(6, 9, 2017), 1);
  fixtures.set(MatchCol::svolta, 1, 1.0);
  EXPECT_EQ(first(6, 9, 2017), 3);
  fixtures.set(MatchCol::svolta, 3, 1.0);
  fixtures.set(MatchCol::svolta, 5, 1.0);
  EXPECT_EQ(first(6, 9, 2017), -1) << "today's are all played";
  EXPECT_EQ(first(13, 9, 2017), 0) << "another day";
  EXPECT_EQ(first(6, 9, 2018), 2) << "the same day of another year";
  EXPECT_EQ(first(7, 9, 2017), -1);
  fixtures.set(MatchCol::gior, 4, 99.0);  // no day of the calendar: it reads as 0/0/0
  EXPECT_EQ(first(13, 9, 2017), 0);
  fixtures.set(MatchCol::svolta, 0, 1.0);
  // Row 4 has left this day and row 0 is now played, so none remains.
  EXPECT_EQ(first(13, 9, 2017), -1);
  EXPECT_EQ(first(0, 0, 0), 4);
}

TEST_F(TodaysFixturesTest, AFixtureOrACalendarDayChangedLaterIsSeen) {
  fixtures.set(MatchCol::svolta, 1, 1.0);
  EXPECT_EQ(first(6, 9, 2017), 3);
  fixtures.set(MatchCol::gior, 0, 0.0);  // moved to today
  EXPECT_EQ(first(6, 9, 2017), 0);
  fixtures.add_row();
  fixtures.set(MatchCol::gior, 6, 1.0);
  EXPECT_EQ(first(13, 9, 2017, 6), 4);
  EXPECT_EQ(first(13, 9, 2017, 7), 4);
  fixtures.set(MatchCol::svolta, 4, 1.0);
  EXPECT_EQ(first(13, 9, 2017, 7), 6) << "the row appended, once counted";
  // Row 6 lies outside a count of 6, and row 4 is played.
  EXPECT_EQ(first(13, 9, 2017, 6), -1);
  days.set(GiorCol::anno, 1, 2018.0);  // the calendar moved on a season
  EXPECT_EQ(first(13, 9, 2017, 7), -1);
  EXPECT_EQ(first(13, 9, 2018, 7), 6);
}

}  // namespace
}  // namespace tarvolin
