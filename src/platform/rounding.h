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

namespace tarvolin {

inline double game_round(double x) {
  double r = std::floor(x);
  return (x - r >= 0.5) ? r + 1.0 : r;
}

// Truncates towards zero like a cast, but NaN reads 0 and values beyond the
// range saturate at its ends, so the result is defined for every double.
constexpr int to_int(double x) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (!(x == x)) return 0;
  if (x <= lo) return std::numeric_limits<int>::min();
  if (x >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

constexpr int64_t to_int64(double x) {
  // 2^63 is exactly representable; anything at or above it saturates.
  constexpr double lim = 9223372036854775808.0;
  if (!(x == x)) return 0;
  if (x >= lim) return std::numeric_limits<int64_t>::max();
  if (x <= -lim) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

}  // namespace tarvolin
