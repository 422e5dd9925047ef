#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tarvolin {
namespace {

double unit_of(std::mt19937_64& e) { return static_cast<double>(e() >> 11) * 0x1.0p-53; }

// The block generator must give the very stream of the standard engine: saved careers and
// seeded tests replay it. Several blocks, so every stretch of the regeneration is crossed.
TEST(RandomTest, SameStreamAsTheStandardTwister) {
  for (uint64_t seed : {0ull, 1ull, 2017ull, 0x5eedull, 0xffffffffffffffffull}) {
    Random r(seed);
    std::mt19937_64 e(seed);
    for (int i = 0; i < 312 * 4 + 7; ++i) ASSERT_EQ(r.next_unit(), unit_of(e)) << seed << " " << i;
    r.seed(seed + 1);
    e.seed(seed + 1);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(r.random(7), unit_of(e) * 7) << "reseeded " << i;
  }
}

// Scripted draws come first, wherever the engine stands, and the engine's stream resumes
// where it stopped, across a block's end too.
TEST(RandomTest, ScriptedDrawsGoBeforeTheEngineWithoutSkippingIt) {
  Random r(99);
  std::mt19937_64 e(99);
  for (int i = 0; i < 310; ++i) ASSERT_EQ(r.next_unit(), unit_of(e));
  r.script({0.25, 0.5});
  r.script({0.75});
  EXPECT_EQ(r.scripted_left(), 3u);
  EXPECT_EQ(r.next_unit(), 0.25);
  EXPECT_EQ(r.next_unit(), 0.5);
  EXPECT_EQ(r.next_unit(), 0.75);
  EXPECT_EQ(r.scripted_left(), 0u);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(r.next_unit(), unit_of(e)) << i;
  r.script({0.125});
  r.seed(5);  // a reseed drops what was scripted
  e.seed(5);
  EXPECT_EQ(r.scripted_left(), 0u);
  EXPECT_EQ(r.next_unit(), unit_of(e));
}

// A script made to outlive reseeds is drawn to its end across a reseed from the clock; the
// reseed itself still happens, and once the script is used up the fixed seed's stream follows.
TEST(RandomTest, AScriptKeptAcrossReseedsOutlivesThem) {
  Random r(3);
  r.set_fixed_seed(11);
  r.script_across_reseeds({0.125, 0.25, 0.5});
  EXPECT_EQ(r.next_unit(), 0.125);
  r.reseed_from_clock();
  EXPECT_EQ(r.scripted_left(), 2u);
  EXPECT_EQ(r.next_unit(), 0.25);
  EXPECT_EQ(r.next_unit(), 0.5);
  std::mt19937_64 e(11);  // the first reseed after the seed is set gives the seed itself
  EXPECT_EQ(r.next_unit(), unit_of(e));
  r.script({0.75});
  r.reseed_from_clock();  // an ordinary script is dropped as before
  EXPECT_EQ(r.scripted_left(), 0u);
}

// Draws taken several at once are the very next draws one by one: at every place in a block,
// across its end, and with a script pending, whether it covers some of them or all.
TEST(RandomTest, DrawsTakenTogetherAreTheNextDrawsInOrder) {
  Random together(21);
  Random single(21);
  const auto check = [&](auto units, const char* what) {
    for (size_t k = 0; k < units.size(); ++k) ASSERT_EQ(units[k], single.next_unit()) << what << k;
  };
  for (int i = 0; i < 312 * 3; ++i) {
    if (i % 2 == 0) {
      check(together.next_units<3>(), "three ");
    } else {
      check(together.next_units<4>(), "four ");
    }
    ASSERT_EQ(together.next_unit(), single.next_unit()) << i;
  }
  for (const std::vector<double>& script : {std::vector<double>{0.5}, {0.25, 0.75, 0.125, 0.5}}) {
    together.script(script);
    single.script(script);
    check(together.next_units<3>(), "scripted ");
    check(together.next_units<3>(), "after the script ");
  }
}

// A copy draws the same numbers as the original from where it was made, each on its own.
TEST(RandomTest, ACopyGoesOnWithItsOwnDraws) {
  Random a(7);
  for (int i = 0; i < 100; ++i) a.next_unit();
  Random b = a;
  std::vector<double> from_a, from_b;
  for (int i = 0; i < 400; ++i) from_a.push_back(a.next_unit());
  for (int i = 0; i < 400; ++i) from_b.push_back(b.next_unit());
  EXPECT_EQ(from_a, from_b);
  Random c;
  c = b;
  EXPECT_EQ(c.next_unit(), b.next_unit());
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// A rounded draw of n is the draw rounded the game's way: the end values half as likely.
TEST(RandomTest, TheRoundedDrawIsTheDrawRoundedTheGamesWay) {
  Random a(11);
  a.script({0.25, 0.5, 0.0, 0.999, 0.2, 0.3});
  for (double expected : {1.0, 1.0, 0.0, 2.0}) EXPECT_EQ(a.random_round(2), expected);
  EXPECT_EQ(a.random_round(-5), -1.0) << "-1 exactly";
  EXPECT_EQ(a.random_round(-5), -1.0) << "-1.5 rounds up";
}

// The range test of a rounded draw answers as the rounded draw itself, on the very values where
// the rounding turns (a half either side of a whole number, and the doubles next to them), for
// ranges and spans of both signs, NaN and infinite spans.
TEST(RandomTest, ARoundedDrawInARangeIsTheRoundedDrawTested) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> draws;  // values of the draw itself, n x unit
  for (double edge : {-1.5, -0.5, 0.0, 0.5, 1.0, 1.5, 2.5}) {
    draws.push_back(edge);
    draws.push_back(std::nextafter(edge, -inf));
    draws.push_back(std::nextafter(edge, inf));
  }
  struct Range {
    double lo, hi;
  };
  // The same scripted unit through both draws.
  const auto check = [](double n, double unit, Range r) {
    Random a(3), b(3);
    a.script({unit});
    b.script({unit});
    const double rounded = a.random_round(n);
    EXPECT_EQ(b.random_round_between(n, r.lo, r.hi), rounded >= r.lo && rounded <= r.hi)
        << "unit " << unit << " of " << n << " in [" << r.lo << ", " << r.hi << "]";
  };
  for (const Range r : {Range{0, 0}, Range{0, 1}, Range{-1, 0}, Range{1, 2}}) {
    for (double n : {150.0, 3.0, -5.0, 1.0}) {
      for (double x : draws) {
        // Only a unit whose draw is the value itself.
        const double unit = x / n;
        if (unit >= 0 && unit < 1 && unit * n == x) check(n, unit, r);
      }
    }
    for (double n : {nan, inf, -inf})
      for (double unit : {0.0, 0.25}) check(n, unit, r);
  }
}

}  // namespace
}  // namespace tarvolin
