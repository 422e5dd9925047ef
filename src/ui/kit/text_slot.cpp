/*
 * Measures and draws text slots, and finds the size at which a text fits. drawn_box() turns an
 * anchor and a measured size into a rectangle, which fits_its_box() compares with the slot's own
 * box. fits_unbroken() and fitted() serve callers that choose a style before drawing.
 */
#include "ui/kit/text_slot.h"

#include <algorithm>

namespace tarvolin {

TextBox drawn_box(Canvas& c, const TextSlot& s) {
  const TextSize size = c.measure_text(s.text, s.style);
  TextBox b;
  b.left = s.style.halign == HAlign::Left     ? s.x
           : s.style.halign == HAlign::Center ? s.x - size.width / 2
                                              : s.x - size.width;
  b.top = s.style.valign == VAlign::Top      ? s.y
          : s.style.valign == VAlign::Middle ? s.y - size.height / 2
                                             : s.y - size.height;
  b.right = b.left + size.width;
  b.bottom = b.top + size.height;
  return b;
}

bool fits_its_box(Canvas& c, const TextSlot& s) {
  if (s.text.empty()) return true;
  const TextBox d = drawn_box(c, s);
  return d.left >= s.box.left && d.right <= s.box.right && d.top >= s.box.top &&
         d.bottom <= s.box.bottom;
}

bool fits_unbroken(Canvas& c, std::string_view text, const TextStyle& style, float height) {
  if (c.measure_text(text, style).height > height) return false;
  TextStyle one = style;
  one.wrap_width = 0;
  size_t start = 0;
  while (start <= text.size()) {
    // Only blanks separate words. After the last word find() gives npos, which the min turns into
    // the text's length; start then passes the end and the loop stops.
    const size_t blank = std::min(text.find(' ', start), text.size());
    if (c.measure_text(text.substr(start, blank - start), one).width > style.wrap_width)
      return false;
    start = blank + 1;
  }
  return true;
}

void draw_slots(Canvas& c, const std::vector<TextSlot>& slots) {
  for (const TextSlot& s : slots)
    if (!s.text.empty()) c.draw_text(s.x, s.y, s.text, s.style);
}

TextStyle fitted(Canvas& c, std::string_view text, TextStyle style, float width, float min_size,
                 float height) {
  // The size falls by one unit at a time. min_size is returned without being measured, so at that
  // size the text may still be too large.
  for (; style.size > min_size; style.size -= 1) {
    const TextSize size = c.measure_text(text, style);
    if (size.width <= width && (height <= 0 || size.height <= height)) break;
  }
  return style;
}

}  // namespace tarvolin
