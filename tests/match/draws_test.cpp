#include "match/draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/random.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// The match engine's rounding works out game_round with one conversion: the same to the last
// bit for every value it is given, halves and values near whole numbers included.
TEST(SafeConversion, TheEnginesRoundingIsTheGamesRule) {
  Random rng;
  rng.seed(5);
  for (int i = 0; i < 200000; ++i) {
    const double x = rng.random(1000);
    ASSERT_EQ(round_nonneg(x), game_round(x)) << x;
  }
  for (double x : {0.0, 0.5, 1.5, 2.5, 0.49999999999999994, 99.5, 4503599627370495.5, 1e15 + 0.5})
    EXPECT_EQ(round_nonneg(x), game_round(x)) << x;
  for (double x : {-0.7, -1.5, -2.5, -0.2, -3.0})  // below zero it keeps what it always gave
    EXPECT_EQ(round_nonneg(x), static_cast<double>(to_int64(x + x) - to_int64(x))) << x;
}

// The rounded draw takes a short way for the sizes the engine draws; it must give what the
// rounding gives for every size, and make one draw each time, whichever way it takes.
TEST(SafeConversion, TheRoundedDrawIsTheRoundingOfTheDraw) {
  Game g;
  Random same;
  g.rng.seed(11);
  same.seed(11);
  for (double n :
       {0.0, -0.0, 0.5, 1.0, 3.0, 17.0, 60.0, 102.0, 0x1p61 - 4096, 0x1p61, 1e300, -3.0, -1e300,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    for (int i = 0; i < 2000; ++i) {
      const double want = round_nonneg(same.random(n));
      ASSERT_EQ(rr(g, n), want) << n;
    }
  }
  EXPECT_EQ(g.rng.next_unit(), same.next_unit());
}

// The draws that pick a slot or a play keep the whole number: the same as the rounded draw's.
TEST(SafeConversion, TheWholeRoundedDrawIsTheRoundedDraw) {
  Game g;
  Random same;
  g.rng.seed(5);
  same.seed(5);
  const auto check = [&](auto draw, double n) {
    for (int i = 0; i < 4000; ++i) ASSERT_EQ(draw(), to_int(round_nonneg(same.random(n)))) << n;
  };
  check([&] { return rr_index<4>(g); }, 4);
  check([&] { return rr_index<15>(g); }, 15);
  check([&] { return rr_index<17>(g); }, 17);
  check([&] { return rr_index<19>(g); }, 19);
  EXPECT_EQ(g.rng.next_unit(), same.next_unit());
}

// The duels' third of a whole part, and the shot's third cut: the very number of the floating
// divisions, for fractions, both signs, values a spacing below a multiple of 3 and the largest
// sizes the duels can meet.
TEST(SafeConversion, TheThirdOfAWholePartIsTheFloatingOne) {
  Random rng;
  rng.seed(7);
  for (int i = 0; i < 100000; ++i) {
    const double x = rng.random(400) - 100;
    ASSERT_EQ(cut_third(x), cut(cut(x) / 3)) << x;
    ASSERT_EQ(cut_third(x), cut(x / 3)) << x;
  }
  std::vector<double> edges = {0.0,  2.999,        3.0,           -2.999,
                               -3.0, 0x1p52 - 1.5, -0x1p52 + 0.5, 1e15 + 2};
  for (double m : {1.0, 2.0, 5.0, 33.0, 64.0, 1e6, 0x1p40 + 1}) {
    for (double sign : {1.0, -1.0}) {
      edges.push_back(std::nextafter(sign * 3 * m, 0.0));
      edges.push_back(sign * 3 * m);
    }
  }
  for (double x : edges) {
    EXPECT_EQ(cut_third(x), cut(cut(x) / 3)) << x;
    EXPECT_EQ(cut_third(x), cut(x / 3)) << x;
  }
}

}  // namespace
}  // namespace tarvolin
