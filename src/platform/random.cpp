#include "platform/random.h"

#include <chrono>

#include "platform/rounding.h"

namespace tarvolin {

void Random::reseed_from_clock() {
  if (fixed_seed_) {
    seed(*fixed_seed_);
    return;
  }
  auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
           std::chrono::system_clock::now().time_since_epoch().count();
  seed(static_cast<uint64_t>(t));
}

double Random::random_round(double n) { return game_round(random(n)); }

double Random::random_round_in(double n, double lo, double hi) {
  // Bounded so a range that cannot be met never hangs the game.
  for (int i = 0; i < 1000; ++i) {
    double v = random_round(n);
    if (v >= lo && v <= hi) return v;
  }
  return lo;
}

}  // namespace tarvolin
