// What the player does with the device, as the runtime sees it in one frame.
//
// Events (real ones from SDL, or injected by tests) accumulate between frames; at the start of
// each frame the runtime latches them, so every handler of that frame sees the same picture.
// Pointer 0 is the mouse, which is also the first touch; further touches are indices 1 and up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

enum class Key : uint8_t {
  Back,  // Escape on a desktop, the device's back key on a phone
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  Backspace,  // a real keyboard's, beside the on-screen keyboard's own keys
  Enter,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Where a touch point is when it is not down: far outside any control.
inline constexpr double kNowhere = -1.0e6;

class Input {
 public:
  // Pointer position in view units (kept after the pointer lifts, as a mouse would).
  double x() const { return x_; }
  double y() const { return y_; }

  // Edges and state of the pointer in this frame. A consumed press or release reads false for
  // every later reader of this frame; consume() also hides the hold for the rest of the frame.
  bool pressed() const { return pressed_ && !press_consumed_; }
  bool released() const { return released_ && !release_consumed_; }
  bool held() const { return held_ && !hold_consumed_; }
  // The device's double tap: a press that comes at most kDoubleTapFrames frames after the
  // previous press and within kDoubleTapSlack units of it each way is also a secondary press.
  // The press after a double tap starts afresh (three quick taps are one double tap).
  static constexpr int kDoubleTapFrames = 18;
  static constexpr double kDoubleTapSlack = 100;
  bool double_pressed() const { return double_pressed_ && !press_consumed_; }
  void consume() { press_consumed_ = release_consumed_ = hold_consumed_ = true; }

  // The pointer's state in this frame whoever consumed what, and how many presses have been
  // latched so far: together they tell which tap is in progress (a dialog opened during a tap
  // leaves the rest of that tap alone).
  bool pointer_down() const { return held_; }
  uint64_t press_count() const { return press_count_; }
  void consume_press() { press_consumed_ = true; }
  void consume_release() { release_consumed_ = true; }

  // Position of touch point i. Index 0 is the pointer, with its last position; a further touch
  // that is not down (or an index never seen) reads kNowhere.
  double touch_x(int i) const;
  double touch_y(int i) const;

  bool key_held(Key k) const { return keys_held_[index(k)]; }
  // Went down this frame, or was repeated by the system while held.
  bool key_pressed(Key k) const { return keys_pressed_[index(k)]; }
  // The text a real keyboard typed since the last frame, UTF-8, as the system composed it.
  const std::string& typed() const { return typed_; }
  // The window's close button was pressed since the last frame.
  bool close_pressed() const { return close_pressed_; }

  // Feeding, between frames: the runtime's SDL pump and the tests call these.
  void feed_move(double x, double y);
  void feed_press(double x, double y);
  void feed_release(double x, double y);
  void feed_key_down(Key k);
  void feed_key_up(Key k);
  // The system repeating a held key: one more press of it.
  void feed_key_repeat(Key k);
  void feed_text(std::string_view text);
  void feed_close() { close_pending_ = true; }
  // Touch points beyond the first; index 0 is always the pointer.
  void feed_touch(int i, double x, double y);
  void feed_touch_up(int i);

  // Start of a frame: what was fed since the last frame becomes this frame's picture.
  void latch();

 private:
  static int index(Key k) { return static_cast<int>(k); }

  double x_ = kNowhere, y_ = kNowhere;
  bool down_ = false;  // the device's state right now
  bool press_pending_ = false, release_pending_ = false;
  bool pressed_ = false, released_ = false, held_ = false;
  bool double_pressed_ = false;
  uint64_t frames_ = 0;  // frames latched so far
  // The press that a next one would make a double tap of: its frame (0 for none) and place.
  uint64_t tap_frame_ = 0;
  double tap_x_ = kNowhere, tap_y_ = kNowhere;
  bool press_consumed_ = false, release_consumed_ = false, hold_consumed_ = false;
  uint64_t press_count_ = 0;

  std::array<bool, kKeyCount> keys_down_{};
  std::array<bool, kKeyCount> keys_went_down_{};
  std::array<bool, kKeyCount> keys_held_{};
  std::array<bool, kKeyCount> keys_pressed_{};
  std::string text_pending_, typed_;  // swapped at each latch, so typing allocates little
  bool close_pending_ = false, close_pressed_ = false;

  struct Touch {
    bool down = false;
    double x = kNowhere, y = kNowhere;
  };
  std::vector<Touch> touches_;  // index i - 1 holds touch point i
};

}  // namespace tarvolin
