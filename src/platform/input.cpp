#include "platform/input.h"

#include <cmath>

namespace tarvolin {

double Input::touch_x(int i) const {
  if (i == 0) return x_;
  if (i < 0 || i > static_cast<int>(touches_.size())) return kNowhere;
  const Touch& t = touches_[i - 1];
  return t.down ? t.x : kNowhere;
}

double Input::touch_y(int i) const {
  if (i == 0) return y_;
  if (i < 0 || i > static_cast<int>(touches_.size())) return kNowhere;
  const Touch& t = touches_[i - 1];
  return t.down ? t.y : kNowhere;
}

void Input::feed_move(double x, double y) {
  x_ = x;
  y_ = y;
}

void Input::feed_press(double x, double y) {
  feed_move(x, y);
  down_ = true;
  press_pending_ = true;
}

void Input::feed_release(double x, double y) {
  feed_move(x, y);
  down_ = false;
  release_pending_ = true;
}

void Input::feed_key_down(Key k) {
  if (k >= Key::Count) return;
  if (!keys_down_[index(k)]) keys_went_down_[index(k)] = true;
  keys_down_[index(k)] = true;
}

void Input::feed_key_up(Key k) {
  if (k >= Key::Count) return;
  keys_down_[index(k)] = false;
}

void Input::feed_key_repeat(Key k) {
  if (k >= Key::Count || !keys_down_[index(k)]) return;
  keys_went_down_[index(k)] = true;
}

void Input::feed_text(std::string_view text) { text_pending_.append(text); }

void Input::feed_touch(int i, double x, double y) {
  if (i < 1 || i > 16) return;  // more fingers than a hand has are ignored
  if (static_cast<int>(touches_.size()) < i) touches_.resize(i);
  touches_[i - 1] = Touch{true, x, y};
}

void Input::feed_touch_up(int i) {
  if (i < 1 || i > static_cast<int>(touches_.size())) return;
  touches_[i - 1].down = false;
}

void Input::latch() {
  ++frames_;
  pressed_ = press_pending_;
  double_pressed_ = false;
  if (pressed_) {
    ++press_count_;
    double_pressed_ = tap_frame_ != 0 && frames_ - tap_frame_ <= kDoubleTapFrames &&
                      std::fabs(x_ - tap_x_) <= kDoubleTapSlack &&
                      std::fabs(y_ - tap_y_) <= kDoubleTapSlack;
    tap_frame_ = double_pressed_ ? 0 : frames_;
    tap_x_ = x_;
    tap_y_ = y_;
  }
  released_ = release_pending_;
  // A press and a release within one frame still show as both edges; the hold then reads the
  // device as it is now.
  held_ = down_;
  press_pending_ = release_pending_ = false;
  press_consumed_ = release_consumed_ = hold_consumed_ = false;
  for (int k = 0; k < kKeyCount; ++k) {
    // A key tapped between two frames still counts as held for one frame, so its handler runs.
    keys_held_[k] = keys_down_[k] || keys_went_down_[k];
    keys_pressed_[k] = keys_went_down_[k];
    keys_went_down_[k] = false;
  }
  typed_.swap(text_pending_);
  text_pending_.clear();
  close_pressed_ = close_pending_;
  close_pending_ = false;
}

}  // namespace tarvolin
