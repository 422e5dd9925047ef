// The game's random source: one seedable engine with the game's draws on top.
// Draws are built from raw bits, so one seed gives one career on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/rounding.h"

namespace tarvolin {

// The 64-bit Mersenne Twister (the same stream as std::mt19937_64 for the same seed), made a
// block at a time: a match draws some three thousand numbers, and a whole block of tempered
// outputs at once costs a fraction of one engine call per draw.
class Mt19937_64 {
 public:
  static constexpr int kStateSize = 312;

  explicit Mt19937_64(uint64_t seed = 5489u) { this->seed(seed); }
  void seed(uint64_t s);
  // The next kStateSize outputs as units in [0, 1): (output >> 11) * 2^-53.
  void next_block(double* units);

 private:
  std::array<uint64_t, kStateSize> mt_{};
};

class Random {
 public:
  Random() : Random(0x5eed) {}
  explicit Random(uint64_t seed) : engine_(seed) {}
  // The draw pointers point into the object's own block, so a copy points into its own.
  Random(const Random& o) { *this = o; }
  Random& operator=(const Random& o) {
    engine_ = o.engine_;
    units_ = o.units_;
    next_ = units_.data() + (o.next_ - o.units_.data());
    end_ = units_.data() + (o.end_ - o.units_.data());
    script_ = o.script_;
    script_pos_ = o.script_pos_;
    script_kept_ = o.script_kept_;
    fixed_seed_ = o.fixed_seed_;
    reseeds_ = o.reseeds_;
    return *this;
  }

  void seed(uint64_t s) {
    engine_.seed(s);
    next_ = end_ = units_.data() + kBlock;
    script_.clear();
    script_pos_ = 0;
    script_kept_ = false;
  }
  // The game reseeds from the clock; a fixed seed, when set, takes its place
  // so that tests and the headless driver replay the same career. The first
  // reseed after it is set gives that seed itself, each later one a seed of its
  // own derived from it: the daily tick reseeds on every call, and the same
  // stream at every call would replay the same draws day after day.
  void reseed_from_clock();
  void set_fixed_seed(std::optional<uint64_t> s) {
    fixed_seed_ = s;
    reseeds_ = 0;
  }

  // Uniform real in [0, n).
  double random(double n) { return next_unit() * n; }
  // round(random(n)): 0..n, the two end values half as likely as the others. Inline: the daily
  // player pass makes two draws a player.
  double random_round(double n) { return game_round(random(n)); }
  // random_round(n) in [lo, hi], for whole lo and hi, without rounding: the game's rounding
  // gives at least lo exactly from lo - 0.5 and at most hi exactly below hi + 0.5 (a NaN or an
  // infinity lies in no range). The daily player pass asks this of every player every day.
  bool random_round_between(double n, double lo, double hi) {
    return rounds_between(random(n), lo, hi);
  }
  // Whether round(x) lies in [lo, hi], by the same test.
  static bool rounds_between(double x, double lo, double hi) {
    return x >= lo - 0.5 && x < hi + 0.5;
  }
  // A rounded draw held in [lo, hi]: a value outside is drawn again.
  double random_round_in(double n, double lo, double hi);

  // Tests script the next unit draws (each in [0, 1)); they are used before
  // the engine, in order.
  void script(const std::vector<double>& units);
  // The same, and a reseed from the clock keeps what is left of these draws instead of
  // dropping it: for a routine that reseeds between the draws a test wants to choose.
  void script_across_reseeds(const std::vector<double>& units);
  size_t scripted_left() const { return script_.size() - script_pos_; }

  double next_unit() {
    if (next_ != end_) return *next_++;
    return slow_unit();
  }
  // The next K units, in order, with one look at the block's end for all of them: an action
  // draws several in a row. Near the end of a block, or with a script pending, they are drawn
  // one by one.
  template <int K>
  std::array<double, K> next_units() {
    std::array<double, K> u;
    if (end_ - next_ >= K) [[likely]] {
      for (int i = 0; i < K; ++i) u[i] = next_[i];
      next_ += K;
    } else {
      for (double& x : u) x = next_unit();
    }
    return u;
  }
  // The engine's draws ready in the block, for a loop that reads a run of them in place with
  // one range test for the run; it then moves the source on to the first draw it did not read
  // (`resume_at`, a pointer within the span). Empty while a script is pending, so scripted
  // draws still go one by one through next_unit().
  std::span<const double> ready() const { return {next_, end_}; }
  void resume_at(const double* at) { next_ = units_.data() + (at - units_.data()); }

 private:
  static constexpr int kBlock = Mt19937_64::kStateSize;
  // A scripted draw, or the first of a new block.
  double slow_unit();
  // The fixed seed's next seed, or the clock's.
  void reseed_engine();

  Mt19937_64 engine_;
  alignas(64) std::array<double, kBlock> units_{};
  // [next_, end_) are the engine's next draws; end_ is held at next_ while a script is
  // pending, so every draw then takes the slow path. Pointers rather than indexes: the
  // compiler may keep a pointer in a register across the match's writes of whole numbers.
  double* next_ = units_.data() + kBlock;
  double* end_ = next_;
  std::vector<double> script_;
  size_t script_pos_ = 0;
  bool script_kept_ = false;  // the script outlives reseeds from the clock
  std::optional<uint64_t> fixed_seed_;
  uint64_t reseeds_ = 0;  // reseeds since the fixed seed was set
};

}  // namespace tarvolin
