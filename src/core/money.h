// Money, diamond counts and dates as the game shows them.
#pragma once

#include <string>

namespace tarvolin {

// The number rounded to a whole number, its digits grouped by three with
// commas and a leading "-" when negative: 1262.5 -> "1,263", -5000 -> "-5,000".
// The same in every language; the caller adds the currency word.
std::string string_thousands(double n);

// A date as the game writes it: day, month and year as whole numbers joined by "/", with no
// leading zeros (1/7/2017).
std::string date_text(double day, double month, double year);

}  // namespace tarvolin
