// The engine's random draws and roundings, inline: a match makes some 2,500 draws, so the
// rounding must not cost a library call each time.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "platform/bits.h"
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
// the same result without the long latency of a floating division, in one conversion. It is
// cut(x / 3) too: x below 3m, for a whole m, is at least one spacing of 3m below it, a third of
// which is more than half the spacing of m, so the rounded x / 3 stays below m (and the same
// with the signs turned).
inline double cut_third(double x) { return static_cast<double>(to_int64(x) / 3); }

// game_round() for a value of either sign below 2^63 in size, without the library's floor.
inline double round_signed(double x) {
  double r = cut(x);
  if (r > x) r -= 1;  // below zero the cut is one above the floor
  return r + static_cast<double>(x - r >= 0.5);
}

// The rounded draw of n in [0, 2^61) from its unit, for n + n given: the unit times 2n is the
// draw doubled to the last bit (doubling commutes with rounding), a whole number below 2^62 once
// cut, which a bare cast holds; and the rounded value is cut(2x) - cut(x) with cut(x) =
// cut(2x) / 2 (see round_nonneg), which for a value never negative is half of cut(2x) + 1, cut.
// For a constant n, or one worked out once a match, 2n costs nothing at the draw.
inline int64_t rounded_of_unit(double unit, double twice_n) {
  return (static_cast<int64_t>(unit * twice_n) + 1) >> 1;
}
// The same as a double, as the duels add it.
inline double rounded_draw(double unit, double twice_n) {
  return static_cast<double>(rounded_of_unit(unit, twice_n));
}

// A rounded draw of n: Random::random_round(n), drawn from the same generator. For n in
// [0, 2^61), which is every draw the engine makes but one of a damaged slider, it is worked out
// in whole numbers with no range check. Most draws are of a constant, for which the test of n
// goes at compile time.
inline double rr(Game& g, double n) {
  // n in [0, 2^61) in one comparison of its bits: a non-negative double orders as its bits do,
  // a negative one (and -0, whose draws are 0 either way) has the sign bit.
  if (bits_of(n) < bits_of(0x1p61)) [[likely]]
    return rounded_draw(g.rng.next_unit(), n + n);
  return round_nonneg(g.rng.random(n));
}

// to_int(rr(g, N)) for a constant N, as the draws that pick a slot or a play use it: the whole
// number without its round trip through a double.
template <int N>
inline int rr_index(Game& g) {
  static_assert(N >= 0, "a draw of a size in [0, 2^31)");
  return static_cast<int>(rounded_of_unit(g.rng.next_unit(), 2.0 * N));
}

// A uniform draw in [0, n).
inline double uniform(Game& g, double n) { return g.rng.random(n); }

}  // namespace tarvolin
