// A screen object of the runtime: a dialog, a screen, a card, a timer holder.
//
// Life: the runtime constructs it, hands it its runtime and runs on_create() at once, inside
// Runtime::create(), so the creator can set fields right after and before the object's first
// frame. From the next frame on it takes part in every pass. destroy() runs on_destroy() at
// once (unless skipped) and the object then takes part in nothing more; its memory is freed
// at the end of the frame, so pointers held during the frame stay valid.
//
// Timers: kTimerCount numbered alarms counted in frames. set_timer(k, n) arms alarm k so that
// on_timer(k) runs in the timer pass of the n-th frame from now (n = 1: the next frame),
// replacing any count it had. An alarm armed during a timer pass (its own handler re-arming it,
// or another object's handler) is not counted down in that pass. An alarm fires once; re-arm
// it in on_timer to repeat. Within one object, alarms fire in order of their number.
//
// Depth: lower is nearer the viewer. Nearer objects are drawn later and are offered taps
// first; among equal depths the later created one counts as nearer.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input.h"

namespace tarvolin {

class Canvas;
class Runtime;

inline constexpr int kTimerCount = 12;

// Whether destroying an object runs its closing step.
enum class Closing { Run, Skip };

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Creation step: runs inside Runtime::create(); runtime() is usable here, not in the
  // constructor.
  virtual void on_create() {}
  // Once per frame, after the timers and the taps and keys.
  virtual void update() {}
  // Once per frame when the runtime draws, farthest object first.
  virtual void draw(Canvas&) {}
  // Pointer pressed or released this frame, at (x, y) in view units; offered nearest object
  // first. Return true to consume: no other object sees that press or release, and polling
  // Input::pressed() / released() reads false for the rest of the frame.
  virtual bool on_press(double /*x*/, double /*y*/) { return false; }
  virtual bool on_release(double /*x*/, double /*y*/) { return false; }
  // Every frame in which the key is held, to every object.
  virtual void on_key_held(Key) {}
  // The device's back key went down this frame; offered to every object.
  virtual void on_back() {}
  // The window's close button was pressed this frame; offered to every object in creation
  // order. Return true to keep the program running (the object asks first); when none does,
  // the program quits.
  virtual bool on_close() { return false; }
  virtual void on_timer(int /*k*/) {}
  // Closing step, run by destroy() unless the destroyer skips it.
  virtual void on_destroy() {}
  // Runs at every destroy, after the closing step or in its place when that is skipped: for
  // the bookkeeping that must never be left out (the modal lock). The object is no longer
  // alive here, so it counts itself out.
  virtual void on_removed() {}

  void set_timer(int k, int frames);  // frames <= 0 cancels; k outside 0..11 is ignored
  void cancel_timer(int k);
  int timer_left(int k) const;  // frames left, or -1 when the alarm is not armed

  int depth() const { return depth_; }
  void set_depth(int d) { depth_ = d; }
  // A persistent object survives room changes.
  bool persistent() const { return persistent_; }
  void set_persistent(bool p) { persistent_ = p; }

  bool alive() const { return alive_; }
  Runtime& runtime() const { return *runtime_; }
  Input& input() const;
  void destroy(Closing closing = Closing::Run);

 private:
  friend class Runtime;
  void run_timers();

  Runtime* runtime_ = nullptr;
  uint64_t serial_ = 0;       // creation order
  uint64_t active_from_ = 0;  // first frame in which the object takes part in the passes
  bool alive_ = true;
  bool persistent_ = false;
  int depth_ = 0;
  std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  uint16_t fresh_ = 0;  // bit k: alarm k was armed after the start of the current timer pass
};

}  // namespace tarvolin
