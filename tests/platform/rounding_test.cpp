/*
 * Pins down, with tables of inputs and exact answers, how doubles become whole numbers: first
 * rounding that stays a double, then the cuts to 32-bit and 64-bit integers. The tables lean on
 * values next to a turning point, where a simpler formula would slip.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace tarvolin {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// To the nearest whole number, an exact half up, the sign of a zero kept; NaN and infinities
// stay what they are.
TEST(GameRound, NearestWithHalvesUp) {
  // 0.49999999999999994 + 0.5 comes to 1.0 in doubles, so a plain floor(x + 0.5) would give 1 here
  // instead of 0.
  const std::pair<double, double> cases[] = {
      {2.5, 3},         {-2.5, -2},        {2.4999999999999996, 2}, {0.5, 1},  {-0.5, 0},
      {-0.6, -1},       {7, 7},            {-7, -7},                {1e300, 1e300},
      {0.49999999999999994, 0},            {4503599627370495.5, 4503599627370496},
      {kInf, kInf},     {-kInf, -kInf},
  };
  for (auto [x, rounded] : cases) EXPECT_EQ(game_round(x), rounded) << x;
  // -0.0 == 0.0 holds, so only the sign bit can tell the zeros apart; -0.4 must give a plain zero,
  // unlike std::round.
  EXPECT_TRUE(std::signbit(game_round(-0.0)));
  EXPECT_FALSE(std::signbit(game_round(0.0)));
  EXPECT_FALSE(std::signbit(game_round(-0.4)));
  EXPECT_TRUE(std::isnan(game_round(kNaN)));
}

// A bare cast of NaN or an out-of-range double is undefined in C++; here NaN gives 0 and the rest
// stop at the nearer limit.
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
  // The int64_t maximum has no double of its own: it rounds up to 9223372036854775808.0, already
  // out of range. 9223372036854774784.0 is the largest double that still fits.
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
