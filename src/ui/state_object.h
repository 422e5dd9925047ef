// The state object's presence in the runtime: a persistent object that holds
// the daily-tick timer, the language relabel timer, the debug keys and the question the
// window's close button may ask.
#pragma once

#include "core/game.h"
#include "platform/object.h"

namespace tarvolin {

class StateObject : public Object {
 public:
  static constexpr int kDailyTickTimer = 4;
  static constexpr int kRelabelTimer = 1;

  explicit StateObject(Game& g) : g_(g) {}
  void on_create() override;
  void on_timer(int k) override;
  void on_key_held(Key k) override;
  // The window's close button asks first while the career has unsaved progress.
  bool on_close() override;
  void update() override;

  // Screens arm these for one frame.
  void arm_daily_tick() { set_timer(kDailyTickTimer, 1); }
  void arm_relabel() { set_timer(kRelabelTimer, 1); }

 private:
  Game& g_;
};

}  // namespace tarvolin
