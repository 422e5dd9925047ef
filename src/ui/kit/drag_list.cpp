/*
 * Keeps a list's scroll offset and tells a tap from a drag. step() turns the pointer into a speed,
 * adds it to the offset and clamps the result. The row queries read what that step stored, so they
 * are asked after it in the same frame.
 */
#include "ui/kit/drag_list.h"

#include <algorithm>
#include <cmath>

namespace tarvolin {

void DragList::set_content_height(float h) {
  content_ = std::isfinite(h) ? std::max(0.0f, h) : 0;
  clamp();
}

void DragList::clamp() {
  offset_ = std::min(offset_, 0.0f);
  if (content_ > space()) {
    offset_ = std::max(offset_, space() - content_);
  } else {
    offset_ = 0;
  }
}

void DragList::set_offset(float o) {
  offset_ = std::isfinite(o) ? o : 0;
  speed_ = 0;
  clamp();
}

void DragList::step(const Input& in, bool unlocked) {
  const float x = static_cast<float>(in.x()), y = static_cast<float>(in.y());
  tapped_ = false;
  if (in.pressed() && unlocked && x >= area_.drag_left && x < area_.drag_right && y >= area_.top &&
      y < area_.bottom) {
    dragging_ = true;
    moved_ = false;
    press_y_ = last_y_ = y;  // the frame of the press counts no movement
  }
  if (dragging_ && in.released()) {
    dragging_ = false;
    // Only the distance between press and release counts: a finger that strayed and came back
    // still taps, although moved_ has already ended held_row().
    tapped_ = std::fabs(y - press_y_) < kTapSlack;
    tap_y_ = y;
  }
  if (dragging_ && in.pointer_down()) {
    speed_ = y - last_y_;
    bar_ = kBarOpacity;
    if (std::fabs(y - press_y_) >= kTapSlack) moved_ = true;
    held_y_ = y;
  } else {
    dragging_ = false;
    speed_ *= kGlide;
    bar_ = std::max(0.0f, bar_ - kBarFade);
  }
  offset_ += speed_;
  last_y_ = y;
  clamp();
}

int DragList::row_at(float y, float row_h) const {
  if (!(row_h > 0) || y < area_.top || y >= area_.bottom) return -1;
  // The offset is 0 or below, so subtracting it moves down the list: with top 200, offset -150 and
  // y 260 this is 210, row 3 when rows are 60 high.
  const float in_list = y - area_.top - offset_;
  if (in_list < 0 || in_list >= content_) return -1;
  return static_cast<int>(std::floor(in_list / row_h));
}

int DragList::tapped_row(float row_h) const { return tapped_ ? row_at(tap_y_, row_h) : -1; }

int DragList::held_row(float row_h) const {
  return dragging_ && !moved_ ? row_at(held_y_, row_h) : -1;
}

void DragList::bar_span(float* top, float* length) const {
  const float s = space();
  // Content shorter than the area counts as filling it. With 400 units of space, 1000 of content
  // and offset -600, the bar starts 240 below the top and is 160 long, ending at the area's
  // bottom.
  const float h = std::max(content_, s);
  *top = area_.top + (s / h) * (-offset_);
  *length = (s / h) * s;
}

void DragList::draw_bar(Canvas& c, float x) const {
  if (bar_ <= 0 || content_ <= space()) return;
  float top, length;
  bar_span(&top, &length);
  c.fill_rect(x, top, kBarWidth, length, kWhite, std::min(1.0f, bar_));
}

}  // namespace tarvolin
