// One text in English, Italian and Spanish, and the rule that picks one by the language code.
#pragma once

#include <string_view>

namespace tarvolin {

struct Text3 {
  std::string_view en, it, es;
};

// English for any language code that is not Italian (1) or Spanish (2).
constexpr std::string_view pick(const Text3& t, double language) {
  return language == 1 ? t.it : language == 2 ? t.es : t.en;
}

}  // namespace tarvolin
