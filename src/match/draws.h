// The engine's random draws and roundings, inline: a match makes some 2,500 draws, so the
// rounding must not cost a library call each time.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace tarvolin {

// game_round() for a value that is never negative (below 2^63): cutting towards zero is then
// the floor, so the result is the same to the last bit.
inline double round_nonneg(double x) {
  const double r = static_cast<double>(static_cast<int64_t>(x));
  return x - r >= 0.5 ? r + 1.0 : r;
}

// Whole-number division cuts towards zero: std::trunc for any value below 2^63 in size.
inline double cut(double x) { return static_cast<double>(static_cast<int64_t>(x)); }

// A rounded draw of n: Random::random_round(n), drawn from the same generator.
inline double rr(Game& g, double n) { return round_nonneg(g.rng.random(n)); }

// A uniform draw in [0, n).
inline double uniform(Game& g, double n) { return g.rng.random(n); }

}  // namespace tarvolin
