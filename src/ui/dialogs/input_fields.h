// Text and number fields: a box on a screen that shows a text and, released while nothing
// holds the lock and no keyboard is open, opens the on-screen keyboard to edit it. The fields
// only hold and show the text; the screen that owns them reads it and decides what it means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class InputField : public Object {
 public:
  enum class Kind { Text, Number };
  enum class Align { Centre, Left };
  static constexpr float kHeight = 74;     // the text's middle stands 37 units below the top
  static constexpr float kTextInset = 16;  // a left-aligned text's margin, a hint's each side

  std::string texto;         // the field's text; the keyboard writes it back when it closes
  std::string textodefault;  // the placeholder, grey, while the text is empty

  float x() const { return x_; }
  float y() const { return y_; }
  float width() const { return w_; }
  float height() const { return h_; }
  Kind kind() const { return kind_; }

  bool on_release(double px, double py) override;
  void draw(Canvas& c) override;
  // The text as drawn: the placeholder while the text is empty and no keyboard is open, on one
  // line inside the box, made smaller where it is long.
  TextSlot text_slot(Canvas& c) const;

 protected:
  InputField(Game& g, Kind kind, Align align, float x, float y, float w, float h);

 private:
  Game& g_;
  Kind kind_;
  Align align_;
  float x_, y_, w_, h_;
};

// The four kinds: how they prepare the keyboard and align their text.
template <InputField::Kind K, InputField::Align A>
class FieldOf : public InputField {
 public:
  FieldOf(Game& g, float x, float y, float w = 640, float h = kHeight)
      : InputField(g, K, A, x, y, w, h) {}
};
// Centred across the view: the coach's names.
using input_text = FieldOf<InputField::Kind::Text, InputField::Align::Centre>;
// Centred, opening the keyboard on its digits: the coach's age, an offer's amount.
using input_number = FieldOf<InputField::Kind::Number, InputField::Align::Centre>;
// Left-aligned, 16 units in from the field's left edge.
using input_txt2 = FieldOf<InputField::Kind::Text, InputField::Align::Left>;
// Left-aligned digits: the six range boxes of the player search.
using input_number2 = FieldOf<InputField::Kind::Number, InputField::Align::Left>;

// A typed number as its owner reads it: only the digits, in their order; none gives `empty`.
// Any string of digits is safe: a value past what a count can hold reads as that largest
// value, and every ordinary value reads as typed (150 stays 150, with no range applied).
std::string digits_of(std::string_view typed);
int64_t typed_number(std::string_view typed, int64_t empty);

}  // namespace tarvolin
