#include "core/money.h"

#include <cmath>
#include <cstdio>

#include "core/table.h"
#include "platform/rounding.h"

namespace tarvolin {

std::string string_thousands(double n) {
  if (!std::isfinite(n)) return "0";  // no amount is ever infinite; show nothing odd
  const double rounded = game_round(n);
  // %.0f writes every digit of a whole double exactly, however large.
  char digits[400];
  const int len = std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));

  std::string out;
  out.reserve(len + len / 3 + 1);
  if (rounded < 0) out += '-';
  for (int i = 0; i < len; ++i) {
    if (i > 0 && (len - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string date_text(double day, double month, double year) {
  return number_text(day) + "/" + number_text(month) + "/" + number_text(year);
}

}  // namespace tarvolin
