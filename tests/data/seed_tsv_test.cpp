/*
 * Checks how SeedTsv turns tab-separated text with a header line into rows read by column name,
 * and what a read gives where nothing is stored.
 */
#include "data/seed_tsv.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(SeedTsv, ReadsHeaderAndRecords) {
  // Mixes both line ends and puts a blank line between the records, which must not count as a row.
  const SeedTsv t("id\tname\tsoldi\r\n0\tBar Zot\t40000\r\n\n1\t\"Quoted\" \t-2.5\n");
  ASSERT_EQ(t.rows(), 2);
  EXPECT_EQ(t.column("name"), 1);
  EXPECT_EQ(t.column("nothing"), -1);
  EXPECT_EQ(t.text(0, "name"), "Bar Zot");
  EXPECT_EQ(t.text(1, "name"), "\"Quoted\" ") << "fields are kept as written";
  EXPECT_EQ(t.number(0, "soldi"), 40000);
  EXPECT_EQ(t.number(1, "soldi"), -2.5);
}

TEST(SeedTsv, MissingFieldsReadEmpty) {
  // Record x has an empty b and no c at all; both must read the same.
  const SeedTsv t("a\tb\tc\nx\t\n7");
  ASSERT_EQ(t.rows(), 2);
  EXPECT_EQ(t.text(0, "b"), "");
  EXPECT_EQ(t.text(0, "c"), "") << "a short record";
  EXPECT_EQ(t.text(1, "b"), "");
  EXPECT_EQ(t.number(1, "a"), 7) << "a last line without a line end";
  EXPECT_EQ(t.number(0, "a"), 0) << "a text is no number";
  EXPECT_EQ(t.text(5, "a"), "");
  EXPECT_EQ(t.text(-1, 0), "");
  EXPECT_EQ(t.number(0, "nothing"), 0);
}

TEST(SeedTsv, EmptyText) {
  const SeedTsv t("");
  EXPECT_EQ(t.rows(), 0);
  EXPECT_TRUE(t.header().empty());
}

}  // namespace
}  // namespace tarvolin
