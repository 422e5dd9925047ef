// The one rounding rule of the whole game: to the nearest whole number, an
// exact half going up (towards +infinity): 2.5 -> 3, -2.5 -> -2.
//
// And the one way from a game number to a whole number. Every cell of a table
// and every field of the state object is a double, and a value that a damaged
// save or a long career brought far out of range must never reach a conversion
// that overflows (undefined behaviour, and a different answer on each
// processor). So every index, count or int made from a game number goes through
// to_int or to_int64 (or row_of / count_of, built on them), never through a bare
// cast; the sanitizer build checks float-cast-overflow to keep it so.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/bits.h"

namespace tarvolin {

inline double game_round(double x) {
  const double r = std::floor(x);
  // r + 1 when x - r >= 0.5, else r, chosen without a branch: for a draw or a worked-out
  // amount whether the fraction reaches a half is a coin flip no processor guesses.
  const uint64_t up = uint64_t{0} - static_cast<uint64_t>(x - r >= 0.5);
  return double_of_bits((bits_of(r + 1.0) & up) | (bits_of(r) & ~up));
}

// The rare way out of to_int and to_int64: a value beyond the range saturates, NaN reads 0.
// Kept out of line so that the common path stays a few instructions where it is inlined.
template <class Int>
[[gnu::cold, gnu::noinline]] Int saturated(double x) {
  if (x > 0) return std::numeric_limits<Int>::max();
  if (x < 0) return std::numeric_limits<Int>::min();
  return 0;  // NaN
}

// Truncates towards zero like a cast, but NaN reads 0 and values beyond the
// range saturate at its ends, so the result is defined for every double. The
// value in range is tested first, with one comparison and a branch the
// processor always guesses right: these sit on the match engine's hottest path.
inline int to_int(double x) {
  if (std::fabs(x) < 2147483648.0) [[likely]]  // 2^31: below it in size, a cast is defined
    return static_cast<int>(x);
  return saturated<int>(x);
}

inline int64_t to_int64(double x) {
  if (std::fabs(x) < 9223372036854775808.0) [[likely]]  // 2^63, exactly representable
    return static_cast<int64_t>(x);
  return saturated<int64_t>(x);
}

}  // namespace tarvolin
