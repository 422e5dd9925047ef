// Texts in the three languages, one row per text: the row reads against the text tables of the
// screens it belongs to, and the language is picked when the text is drawn.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/text3.h"
#include "core/utf8.h"

namespace tarvolin {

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
