#include "core/table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // Rows cut off and grown again come back as plain zeros, never as what they held.
  t.set(1, 1, "gone");
  t.resize(2, 1);
  t.resize(2, 3);
  EXPECT_FALSE(t.at(1, 1).is_text());
  EXPECT_EQ(t.num(1, 1), 0.0);
  EXPECT_EQ(t.num(1, 2), 0.0);
}

TEST(Grid, TakesOnlyItsOwnColumns) {
  Grid<PlayerCol> players;
  players.create(2);
  EXPECT_EQ(players.width(), 43);
  players.set(PlayerCol::numero, 1, "00");
  EXPECT_EQ(players.str(PlayerCol::numero, 1), "00");
  EXPECT_EQ(Grid<TeamCol>::columns, 34);
}

// Copies are deep and a text cell stays a text (an empty text too) through copies and moves.
TEST(Table, CopiesOwnTheirTextsAndMovesLeaveNoCells) {
  Table a(2, 1);
  a.set(0, 0, "");
  a.set(1, 0, "Bianchi");
  Table b = a;
  b.set(1, 0, "Verdi");
  EXPECT_EQ(a.str(1, 0), "Bianchi");
  EXPECT_TRUE(b.at(0, 0).is_text());
  EXPECT_EQ(b.at(0, 0).raw_text(), "");
  b = a;
  EXPECT_TRUE(b == a);
  Table c = std::move(b);
  EXPECT_EQ(c.str(1, 0), "Bianchi");
  EXPECT_EQ(b.height(), 0);  // NOLINT(bugprone-use-after-move): what a move leaves is defined
  EXPECT_EQ(b.num(0, 0), 0.0);
}

TEST(Table, AColumnReadAsAnArrayReadsWhatEachCellReads) {
  Table t(3, 4);
  t.set(1, 0, 2.5);
  t.set(1, 1, "7");
  t.set(1, 2, "Rossi");
  t.set(1, 3, -4.0);
  t.add_row();
  t.set(1, 4, 9.0);
  const NumberColumn column = t.numbers(1);
  ASSERT_EQ(column.size(), 5);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(column[row], t.num(1, row)) << row;
  EXPECT_EQ(column[1], 7.0) << "a text reads as its number";
  EXPECT_EQ(column[2], 0.0);
}

// A column writer's write is the table's own: the same cells afterwards, and a change logged
// exactly when set() logs one (a text becomes a number, a different number, NaN each time).
TEST(Table, AColumnWriterWritesAndLogsAsSetDoes) {
  auto start = [] {
    Table t(3, 4);
    t.set(1, 0, 2.5);
    t.set(1, 1, "7");
    t.set(1, 2, "Rossi");
    return t;
  };
  struct Write {
    int row;
    double value;
  };
  const Write writes[] = {{0, 2.5}, {1, 7.0}, {2, 0.0}, {3, 0.0}, {3, -0.0},
                          {0, 3.0}, {3, NAN}, {3, NAN}, {0, 3.0}};
  Table by_set = start(), by_writer = start();
  Table::Mark set_mark, writer_mark;
  std::span<const int> rows;
  (void)by_set.changed_rows(1, set_mark, rows);
  (void)by_writer.changed_rows(1, writer_mark, rows);
  Table::ColumnWriter column = by_writer.writer(1);
  for (const Write& w : writes) {
    by_set.set(1, w.row, w.value);
    column.set(w.row, w.value);
    // Bit for bit: -0 and NaN as well.
    EXPECT_EQ(std::bit_cast<uint64_t>(column[w.row]), std::bit_cast<uint64_t>(by_set.num(1, w.row)))
        << w.row;
  }
  EXPECT_EQ(by_writer.stamp().writes, by_set.stamp().writes);
  EXPECT_EQ(by_writer.stamp(1).writes, by_set.stamp(1).writes);
  ASSERT_TRUE(by_set.changed_rows(1, set_mark, rows));
  const std::vector<int> logged(rows.begin(), rows.end());
  EXPECT_EQ(logged, (std::vector<int>{1, 2, 0, 3, 3}));
  ASSERT_TRUE(by_writer.changed_rows(1, writer_mark, rows));
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), logged);
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(by_writer.at(1, row).is_text()) << row;
  EXPECT_EQ(by_writer.num(1, 0), 3.0);
  EXPECT_EQ(by_writer.num(0, 0), 0.0) << "other columns stay";
}

// Rows that grow one at a time keep every cell where it was, each column apart.
TEST(Table, RowsAddedOneAtATimeKeepEveryCell) {
  Table t(3, 0);
  for (int r = 0; r < 100; ++r) {
    t.add_row();
    t.set(0, r, r);
    t.set(2, r, "row " + std::to_string(r));
  }
  for (int r = 0; r < 100; ++r) {
    EXPECT_EQ(t.num(0, r), r);
    EXPECT_EQ(t.num(1, r), 0.0);
    EXPECT_EQ(t.str(2, r), "row " + std::to_string(r));
  }
}

// A follower of a column learns the rows that changed since it last looked, and is told to read
// the whole column again when that cannot be told.
TEST(Table, AFollowerOfAColumnLearnsWhichRowsChanged) {
  Table t(2, 5);
  Table::Mark mark;
  std::span<const int> rows;
  EXPECT_FALSE(t.changed_rows(1, mark, rows)) << "a new follower reads the whole column";
  auto changed = [&] {
    EXPECT_TRUE(t.changed_rows(1, mark, rows));
    return std::vector<int>(rows.begin(), rows.end());
  };
  EXPECT_EQ(changed(), std::vector<int>{});
  t.set(1, 3, 1.0);
  t.set(0, 2, 1.0);  // another column
  t.set(1, 3, 1.0);  // the same value: no change
  t.add(1, 0, 2.0);
  t.set(1, 4, "x");
  t.set(1, 3, 5.0);
  EXPECT_EQ(changed(), (std::vector<int>{3, 0, 4, 3}));
  t.add(1, 0, 0.0);
  t.set(1, 4, Cell(std::string("x")));
  EXPECT_EQ(changed(), std::vector<int>{}) << "writes of what the cells hold change nothing";
  t.add_row();
  EXPECT_EQ(changed(), std::vector<int>{5}) << "a row added is a row changed";
  // The last few thousand changes are always kept, however many came before them.
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 4000; ++k) t.set(1, k % 6, round * 10000.0 + k);
    EXPECT_EQ(changed().size(), 4000u) << round;
  }

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case whole[] = {
      {"a clear", [&] { t.clear(); }},
      {"a shorter table", [&] { t.resize(2, 3); }},
      {"a wider table", [&] { t.resize(3, 3); }},
      {"another table", [&] { t = Table(3, 3); }},
      {"more changes than the table keeps",
       [&] {
         for (int k = 0; k < 9000; ++k) t.set(1, 0, k + 1.0);
       }},
  };
  for (const Case& c : whole) {
    c.change();
    EXPECT_FALSE(t.changed_rows(1, mark, rows)) << c.what;
    EXPECT_EQ(changed(), std::vector<int>{}) << c.what << ": followed again from there";
  }
  Table::Mark other = mark;
  const Table copy = t;
  EXPECT_FALSE(copy.changed_rows(1, other, rows)) << "a copy is a table of its own";
}

// A column's stamp moves with every change of one of its cells, and with anything that may
// change the whole table; writes elsewhere, writes of what a cell holds and reads leave it.
TEST(Table, ColumnStampsMoveOnlyWhenTheColumnMayHaveChanged) {
  Table t(3, 4);
  const Table::Stamp s0 = t.stamp(1);
  const Table::Stamp whole = t.stamp();
  t.set(1, 2, 0.0);   // what the cell holds
  t.set(1, 99, 1.0);  // dropped
  (void)t.num(1, 1);
  EXPECT_EQ(t.stamp(), whole);
  t.set(0, 2, 1.0);
  t.set(2, 2, "x");
  EXPECT_FALSE(t.stamp() == whole) << "the whole table's stamp moves with any column";
  EXPECT_EQ(t.stamp(1), s0);
  Table::Stamp s = t.stamp(1);
  auto moved = [&](auto change) {
    change();
    const bool differs = !(t.stamp(1) == s);
    s = t.stamp(1);
    return differs;
  };
  EXPECT_TRUE(moved([&] { t.set(1, 0, 2.0); }));
  EXPECT_TRUE(moved([&] { t.set(1, 0, "2"); }));
  EXPECT_TRUE(moved([&] { t.add(1, 3, 1.0); }));
  EXPECT_TRUE(moved([&] { t.set(1, 3, Cell(4.0)); }));
  EXPECT_TRUE(moved([&] { t.clear(); }));
  EXPECT_TRUE(moved([&] { t.add_row(); }));
  EXPECT_TRUE(moved([&] { t = Table(3, 5); }));
  const Table copy = t;
  EXPECT_FALSE(copy.stamp(1) == t.stamp(1)) << "a copy is a table of its own";
}

}  // namespace
}  // namespace tarvolin
