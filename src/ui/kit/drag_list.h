// The one drag-and-glide scheme of every list screen: the list follows the finger while it is
// down, then glides with its speed times 0.85 a frame; a press and release less than 10 units
// apart vertically is a tap on the row under the release. The offset (never above 0) is held so
// the list never leaves its area, and a scroll bar, an 8-unit strip, shows with an opacity of 5
// while dragging that falls by 0.05 a frame (drawn capped at 1: fully visible for 80 frames
// after the finger lifts, fading over the next 20).
#pragma once

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/view.h"

namespace tarvolin {

class DragList {
 public:
  static constexpr float kGlide = 0.85f;
  static constexpr float kTapSlack = 10;
  static constexpr float kBarWidth = 8;
  static constexpr float kBarOpacity = 5;
  static constexpr float kBarFade = 0.05f;

  // The list's area: the rows show between top and bottom; a drag starts on a press in it
  // between drag_left and drag_right.
  struct Area {
    float top = 0, bottom = kViewHeight;
    float drag_left = 0, drag_right = kViewWidth;
  };
  explicit DragList(Area a) : area_(a) {}

  // The rows' whole height, as laid out this frame.
  void set_content_height(float h);
  float content_height() const { return content_; }
  // Once per frame, from update(). A press starts a drag only while `unlocked`.
  void step(const Input& in, bool unlocked);

  // The row (of height row_h, from the list's top) under the release that ended a tap this
  // frame, or -1.
  int tapped_row(float row_h) const;
  // The row under the finger while a press on the list is held and not dragged, or -1.
  int held_row(float row_h) const;

  float offset() const { return offset_; }
  float speed() const { return speed_; }
  float bar_opacity() const { return bar_; }
  // Kept views (the standings, the search) put their offset back here, and a list filtered
  // anew goes back to its top: held in range, and still (a glide in progress stops).
  void set_offset(float o);
  // The bar at x: its top and length as drawn.
  void bar_span(float* top, float* length) const;
  void draw_bar(Canvas& c, float x) const;

 private:
  float space() const { return area_.bottom - area_.top; }
  void clamp();
  int row_at(float y, float row_h) const;

  Area area_;
  float content_ = 0;
  float offset_ = 0, speed_ = 0, bar_ = 0;
  bool dragging_ = false;
  float last_y_ = 0, press_y_ = 0;
  float tap_y_ = 0;
  bool tapped_ = false;
  bool moved_ = false;  // the finger has gone 10 units or more from its press
  float held_y_ = 0;
};

}  // namespace tarvolin
