// A text as a JSON string's inside: quotes, backslashes and control bytes escaped, UTF-8 as it
// stands. For the summaries the driver and the browser page read out.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tarvolin {

inline std::string escape_json(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tarvolin
