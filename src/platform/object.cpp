/*
 * Counts an object's alarms down by one per run_timers() call, and hands input and destruction on
 * to the runtime.
 */
#include "platform/object.h"

#include "platform/runtime.h"

namespace tarvolin {

void Object::set_timer(int k, int frames) {
  if (k < 0 || k >= kTimerCount) return;
  if (frames <= 0) {
    cancel_timer(k);
    return;
  }
  timers_[k] = frames;
  fresh_ |= static_cast<uint16_t>(1u << k);
}

void Object::cancel_timer(int k) {
  if (k < 0 || k >= kTimerCount) return;
  timers_[k] = -1;
}

int Object::timer_left(int k) const {
  if (k < 0 || k >= kTimerCount) return -1;
  return timers_[k];
}

Input& Object::input() const { return runtime_->input(); }

void Object::destroy(Closing closing) { runtime_->destroy(this, closing); }

void Object::run_timers() {
  for (int k = 0; k < kTimerCount && alive_; ++k) {
    // The fresh bit keeps an alarm armed during this pass, even by a lower-numbered handler, from
    // losing a frame at once.
    if (timers_[k] <= 0 || (fresh_ & (1u << k))) continue;
    if (--timers_[k] == 0) {
      // Disarmed before the handler runs, so a set_timer(k, n) inside on_timer stays in force
      // instead of being overwritten by -1.
      timers_[k] = -1;
      on_timer(k);
    }
  }
}

}  // namespace tarvolin
