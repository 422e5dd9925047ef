#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvolin {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SafeConversion, CutsTowardsZeroAndIsDefinedForEveryDouble) {
  constexpr int imax = std::numeric_limits<int>::max(), imin = std::numeric_limits<int>::min();
  const std::pair<double, int> ints[] = {
      {0, 0},
      {2.9, 2},
      {-2.9, -2},
      {999999, 999999},
      {kNaN, 0},
      {kInf, imax},
      {-kInf, imin},
      {1e300, imax},
      {-1e300, imin},
      {2147483647.5, imax},
      {2147483648.0, imax},
      {-2147483648.0, imin},
      {-2147483648.9, imin},
      {-2147483647.9, -2147483647},
  };
  for (auto [x, want] : ints) EXPECT_EQ(to_int(x), want) << x;
  constexpr int64_t lmax = std::numeric_limits<int64_t>::max();
  constexpr int64_t lmin = std::numeric_limits<int64_t>::min();
  const std::pair<double, int64_t> longs[] = {
      {-7.5, -7},
      {9.0e15, 9000000000000000},
      {kNaN, 0},
      {kInf, lmax},
      {-kInf, lmin},
      {9223372036854775808.0, lmax},
      {-9223372036854775808.0, lmin},
      {9223372036854774784.0, 9223372036854774784},
      {4e18, 4000000000000000000},
  };
  for (auto [x, want] : longs) EXPECT_EQ(to_int64(x), want) << x;
}

}  // namespace
}  // namespace tarvolin
