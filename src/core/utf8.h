// UTF-8 texts counted and cut by characters, never by bytes: names hold letters such as "Á".
#pragma once

#include <cstddef>
#include <string_view>

namespace tarvolin {

// The number of characters of a UTF-8 text (not of its bytes).
constexpr size_t utf8_length(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first n characters of a UTF-8 text, each kept whole; the whole text when it is shorter.
constexpr std::string_view utf8_prefix(std::string_view s, size_t n) {
  size_t at = 0;
  for (size_t k = 0; k < n && at < s.size(); ++k) {
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  }
  return s.substr(0, at);
}

// The first character of a UTF-8 text, whole; empty for an empty text.
constexpr std::string_view utf8_first(std::string_view s) { return utf8_prefix(s, 1); }

}  // namespace tarvolin
