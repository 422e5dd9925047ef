#include "core/table.h"

#include <gtest/gtest.h>

#include "core/columns.h"

namespace tarvolin {
namespace {

TEST(Table, CellsHoldNumbersOrTextsAndReadEachAsTheOther) {
  Table t(3, 2);
  t.set(0, 0, 12.0);
  t.set(1, 0, "00");
  t.set(2, 1, "Rossi");
  EXPECT_FALSE(t.at(0, 0).is_text());
  EXPECT_EQ(t.str(0, 0), "12");
  EXPECT_TRUE(t.at(1, 0).is_text());
  EXPECT_EQ(t.num(1, 0), 0.0);
  EXPECT_EQ(t.str(1, 0), "00");
  EXPECT_EQ(t.num(2, 1), 0.0);
  t.set(1, 0, 7.5);
  EXPECT_EQ(t.str(1, 0), "7.5");
}

TEST(Table, OutOfRangeReadsAreNeutralAndWritesAreDropped) {
  Table t(2, 2);
  t.set(0, 0, 5.0);
  for (int row : {-1, 2, 999, 999999}) {
    EXPECT_EQ(t.num(0, row), 0.0);
    EXPECT_EQ(t.str(1, row), "0");
    t.set(0, row, 1.0);
    t.add(0, row, 1.0);
  }
  EXPECT_EQ(t.num(-1, 0), 0.0);
  EXPECT_EQ(t.num(0, 0), 5.0);
  EXPECT_EQ(t.height(), 2);
}

TEST(Table, ResizeKeepsCellsThatStayInside) {
  Table t(3, 3);
  t.set(2, 2, "corner");
  t.set(1, 1, 4.0);
  t.resize(4, 5);
  EXPECT_EQ(t.str(2, 2), "corner");
  EXPECT_EQ(t.num(1, 1), 4.0);
  EXPECT_EQ(t.num(3, 4), 0.0);
  t.resize(2, 2);
  EXPECT_EQ(t.num(1, 1), 4.0);
  EXPECT_EQ(t.width(), 2);
}

TEST(Grid, TakesOnlyItsOwnColumns) {
  Grid<PlayerCol> players;
  players.create(2);
  EXPECT_EQ(players.width(), 43);
  players.set(PlayerCol::numero, 1, "00");
  EXPECT_EQ(players.str(PlayerCol::numero, 1), "00");
  EXPECT_EQ(Grid<TeamCol>::columns, 34);
}

}  // namespace
}  // namespace tarvolin
