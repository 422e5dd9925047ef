// Doubles to text and back, the same bytes in every build. The C++ library of the browser build
// has no floating-point std::to_chars or std::from_chars: there they are made by hand (the
// by_hand routines), giving exactly what the standard ones give, so a save written in the browser
// is byte for byte the one the desktop writes. Elsewhere the library's own routines serve.
#pragma once

#include <string>
#include <string_view>

namespace tarvolin {

// The shortest text that reads back to exactly v, in the form std::to_chars(first, last, v)
// gives: the fewest significant digits (the closest to v when several tie), written plain or
// with an exponent ("1e+16", "1e-05"), whichever is shorter, plain on a tie; "inf", "-inf",
// "nan" and "-nan" for the rest.
void append_shortest(std::string& out, double v);
std::string shortest_chars(double v);
// The same, made by hand: what the browser build's library lacks.
void append_shortest_by_hand(std::string& out, double v);

// The whole text as a number, read as std::from_chars reads a double: an optional '-', digits
// with an optional point and exponent, or inf, infinity, nan, nan(...); no blanks, no '+', no
// hexadecimal. False, leaving *value alone, for anything else, and for a number beyond a
// double's range (one that would read as infinity, or as zero though it has a digit above 0).
bool read_number_chars(std::string_view text, double* value);
bool read_number_chars_by_hand(std::string_view text, double* value);

}  // namespace tarvolin
