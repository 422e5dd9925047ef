// Splitting a text into the lines it is drawn in: "#" starts a new line and a backslash before
// it ("\#", what the keyboard's "#" key types) draws a literal "#"; a width, when given, wraps at
// blanks; a word wider than the width is broken where it must be, between two UTF-8 characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

struct TextLine {
  std::string text;
  float width = 0;
};

// measure gives the drawn width of a piece of text. wrap_width <= 0 means no wrapping.
std::vector<TextLine> layout_text(std::string_view text, float wrap_width,
                                  const std::function<float(std::string_view)>& measure);

}  // namespace tarvolin
