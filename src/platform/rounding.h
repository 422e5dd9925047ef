// The one rounding rule of the whole game: to the nearest whole number, an
// exact half going up (towards +infinity): 2.5 -> 3, -2.5 -> -2.
#pragma once

#include <cmath>

namespace tarvolin {

inline double game_round(double x) {
  double r = std::floor(x);
  return (x - r >= 0.5) ? r + 1.0 : r;
}

}  // namespace tarvolin
