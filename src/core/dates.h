// The game's calendar: which days each month has. The daily tick moves the date
// by it and loading a save checks every stored date against it.
#pragma once

#include "platform/rounding.h"

namespace tarvolin {

// Leap years as the game counts them: every fourth, but not a century unless a fourth
// century, and not a year divisible by 4000.
constexpr bool leap_year(int y) {
  return ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) && y % 4000 != 0;
}

// 0 for a month outside 1..12.
constexpr int days_in_month(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return leap_year(year) ? 29 : 28;
    default:
      return 0;
  }
}

// A day that stands on the calendar: whole numbers, the month 1..12 and the day within it.
inline bool real_date(double day, double month, double year) {
  if (day != to_int(day) || month != to_int(month) || year != to_int(year)) return false;
  return day >= 1 && day <= days_in_month(to_int(month), to_int(year));
}

}  // namespace tarvolin
