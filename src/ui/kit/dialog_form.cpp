/*
 * Turns a tap into one choice of a dialog and draws the form around it. Presses and releases both
 * go through act(), which swallows whatever lands on the box and, on the edge the dialog acts on,
 * looks the point up in one of two tap tables and hands the area's id to on_choice(). Drawing
 * walks the same table, so the buttons seen and the buttons tested share their bounds.
 * text_slots() places the question, the subclass's texts and the labels, shrinking labels that do
 * not fit.
 */
#include "ui/kit/dialog_form.h"

#include <algorithm>

#include "ui/art/frames.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// Bounds inclusive, as the form gives them; the close box is tested first.
constexpr TapArea kOnRelease[] = {
    {DialogForm::kCloseBox, 575, 0, 699, 124, When::Release, Edge::Inclusive, true},
    {DialogForm::kLeft, 0, 553, 239, 757, When::Release, Edge::Inclusive, true},
    {DialogForm::kMiddle, 240, 553, 466, 757, When::Release, Edge::Inclusive, true},
    {DialogForm::kRight, 467, 553, 699, 757, When::Release, Edge::Inclusive, true}};
// Same bounds as kOnRelease, on the other edge; a change to one table belongs in both. Every row
// sets while_locked because the open dialog itself keeps the lock up, and hit() would otherwise
// skip it.
constexpr TapArea kOnPress[] = {
    {DialogForm::kCloseBox, 575, 0, 699, 124, When::Press, Edge::Inclusive, true},
    {DialogForm::kLeft, 0, 553, 239, 757, When::Press, Edge::Inclusive, true},
    {DialogForm::kMiddle, 240, 553, 466, 757, When::Press, Edge::Inclusive, true},
    {DialogForm::kRight, 467, 553, 699, 757, When::Press, Edge::Inclusive, true}};
// Where each button's label is centred.
constexpr float kLabelX[] = {0, 124, 352, 576};
constexpr float kLabelY = 670;

}  // namespace

DialogForm::DialogForm(Game& g, float x, float y, When acts_on, QuestionAt at)
    : ModalObject(g), x_(x), y_(y), acts_on_(acts_on), at_(at) {
  set_depth(kDepthDialog);
}

std::span<const TapArea> DialogForm::areas(When acts_on) {
  if (acts_on == When::Press) return kOnPress;
  return kOnRelease;
}

bool DialogForm::on_box(double px, double py) const {
  return x_ <= px && px < x_ + kWidth && y_ <= py && py < y_ + kHeight;
}

bool DialogForm::act(When edge, double px, double py) {
  if (!on_box(px, py)) return false;
  // The release of the tap that opened the dialog may land on one of its buttons, so it is
  // swallowed before any button is tested.
  if (part_of_opening_tap()) return true;
  if (edge == acts_on_) {
    if (const TapArea* a = hit(areas(acts_on_), edge, px, py, true, x_, y_)) {
      on_choice(a->id);
      return true;
    }
  }
  // On a dialog that acts on releases every press on the box comes here, those over its buttons
  // too; on one that acts on presses, only a press that hit no area does.
  if (edge == When::Press) on_box_press(px - x_, py - y_);
  return true;
}

bool DialogForm::on_press(double px, double py) { return act(When::Press, px, py); }
bool DialogForm::on_release(double px, double py) { return act(When::Release, px, py); }

float DialogForm::question_size() const {
  return at_ == QuestionAt::Centre340 ? kTextLarge : kTextMedium;
}

std::vector<TextSlot> DialogForm::text_slots(Canvas& c) const {
  std::vector<TextSlot> slots;
  const bool centre = at_ == QuestionAt::Centre340;
  const TextStyle q{.size = question_size(),
                    .bold = centre,
                    .color = kDialogText,
                    .halign = HAlign::Center,
                    .valign = centre ? VAlign::Middle : VAlign::Top,
                    .wrap_width = kTextWrap};
  const TextBox inner{x_ + 20, y_ + 20, x_ + kWidth - 20, y_ + 553};
  slots.push_back({question_text, q, x_ + 349, y_ + (centre ? 340 : 130), inner});
  body_slots(c, slots);
  const TextStyle label{.size = kTextMedium,
                        .bold = true,
                        .color = kDialogText,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle,
                        .wrap_width = kLabelWrap};
  const std::string* texts[] = {nullptr, &opt1, &opt2, &opt3};
  for (const TapArea& a : areas(acts_on_)) {
    if (a.id == kCloseBox || !shows_button(a.id)) continue;
    const TextBox box{x_ + a.left + 14, y_ + a.top + 38, x_ + a.right - 13, y_ + a.bottom - 9};
    // A label with a word wider than its button (in some language) is set smaller, so no word
    // is broken across lines.
    const float cx = x_ + kLabelX[a.id];
    TextStyle fit = label;
    // The wrap is twice the shorter distance from the label's centre to its box. The left button's
    // box runs from 14 to 226 around 124, so 110 and 102 give 204; the right button gets 190.
    fit.wrap_width = std::min(kLabelWrap, 2 * std::min(cx - box.left, box.right - cx));
    // The height limit is the label box's, 157 units. The size stops at 20 even if a word is still
    // too wide there.
    while (fit.size > 20 && !fits_unbroken(c, *texts[a.id], fit, box.bottom - box.top))
      fit.size -= 1;
    slots.push_back({*texts[a.id], fit, cx, y_ + kLabelY, box});
  }
  return slots;
}

void DialogForm::draw(Canvas& c) {
  art::draw_dialog_box(c, x_, y_, kWidth, kHeight);
  for (const TapArea& a : areas(acts_on_)) {
    if (a.id == kCloseBox)
      art::draw_close_box(c, x_ + a.left, y_ + a.top, x_ + a.right, y_ + a.bottom);
    else if (shows_button(a.id))
      art::draw_dialog_button(c, x_ + a.left, y_ + a.top, x_ + a.right, y_ + a.bottom);
  }
  draw_body(c);
  draw_slots(c, text_slots(c));
}

}  // namespace tarvolin
