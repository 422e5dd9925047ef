/*
 * Turns a tap on a box into an open keyboard and lays out the box's text. A release inside the box
 * hands the current text and the field itself to the keyboard, which assigns texto when it
 * finishes. Digit filtering is separate: the keyboard accepts letters even for a number field, so
 * the owner passes the text through typed_number.
 */
#include "ui/dialogs/input_fields.h"

#include <limits>

#include "platform/runtime.h"
#include "ui/art/frames.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/kit/style.h"
#include "ui/metrics.h"

namespace tarvolin {

InputField::InputField(Game& g, Kind kind, Align align, float x, float y, float w, float h)
    : g_(g), kind_(kind), align_(align), x_(x), y_(y), w_(w), h_(h) {}

bool InputField::on_release(double px, double py) {
  if (g_.db.pause != 0 || open_keyboard_of(runtime()) != nullptr) return false;
  if (!in_rectangle_at(px, py, x_, y_, x_ + w_, y_ + h_)) return false;
  // A zero is cleared first, so typing 5 gives 5 and not 05; closing without typing leaves the
  // field empty.
  if (kind_ == Kind::Number && texto == "0") texto.clear();
  keyboard_obj* k = open_keyboard(runtime(), g_, texto, this);
  if (kind_ == Kind::Number) k->shown_keys = 2;
  return true;
}

TextSlot InputField::text_slot(Canvas& c) const {
  // An open keyboard hides the hint even when it was opened for another field.
  const bool keyboard = open_keyboard_of(runtime()) != nullptr;
  const bool placeholder = texto.empty() && !keyboard;
  const float view_w = static_cast<float>(runtime().view_width());
  TextStyle s{.size = placeholder ? kTextSmall : kTextMedium,
              .color = placeholder ? kPlaceholder : kBlack,
              .halign = align_ == Align::Centre ? HAlign::Center : HAlign::Left,
              .valign = VAlign::Middle,
              .wrap_width = view_w - 52};
  if (placeholder) {
    // A hint wrapped across the whole box would touch its edges: it keeps to one line within
    // the box's margins instead.
    s.wrap_width = 0;
    s = fitted(c, textodefault, s, w_ - 2 * kTextInset);
  }
  return {placeholder ? textodefault : texto,
          s,
          align_ == Align::Centre ? view_w / 2 : x_ + kTextInset,
          y_ + 37,
          {x_, y_, x_ + w_, y_ + h_}};
}

void InputField::draw(Canvas& c) {
  art::draw_field_box(c, x_, y_, w_, h_);
  const TextSlot t = text_slot(c);
  if (!t.text.empty()) c.draw_text(t.x, t.y, t.text, t.style);
}

std::string digits_of(std::string_view typed) {
  std::string out;
  for (char ch : typed)
    if (ch >= '0' && ch <= '9') out += ch;
  return out;
}

int64_t typed_number(std::string_view typed, int64_t empty) {
  const std::string digits = digits_of(typed);
  if (digits.empty()) return empty;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t v = 0;
  for (char ch : digits) {
    const int d = ch - '0';
    // Tested before multiplying, so v * 10 + d cannot overflow: at v = 922337203685477580 a 7
    // still fits exactly, while an 8 returns kMax.
    if (v > (kMax - d) / 10) return kMax;
    v = v * 10 + d;
  }
  return v;
}

}  // namespace tarvolin
