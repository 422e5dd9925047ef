// The engine's random draws and roundings, inline: a match makes some 2,500 draws, so the
// rounding must not cost a library call each time.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "platform/rounding.h"

namespace tarvolin {

// game_round() for a value that is never negative (below 2^62): cutting towards zero is then
// the floor, and with r the whole part of x, 2x cut is 2r + 1 exactly when x - r is at least a
// half. So the rounded value is cut(2x) - cut(x), to the last bit, worked out in whole numbers
// with no comparison the compiler could make a branch of: on a draw that branch would be a
// coin flip. Doubling is exact, so cut(x) is cut(2x) / 2 cut towards zero, for either sign:
// one conversion serves both.
inline double round_nonneg(double x) {
  const int64_t twice = to_int64(x + x);
  return static_cast<double>(twice - twice / 2);
}

// Whole-number division cuts towards zero: std::trunc for any value below 2^63 in size.
inline double cut(double x) { return static_cast<double>(to_int64(x)); }

// cut(cut(x) / 3) for x below 2^52 in size: the quotient of a whole number by 3 is never
// within rounding of the next whole number, so the integer division of the whole part gives
// the same result without the long latency of a floating division, in one conversion.
inline double cut_third(double x) { return static_cast<double>(to_int64(x) / 3); }

// game_round() for a value of either sign below 2^63 in size, without the library's floor.
inline double round_signed(double x) {
  double r = cut(x);
  if (r > x) r -= 1;  // below zero the cut is one above the floor
  return r + static_cast<double>(x - r >= 0.5);
}

// A rounded draw of n: Random::random_round(n), drawn from the same generator. For n in
// [0, 2^61), which is every draw the engine makes but one of a damaged slider, twice the draw
// is a whole number in [0, 2^62): a bare cast holds it and a shift halves it, with no range
// check. Most draws are of a constant, for which the test of n goes at compile time.
inline double rr(Game& g, double n) {
  const double x = g.rng.random(n);
  if ((n >= 0) & (n < 0x1p61)) [[likely]] {
    const int64_t twice = static_cast<int64_t>(x + x);
    return static_cast<double>(twice - (twice >> 1));
  }
  return round_nonneg(x);
}

// A uniform draw in [0, n).
inline double uniform(Game& g, double n) { return g.rng.random(n); }

}  // namespace tarvolin
