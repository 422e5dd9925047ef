// A text as a screen draws it, with the box it must stay in. A screen lists its texts as slots
// once; drawing walks the list, and the check that every text lies inside its box walks the
// same list, so the two cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tarvolin {

struct TextBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct TextSlot {
  std::string text;
  TextStyle style;
  float x = 0, y = 0;  // the anchor the style's alignment names
  TextBox box;         // where the drawn text must stay
};

// Where the slot's lines fall once drawn, as measured (the block's width and height placed by
// its alignment).
TextBox drawn_box(Canvas& c, const TextSlot& s);
bool fits_its_box(Canvas& c, const TextSlot& s);
void draw_slots(Canvas& c, const std::vector<TextSlot>& slots);
// Whether the text, wrapped at the style's width, is no taller than `height` and breaks no
// word (each word alone fits the width).
bool fits_unbroken(Canvas& c, std::string_view text, const TextStyle& style, float height);

// The smallest size an amount of money is drawn at: a long career's money has twenty digits and
// more, and every one of them stays inside its box.
constexpr float kSmallestAmount = 8;

// The style at the largest size, from its own down to min_size, at which the text fits the
// width (and, when given, the height) as drawn.
TextStyle fitted(Canvas& c, std::string_view text, TextStyle style, float width,
                 float min_size = 16, float height = 0);

}  // namespace tarvolin
