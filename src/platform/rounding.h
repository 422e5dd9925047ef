// The one rounding rule of the whole game: to the nearest whole number, an
// exact half going up (towards +infinity): 2.5 -> 3, -2.5 -> -2.
// And the one way from a game number to a whole number: every cell is a double,
// and a damaged or hand-made value must never reach a conversion that overflows.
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
inline int to_int(double x) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (!(x == x)) return 0;
  if (x <= lo) return std::numeric_limits<int>::min();
  if (x >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

inline int64_t to_int64(double x) {
  // 2^63 is exactly representable; anything at or above it saturates.
  constexpr double lim = 9223372036854775808.0;
  if (!(x == x)) return 0;
  if (x >= lim) return std::numeric_limits<int64_t>::max();
  if (x <= -lim) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

}  // namespace tarvolin
