// The game's random source: one seedable engine with the game's draws on top.
// Draws are built from raw bits, so one seed gives one career on every machine.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace tarvolin {

class Random {
 public:
  Random() : engine_(0x5eed) {}
  explicit Random(uint64_t seed) : engine_(seed) {}

  void seed(uint64_t s) {
    engine_.seed(s);
    script_.clear();
  }
  // The game reseeds from the clock; a fixed seed, when set, takes its place
  // so that tests and the headless driver replay the same career.
  void reseed_from_clock();
  void set_fixed_seed(std::optional<uint64_t> s) { fixed_seed_ = s; }

  // Uniform real in [0, n).
  double random(double n) { return next_unit() * n; }
  // round(random(n)): 0..n, the two end values half as likely as the others.
  double random_round(double n);
  // A rounded draw held in [lo, hi]: a value outside is drawn again.
  double random_round_in(double n, double lo, double hi);

  // Tests script the next unit draws (each in [0, 1)); they are used before
  // the engine, in order.
  void script(const std::vector<double>& units) { script_.insert(script_.end(), units.begin(), units.end()); }
  size_t scripted_left() const { return script_.size(); }

  double next_unit() {
    if (!script_.empty()) {
      double u = script_.front();
      script_.pop_front();
      return u;
    }
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }

 private:
  std::mt19937_64 engine_;
  std::deque<double> script_;
  std::optional<uint64_t> fixed_seed_;
};

}  // namespace tarvolin
