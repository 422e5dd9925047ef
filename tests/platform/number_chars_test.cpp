// Our number texts against the standard library's: the browser build has only ours, so they
// must give the desktop's bytes for every double, and read back what from_chars reads.
#include "platform/number_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <system_error>

namespace tarvolin {
namespace {

std::string standard_shortest(double v) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

double from_bits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

void expect_as_standard(double v) {
  std::string ours;
  append_shortest_by_hand(ours, v);
  ASSERT_EQ(ours, standard_shortest(v)) << std::hexfloat << v;
  ASSERT_EQ(shortest_chars(v), ours);
  if (std::isnan(v)) return;
  double back = 0;
  ASSERT_TRUE(read_number_chars_by_hand(ours, &back)) << ours;
  ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << ours << " reads back as " << back;
}

TEST(NumberChars, EveryKindOfDoubleIsWrittenAsToCharsWritesItAndReadsBack) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double specials[] = {
      0.0, -0.0, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
      -std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(), std::numeric_limits<double>::epsilon(), 0.1, 0.3,
      0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e-5, 1e-4, 0.00012, 123456.5, 9.0e15 + 0.5, 1e16, 1e21, 1e22,
      1e23, 5e-324, 1.5e300, 9007199254740993.0, 1152921504606846976.0, 12345678901234567890.0,
      // Powers of two, where the gap below is half the gap above.
      std::ldexp(1.0, 60), std::ldexp(1.0, -30), std::ldexp(1.0, 1000), std::ldexp(1.0, -1020)};
  for (double v : specials) expect_as_standard(v);
  // The game's own kinds of number: money with cents, shares, ratios, wages of exact halves.
  for (int k = -2000; k <= 2000; ++k) {
    expect_as_standard(k / 100.0);
    expect_as_standard(k / 7.0);
    expect_as_standard(k * 50.5);
    expect_as_standard(k * 0.35 + 1e6);
  }
  // Decimals that end in a 5, where a shorter form may sit exactly halfway.
  std::mt19937_64 draw(5);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = std::to_string(draw() % 1000000000000000) + "5e" +
                             std::to_string(static_cast<int>(draw() % 80) - 40);
    expect_as_standard(std::strtod(text.c_str(), nullptr));
  }
  // Every exponent, every mantissa: random bit patterns and every power of two.
  std::mt19937_64 bits(20260101);
  for (int i = 0; i < 100000; ++i) {
    const double v = from_bits(bits());
    if (!std::isnan(v)) expect_as_standard(v);
  }
  for (int e = -1074; e <= 1023; ++e) {
    expect_as_standard(std::ldexp(1.0, e));
    expect_as_standard(std::nextafter(std::ldexp(1.0, e), 0.0));
  }
}

TEST(NumberChars, ReadsWhatFromCharsReadsAndRefusesTheRest) {
  const char* texts[] = {"0", "-0", "12", "00012", "-7.25", ".5", "5.", "1e5", "1E+05", "2.5e-3",
                         "1.7976931348623157e308", "4e-320", "2.4703282292062328e-324", "0e500",
                         "inf", "-infinity", "INF", "InFiNiTy", "nan", "-nan", "nan(abc_1)",
                         "nan()",
                         // refused: not whole, not a number, or beyond a double's range
                         "", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "1.2.3", "0x10", "1_000",
                         "infin", "infinityx", "nan(a-b)", "nan(", "--1", "1e400", "1e-400",
                         "1.7976931348623159e308", "2.4703282292062327e-324", "12,5", "1d5"};
  for (const char* t : texts) {
    const size_t n = std::strlen(t);
    double standard = 42;
    const auto r = std::from_chars(t, t + n, standard);
    const bool standard_ok = r.ec == std::errc() && r.ptr == t + n;
    double ours = 42;
    EXPECT_EQ(read_number_chars_by_hand(t, &ours), standard_ok) << '"' << t << '"';
    if (!standard_ok) {
      EXPECT_EQ(ours, 42) << "a refused text leaves the value alone: " << t;
    } else if (std::isnan(standard)) {
      EXPECT_TRUE(std::isnan(ours)) << t;
      EXPECT_EQ(std::signbit(ours), std::signbit(standard)) << t;
    } else {
      EXPECT_EQ(std::memcmp(&ours, &standard, sizeof ours), 0) << t << ": " << ours;
    }
  }
  // A text longer than any cell's number still reads whole.
  double v = 0;
  EXPECT_TRUE(read_number_chars_by_hand("0." + std::string(100, '0') + "15", &v));
  EXPECT_EQ(v, 1.5e-101);
}

}  // namespace
}  // namespace tarvolin
