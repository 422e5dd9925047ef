#include "core/table_text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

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

}  // namespace
}  // namespace tarvolin
