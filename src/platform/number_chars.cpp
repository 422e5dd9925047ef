#include "platform/number_chars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace tarvolin {
namespace {

// m * 10^e.
struct Decimal {
  uint64_t m = 0;
  int e = 0;
};

constexpr uint64_t pow10(int n) {
  uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
// The powers of ten a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;
constexpr double kTwoPow52 = 4503599627370496.0;
constexpr uint64_t kTwoPow53 = uint64_t{1} << 53;

// m * 10^-k as the nearest double, when m < 2^53 and k <= 22: both are exact doubles, so one
// division rounds once, as reading the decimal does.
double exact_quotient(uint64_t m, int k) { return static_cast<double>(m) / kExactPow10[k]; }

// Most of the game's numbers (money, shares, ratios) have a few decimals: m * 10^-k for the
// fewest decimals k that read back, found with exact divisions alone. v * 10^k is within a
// quarter of its true value while below 2^52, and the decimals that read back to v lie within
// half an ulp of v, so only the three whole numbers nearest it can; when two of them do, the
// nearer one is not told here. False sends the number to the general search.
bool few_decimals(double v, Decimal* out) {
  for (int k = 0; k <= kMaxExactPow10; ++k) {
    const double t = v * kExactPow10[k];
    if (!(t < kTwoPow52)) return false;
    const auto m = static_cast<uint64_t>(std::llround(t));
    int found = 0;
    uint64_t hit = 0;
    for (uint64_t c = m == 0 ? 0 : m - 1; c <= m + 1; ++c)
      if (exact_quotient(c, k) == v) {
        ++found;
        hit = c;
      }
    if (found > 1) return false;
    if (found == 1) {
      Decimal d{hit, -k};
      while (d.m % 10 == 0) {
        d.m /= 10;
        ++d.e;
      }
      *out = d;
      return true;
    }
  }
  return false;
}

// The double nearest m * 10^e. Exact factors round once, as reading the decimal does; the rest
// goes through the C library, which reads decimals exactly (glibc, and musl in the browser).
double value_of(uint64_t m, int e) {
  if (m < kTwoPow53 && e >= -kMaxExactPow10 && e <= 0) return exact_quotient(m, -e);
  if (m < kTwoPow53 && e > 0 && e <= kMaxExactPow10) return static_cast<double>(m) * kExactPow10[e];
  char buf[48];
  std::snprintf(buf, sizeof buf, "%llue%d", static_cast<unsigned long long>(m), e);
  return std::strtod(buf, nullptr);
}

// The fewest digits that read back to v (finite, above 0), the nearest such when two do.
// Seventeen digits always read back: the exact 17-digit rounding that printf gives holds every
// shorter candidate. Cut to p digits it leaves T and a tail: v lies between T and T + 1 (in
// p-digit steps) and the tail says which is nearer, so no other p-digit decimal needs a look.
// Some p-digit decimal reads back for every p from the fewest on, so the search stops at the
// first p where neither does.
Decimal shortest(double v) {
  Decimal best;
  if (few_decimals(v, &best)) return best;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.16e", v);
  char digits[17];
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, 16);
  const int x = std::atoi(buf + 19);  // the exponent of the first digit
  best = Decimal{0, x - 16};
  for (char c : digits) best.m = best.m * 10 + static_cast<uint64_t>(c - '0');
  for (int p = 16; p >= 1; --p) {
    uint64_t t = 0, tail = 0;
    for (int i = 0; i < p; ++i) t = t * 10 + static_cast<uint64_t>(digits[i] - '0');
    for (int i = p; i < 17; ++i) tail = tail * 10 + static_cast<uint64_t>(digits[i] - '0');
    const int e = x - p + 1;
    if (tail == 0) {  // the 17 digits themselves, shorter
      best = Decimal{t, e};
      continue;
    }
    const uint64_t half = pow10(17 - p) / 2;
    uint64_t nearer = tail > half ? t + 1 : t;
    if (tail == half) {
      // Only the exact expansion tells which is nearer; printf rounds it exactly (to T, or
      // up, perhaps to the next power of ten).
      std::snprintf(buf, sizeof buf, "%.*e", p - 1, v);
      uint64_t r = 0;
      const char* c = buf;
      for (; *c != 'e'; ++c)
        if (*c != '.') r = r * 10 + static_cast<uint64_t>(*c - '0');
      nearer = r == t && std::atoi(c + 1) == x ? t : t + 1;
    }
    const uint64_t farther = nearer == t ? t + 1 : t;
    if (value_of(nearer, e) == v) {
      best = Decimal{nearer, e};
    } else if (value_of(farther, e) == v) {
      best = Decimal{farther, e};
    } else {
      break;
    }
  }
  while (best.m % 10 == 0) {
    best.m /= 10;
    ++best.e;
  }
  return best;
}

}  // namespace

void append_shortest_by_hand(std::string& out, double v) {
  if (std::signbit(v)) out += '-';
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  v = std::fabs(v);
  if (std::isinf(v)) {
    out += "inf";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  const Decimal d = shortest(v);
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.m));
  const int x = d.e + n - 1;  // the exponent of the first digit
  const int sci_length = n + (n > 1 ? 1 : 0) + 2 + (std::abs(x) >= 100 ? 3 : 2);
  const int fixed_length = d.e >= 0 ? n + d.e : x >= 0 ? n + 1 : n + 1 - x;
  if (fixed_length > sci_length) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits + 1, static_cast<size_t>(n - 1));
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", x < 0 ? '-' : '+', std::abs(x));
    out += exponent;
  } else if (d.e >= 0) {
    // A whole number is written whole, every digit exact, as printf's "%.0f" does.
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", v);
    out += whole;
  } else if (x >= 0) {
    out.append(digits, static_cast<size_t>(x + 1));
    out += '.';
    out.append(digits + x + 1, static_cast<size_t>(n - x - 1));
  } else {
    out += "0.";
    out.append(static_cast<size_t>(-x - 1), '0');
    out.append(digits, static_cast<size_t>(n));
  }
}

std::string shortest_chars(double v) {
  std::string out;
  append_shortest(out, v);
  return out;
}

// Where the C++ library has them, its own routines, several times faster at full precision
// (the text is the same: the tests hold the hand-made routines against them).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
void append_shortest(std::string& out, double v) {
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

bool read_number_chars(std::string_view text, double* value) {
  double v = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  *value = v;
  return true;
}
#else
void append_shortest(std::string& out, double v) { append_shortest_by_hand(out, v); }
bool read_number_chars(std::string_view text, double* value) {
  return read_number_chars_by_hand(text, value);
}
#endif

bool read_number_chars_by_hand(std::string_view text, double* value) {
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view s = text.substr(negative ? 1 : 0);
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto starts_with_word = [&s, &lower](std::string_view word) {
    if (s.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (lower(s[i]) != word[i]) return false;
    return true;
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const double sign = negative ? -1.0 : 1.0;
  if (starts_with_word("inf")) {
    if (s.size() != 3 && !(s.size() == 8 && starts_with_word("infinity"))) return false;
    *value = sign * std::numeric_limits<double>::infinity();
    return true;
  }
  if (starts_with_word("nan")) {
    const std::string_view tail = s.substr(3);
    if (!tail.empty()) {
      if (tail.size() < 2 || tail.front() != '(' || tail.back() != ')') return false;
      for (char c : tail.substr(1, tail.size() - 2))
        if (!digit(c) && !(lower(c) >= 'a' && lower(c) <= 'z') && c != '_') return false;
    }
    *value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
    return true;
  }
  // The digits as a whole number m (while it stays below 2^53) and the power of ten it stands
  // at, for the exact reading below.
  size_t i = 0, digits = 0;
  bool above_zero = false, m_exact = true;
  uint64_t m = 0;
  long scale = 0;
  auto read_digits = [&](bool fraction) {
    for (; i < s.size() && digit(s[i]); ++i, ++digits) {
      above_zero |= s[i] != '0';
      if (!m_exact) continue;
      m = m * 10 + static_cast<uint64_t>(s[i] - '0');
      m_exact = m < kTwoPow53;
      if (fraction) --scale;
    }
  };
  read_digits(false);
  if (i < s.size() && s[i] == '.') {
    ++i;
    read_digits(true);
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool down = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t exponent_start = i;
    long exponent = 0;
    for (; i < s.size() && digit(s[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    if (i == exponent_start) return false;
    scale += down ? -exponent : exponent;
  }
  if (i != s.size()) return false;
  // Both factors exact: one multiplication or division rounds once, as strtod does.
  if (m_exact && scale >= -kMaxExactPow10 && scale <= kMaxExactPow10) {
    const double magnitude = scale < 0 ? exact_quotient(m, static_cast<int>(-scale))
                                       : static_cast<double>(m) * kExactPow10[scale];
    *value = negative ? -magnitude : magnitude;
    return true;
  }
  // strtod reads exactly what was checked above: the copy ends there. A number of a table's
  // cell fits the buffer, so loading a save allocates nothing here.
  char buf[64];
  std::string long_copy;
  const char* copy = buf;
  if (text.size() < sizeof buf) {
    text.copy(buf, text.size());
    buf[text.size()] = '\0';
  } else {
    long_copy.assign(text);
    copy = long_copy.c_str();
  }
  const double v = std::strtod(copy, nullptr);
  if (std::isinf(v) || (v == 0 && above_zero)) return false;
  *value = v;
  return true;
}

}  // namespace tarvolin
