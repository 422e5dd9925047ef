// The three-button form every dialog shares: a 700 x 758 box whose opener places its top-left
// corner at (x, y), a close box and three bottom buttons, bounds inclusive. It holds the modal
// lock while it lives and sees only taps that land on its box, swallowing them all, so nothing
// beneath (another dialog included) acts on them; it acts on releases, or on presses for the
// market dialogs that say so, tests the close box first, and does not react to the back key.
// The rest of the tap that opened it is ignored.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/kit/modal.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class DialogForm : public ModalObject {
 public:
  enum Area : int { kCloseBox = 0, kLeft = 1, kMiddle = 2, kRight = 3 };
  static constexpr float kWidth = 700, kHeight = 758;
  static constexpr float kLabelWrap = 205;
  static constexpr float kTextWrap = 640;
  // The question text: large and centred on y 340 (questions), or from y 130 down (market).
  enum class QuestionAt { Centre340, Top130 };

  // The form's own texts, filled in the language of the moment when the dialog opens; an
  // empty label draws a button without a label.
  std::string question_text, opt1, opt2, opt3;

  float x() const { return x_; }
  float y() const { return y_; }
  When acts_on() const { return acts_on_; }

  bool on_press(double px, double py) final;
  bool on_release(double px, double py) final;
  void draw(Canvas& c) final;

  // Every text the dialog draws, with the box it must stay in, in drawing order.
  std::vector<TextSlot> text_slots(Canvas& c) const;

  // The form's areas relative to (x, y), as the handler tests them.
  static std::span<const TapArea> areas(When acts_on);

 protected:
  DialogForm(Game& g, float x, float y, When acts_on = When::Release,
             QuestionAt at = QuestionAt::Centre340);

  // The button or close box the tap acted on; each dialog's row of actions.
  virtual void on_choice(int area) = 0;
  // A press on the box of a dialog that acts on releases (the message's links), relative to
  // (x, y). The press is swallowed whatever this does.
  virtual void on_box_press(double /*rx*/, double /*ry*/) {}
  // Pictures between the box and the texts, and the dialog's own texts.
  virtual void draw_body(Canvas&) const {}
  virtual void body_slots(Canvas&, std::vector<TextSlot>&) const {}
  // Whether a button is drawn as one (the message shows only its middle button).
  virtual bool shows_button(int /*area*/) const { return true; }
  virtual float question_size() const;

  void close() { destroy(); }

 private:
  bool on_box(double px, double py) const;
  bool act(When edge, double px, double py);

  float x_, y_;
  When acts_on_;
  QuestionAt at_;
};

}  // namespace tarvolin
