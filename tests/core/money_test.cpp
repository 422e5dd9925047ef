/*
 * Checks how string_thousands rounds a number to a whole one and groups its digits with commas,
 * for both signs and at the limits of a double.
 */
#include "core/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvolin {
namespace {

struct MoneyCase {
  double n;
  const char* text;
};

TEST(Money, StringThousands) {
  const MoneyCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {15000, "15,000"},
      {250000, "250,000"},
      {1000000, "1,000,000"},
      {99.6, "100"},
      {-500, "-500"},
      {-5000, "-5,000"},
      {-150000, "-150,000"},
      {-1000000, "-1,000,000"},
      // An exact half goes up, as every rounding of the game.
      {1262.5, "1,263"},
      {-1262.5, "-1,262"},
      {999.5, "1,000"},
      {-0.4, "0"},
      {-0.5, "0"},
      {-0.6, "-1"},
      {12345.49, "12,345"},
      {123456789012, "123,456,789,012"},
      {-98765432109876, "-98,765,432,109,876"},
      {1e20, "100,000,000,000,000,000,000"},
  };
  for (const MoneyCase& c : cases) EXPECT_EQ(string_thousands(c.n), c.text) << c.n;
}

// NaN and infinity have no digits to group and read "0". The largest double has 309 digits, and a
// comma before each full group of three after the first digits makes 308 / 3 = 102.
TEST(Money, NoNumberBreaksIt) {
  EXPECT_EQ(string_thousands(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(string_thousands(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(string_thousands(std::numeric_limits<double>::max()).size(), 309u + 102u);
}

}  // namespace
}  // namespace tarvolin
