// Helpers of the seed validators: text measures and "want / got" messages.
#pragma once

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/money.h"

namespace tarvolin::seed_checks {

// Characters, not bytes: the seed texts are UTF-8.
inline int chars(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

inline std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

inline std::string want_got(const std::string& what, double want, double got) {
  return what + ": want " + string_thousands(want) + ", got " + string_thousands(got) +
         " (off by " + string_thousands(got - want) + ")";
}

template <class K>
std::string histogram(const std::map<K, int>& h) {
  std::ostringstream out;
  for (const auto& [k, n] : h) out << " " << k << ":" << n;
  return out.str();
}

}  // namespace tarvolin::seed_checks
