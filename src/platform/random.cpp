#include "platform/random.h"

#include <chrono>
#include <cstring>

#include "platform/bits.h"
#include "platform/rounding.h"
#include "platform/wide_loops.h"

namespace tarvolin {

namespace {

constexpr int kShift = 156;  // the twister's middle word
constexpr uint64_t kMatrix = 0xB5026F5AA96619E9ull;
constexpr uint64_t kUpper = ~uint64_t{0} << 31;
constexpr uint64_t kLower = ~kUpper;

inline uint64_t twist(uint64_t cur, uint64_t next, uint64_t far) {
  const uint64_t y = (cur & kUpper) | (next & kLower);
  return far ^ (y >> 1) ^ ((uint64_t{0} - (y & 1)) & kMatrix);
}

inline uint64_t temper(uint64_t y) {
  y ^= (y >> 29) & 0x5555555555555555ull;
  y ^= (y << 17) & 0x71D67FFFEDA60000ull;
  y ^= (y << 37) & 0xFFF7EEE000000000ull;
  y ^= y >> 43;
  return y;
}

// (y >> 11) * 2^-53, exactly, in whole-number and floating steps that vectorise: the top 52
// bits placed under the exponent of 1 make 1 + (y >> 12) * 2^-52, and the 53rd bit b taken off
// the bits of 1 makes 1 - b * 2^-53 (for b = 1 the double just below 1). Their difference,
// (2 (y >> 12) + b) * 2^-53, has 53 significant bits at most, so one subtraction gives it
// exactly.
inline double unit_of(uint64_t y) {
  constexpr uint64_t kOne = 0x3FF0000000000000ull;  // 1.0
  const double high = double_of_bits(kOne | (y >> 12));
  const double one_less_bit = double_of_bits(kOne - ((y >> 11) & 1));
  return high - one_less_bit;
}

}  // namespace

void Mt19937_64::seed(uint64_t s) {
  // One chain of multiplications, each word waiting for the one before: the daily tick reseeds
  // at every call, so the last word stays in a register and four are made a turn.
  uint64_t x = s;
  const auto next = [&x](int i) {
    x = 6364136223846793005ull * (x ^ (x >> 62)) + static_cast<uint64_t>(i);
    return x;
  };
  mt_[0] = x;
  int i = 1;
  for (; i + 3 < kStateSize; i += 4) {
    mt_[i] = next(i);
    mt_[i + 1] = next(i + 1);
    mt_[i + 2] = next(i + 2);
    mt_[i + 3] = next(i + 3);
  }
  for (; i < kStateSize; ++i) mt_[i] = next(i);
}

TARVOLIN_WIDE_LOOP void Mt19937_64::next_block(double* units) {
  uint64_t* mt = mt_.data();
  // The three stretches of the regeneration, so each loop reads only words it may; each new
  // word is tempered into its unit as it is made, while it is still in a register. Two vectors
  // a turn: the loop's own count and test are then shared by eight numbers.
#pragma GCC unroll 2
  for (int i = 0; i < kStateSize - kShift; ++i) {
    mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift]);
    units[i] = unit_of(temper(mt[i]));
  }
#pragma GCC unroll 2
  for (int i = kStateSize - kShift; i < kStateSize - 1; ++i) {
    mt[i] = twist(mt[i], mt[i + 1], mt[i + kShift - kStateSize]);
    units[i] = unit_of(temper(mt[i]));
  }
  mt[kStateSize - 1] = twist(mt[kStateSize - 1], mt[0], mt[kShift - 1]);
  units[kStateSize - 1] = unit_of(temper(mt[kStateSize - 1]));
}

void Random::reseed_from_clock() {
  if (script_kept_ && scripted_left() > 0) {
    std::vector<double> left(script_.begin() + static_cast<std::ptrdiff_t>(script_pos_),
                             script_.end());
    reseed_engine();
    script_across_reseeds(left);
    return;
  }
  reseed_engine();
}

void Random::reseed_engine() {
  if (fixed_seed_) {
    // splitmix64 of the seed and the count: well spread, and the same on every machine.
    uint64_t z = *fixed_seed_ + reseeds_ * 0x9e3779b97f4a7c15ULL;
    if (reseeds_ > 0) {
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      z ^= z >> 31;
    }
    ++reseeds_;
    seed(z);
    return;
  }
  auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
           std::chrono::system_clock::now().time_since_epoch().count();
  seed(static_cast<uint64_t>(t));
}

void Random::script(const std::vector<double>& units) {
  if (script_pos_ == script_.size()) {
    script_.clear();
    script_pos_ = 0;
  }
  script_.insert(script_.end(), units.begin(), units.end());
  if (!script_.empty()) end_ = next_;
}

void Random::script_across_reseeds(const std::vector<double>& units) {
  script(units);
  script_kept_ = true;
}

double Random::slow_unit() {
  if (script_pos_ < script_.size()) {
    const double u = script_[script_pos_++];
    if (script_pos_ == script_.size()) {
      script_.clear();
      script_pos_ = 0;
      script_kept_ = false;
      end_ = units_.data() + kBlock;
    }
    return u;
  }
  if (next_ == units_.data() + kBlock) {
    engine_.next_block(units_.data());
    next_ = units_.data();
  }
  end_ = units_.data() + kBlock;
  return *next_++;
}

double Random::random_round_in(double n, double lo, double hi) {
  // Bounded so a range that cannot be met never hangs the game.
  for (int i = 0; i < 1000; ++i) {
    double v = random_round(n);
    if (v >= lo && v <= hi) return v;
  }
  return lo;
}

}  // namespace tarvolin
