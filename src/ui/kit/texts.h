// Texts in the three languages, one row per text: the row reads against the text tables of the
// screens it belongs to, and the language is picked when the text is drawn.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/text3.h"

namespace tarvolin {

// The number of characters of a UTF-8 text (not of its bytes).
constexpr size_t utf8_length(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first character of a UTF-8 text, whole; empty for an empty text.
constexpr std::string_view utf8_first(std::string_view s) {
  if (s.empty()) return s;
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}

// A player or coach as the lists name him: the surname, a blank, the first letter of the first
// name and a full stop ("Rossi M."); the surname alone without a first name.
inline std::string short_name(std::string_view surname, std::string_view name) {
  std::string out(surname);
  const std::string_view first = utf8_first(name);
  if (!first.empty()) {
    out += ' ';
    out.append(first);
    out += '.';
  }
  return out;
}

// A named block of rows, for the check that walks every text of the screens.
struct TextTable {
  std::string_view name;
  std::span<const Text3> rows;
};

}  // namespace tarvolin
