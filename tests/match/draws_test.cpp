#include "match/draws.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvolin
