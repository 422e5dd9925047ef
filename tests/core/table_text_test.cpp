#include "core/table_text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/number_chars.h"

namespace tarvolin {
namespace {

TEST(TableText, RoundTripsEveryCellKindAndAwkwardText) {
  Table t(4, 3);
  t.set(0, 0, 7.0);
  t.set(1, 0, "00");
  t.set(2, 0, "7");
  t.set(3, 0, -0.06);
  t.set(0, 1, "D'Angelo \"the wall\" = [x]; #1\nnext line\r\n\ttab");
  t.set(1, 1, "");
  t.set(2, 1, 1e15 + 1);
  t.set(3, 1, 0.1 + 0.2);
  t.set(0, 2, "Müller-Ćosić ñ");
  t.set(1, 2, "s3:abc n1;");  // looks like stored cells
  t.set(2, 2, 1.0 / 3.0);
  t.set(3, 2, -123456789012.0);
  std::optional<Table> back = table_from_text(table_to_text(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
  EXPECT_FALSE(back->at(0, 0).is_text());
  EXPECT_TRUE(back->at(2, 0).is_text());  // a text "7" stays a text
  EXPECT_EQ(back->at(3, 1).raw_number(), 0.1 + 0.2);
}

// Whole numbers are written digit by digit by hand: every length of number, both signs, and
// the edge where the shortest form takes over, against the library's own writing.
TEST(TableText, WritesEveryLengthOfWholeNumberAsTheLibraryDoes) {
  std::vector<double> values = {0.0, -0.0, 8.999999999999999e15, 9e15, -9e15, 1e16, 0.5, -2.5};
  for (double p = 1; p < 9e15; p *= 10)
    for (double v : {p - 1, p, p + 1, 2 * p, 9 * p - 1}) {
      values.push_back(v);
      values.push_back(-v);
    }
  Table t(static_cast<int>(values.size()), 1);
  std::string expected = "TBL1 " + std::to_string(values.size()) + " 1|";
  for (size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    t.set(static_cast<int>(i), 0, v);
    const bool whole = v == std::floor(v) && std::fabs(v) < 9e15;
    expected += 'n';
    expected += whole ? std::to_string(static_cast<long long>(v)) : shortest_chars(v);
    expected += ';';
  }
  EXPECT_EQ(table_to_text(t), expected);
  TableTextCache cache;
  EXPECT_EQ(cache.encode(t), expected);
  std::optional<Table> back = table_from_text(expected);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
}

TEST(TableText, KeepsEmptyTablesAndTheirWidth) {
  for (auto [w, h] : {std::pair{12, 0}, std::pair{0, 0}, std::pair{43, 1}}) {
    Table t(w, h);
    std::optional<Table> back = table_from_text(table_to_text(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), w);
    EXPECT_EQ(back->height(), h);
  }
}

TEST(TableText, RefusesAnythingNotWrittenWhole) {
  Table t(3, 2);
  t.set(0, 0, "name");
  t.set(1, 1, 5.0);
  const std::string good = table_to_text(t);
  const std::string cases[] = {
      "",
      "garbage",
      good.substr(0, good.size() - 1),  // truncated
      good + "n1;",                     // a cell too many
      "TBL1 3 2|n1;n2;",                // too few
      "TBL1 -3 2|",
      "TBL1 3 999999999|",
      "TBL1 1 1|x1;",
      "TBL1 1 1|nabc;",
      "TBL1 1 1|nnan;",
      "TBL1 1 1|s9:ab",
      "TBL1 1 1|s-1:",
      "TBL2 1 1|n1;",
      "TBL1 256 2000000|n0;",
      "TBL1 2 2|n0;n0;n0;",  // four cells cannot fit in nine characters
  };
  for (const std::string& c : cases) EXPECT_FALSE(table_from_text(c)) << c;
  EXPECT_TRUE(table_from_text(good));
}

long peak_rss_kb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A header that claims far more cells than the text could hold reserves nothing for them:
// 15 million cells would take about 250 MB, the text itself is 30 MB.
TEST(TableText, AHeaderClaimingMoreThanTheTextHoldsReservesNothing) {
  std::string text = "TBL1 256 60000|n0;";
  text.append(30u << 20, 'x');
  const long before = peak_rss_kb();
  EXPECT_FALSE(table_from_text(text));
  EXPECT_LT(peak_rss_kb() - before, 100 * 1024);
}

// The text written again as a table changes writes what table_to_text writes, and names the
// cells whose value changed: a write of the same value, or a column nobody wrote, names none.
TEST(TableTextCache, WritesWhatTableToTextWritesAndNamesTheChangedCells) {
  Table t(5, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) t.set(c, r, r * 10.0 + c + (c == 3 ? 0.25 : 0.0));
  t.set(4, 2, "Rossi");
  TableTextCache cache;
  std::vector<size_t> changed;
  EXPECT_EQ(cache.encode(t, &changed), table_to_text(t));
  EXPECT_EQ(changed.size(), 20u) << "the first time, every cell";
  struct Step {
    const char* what;
    std::function<void(Table&)> change;
    std::vector<size_t> cells;  // row x 5 + column
  };
  const Step steps[] = {
      {"nothing written", [](Table&) {}, {}},
      {"the same values written",
       [](Table& x) {
         x.set(1, 1, 11.0);
         x.set(4, 2, "Rossi");
       },
       {}},
      {"one number", [](Table& x) { x.set(2, 3, -7.5); }, {17}},
      {"a number to a text and back",
       [](Table& x) {
         x.set(0, 0, "7");
         x.set(4, 2, 42.0);
       },
       {0, 14}},
      {"a text changed, a longer number",
       [](Table& x) {
         x.set(0, 0, "seven");
         x.set(3, 1, 1.0 / 3.0);
       },
       {0, 8}},
      {"first and last cells",
       [](Table& x) {
         x.set(0, 0, 1e15 + 1);
         x.set(4, 3, "");
       },
       {0, 19}},
  };
  for (const Step& step : steps) {
    step.change(t);
    changed.clear();
    EXPECT_EQ(cache.encode(t, &changed), table_to_text(t)) << step.what;
    EXPECT_EQ(changed, step.cells) << step.what;
  }
  // Rows added at the end: the old rows are taken as they were, only the new cells and a
  // change in an old row written.
  t.resize(5, 6);
  t.set(2, 0, "moved");
  t.set(4, 5, "new row");
  changed.clear();
  EXPECT_EQ(cache.encode(t, &changed), table_to_text(t));
  std::vector<size_t> grown = {2};
  for (size_t i = 20; i < 30; ++i) grown.push_back(i);
  EXPECT_EQ(changed, grown);
  // Shorter, or another width: every cell again, and the text still right.
  for (const auto& [width, height] : {std::pair{5, 5}, std::pair{4, 5}, std::pair{5, 6}}) {
    t.resize(width, height);
    changed.clear();
    EXPECT_EQ(cache.encode(t, &changed), table_to_text(t));
    EXPECT_EQ(changed.size(), static_cast<size_t>(width * height)) << width << "x" << height;
  }
  Table copy = t;
  copy.set(1, 5, 99.0);
  t = copy;
  changed.clear();
  EXPECT_EQ(cache.encode(t, &changed), table_to_text(t));
  EXPECT_EQ(changed, std::vector<size_t>{26});
  cache.clear();
  EXPECT_EQ(cache.encode(t), table_to_text(t));

  // A table read from its text takes the text as written: nothing changed, nothing to write.
  const std::string text = table_to_text(t);
  std::vector<uint32_t> lengths;
  Table read = *table_from_text(text, &lengths);
  TableTextCache loaded;
  ASSERT_TRUE(loaded.adopt(read, text, lengths));
  EXPECT_TRUE(loaded.unchanged(read));
  changed.clear();
  EXPECT_EQ(loaded.encode(read, &changed), text);
  EXPECT_TRUE(changed.empty());
  read.set(3, 2, "new");
  EXPECT_FALSE(loaded.unchanged(read));
  EXPECT_EQ(loaded.encode(read, &changed), table_to_text(read));
  EXPECT_EQ(changed, std::vector<size_t>{13});
  // A text that does not hold the table's cells is not taken.
  lengths.pop_back();
  EXPECT_FALSE(loaded.adopt(read, text, lengths));
  EXPECT_FALSE(loaded.unchanged(read));
}

// The rows a cache looks at come from the table's logs of changed rows: whatever the writes
// (few, a value written and written back, more than a log keeps, rows added, a text read back
// in), the text is the one the whole table gives.
TEST(TableTextCache, RowsTheLogsLeaveOutAreTheRowsThatDidNotChange) {
  std::mt19937 rng(7);
  Table t(6, 3000);
  for (int r = 0; r < t.height(); ++r)
    for (int c = 0; c < t.width(); ++c) t.set(c, r, static_cast<double>(rng() % 1000));
  const char* const kTexts[] = {"Rossi", "", "a b"};
  TableTextCache cache;
  std::vector<size_t> changed;
  ASSERT_EQ(cache.encode(t), table_to_text(t));
  for (int round = 0; round < 40; ++round) {
    const int writes = round % 10 == 9 ? 60000 : static_cast<int>(rng() % 50);
    for (int k = 0; k < writes; ++k) {
      const int c = static_cast<int>(rng() % 6), r = static_cast<int>(rng() % t.height());
      const double before = t.num(c, r);
      t.set(c, r, static_cast<double>(rng() % 1000));
      if (k % 7 == 0) t.set(c, r, before);  // changed and back: the same text
      if (k % 11 == 0) t.set(c, r, kTexts[rng() % 3]);
    }
    if (round % 8 == 5) t.add_row();
    changed.clear();
    ASSERT_EQ(cache.encode(t, &changed), table_to_text(t)) << "round " << round;
    if (writes == 0 && round % 8 != 5) {
      EXPECT_TRUE(changed.empty());
    }
    if (round == 20) {  // read back in: the cache follows the new table from its text
      const std::string text = table_to_text(t);
      std::vector<uint32_t> lengths;
      t = *table_from_text(text, &lengths);
      cache = TableTextCache();
      ASSERT_TRUE(cache.adopt(t, text, lengths));
    }
  }
}

}  // namespace
}  // namespace tarvolin
