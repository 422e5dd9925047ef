// The base of everything that holds the modal lock: dialogs, pop-ups, the keyboard and the
// off-screen runner. The lock db.pause is not written by hand: it is up exactly while at least
// one modal object lives, so stacked dialogs need no bookkeeping and a closing one lowers it
// only when no other is still up.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace tarvolin {

class ModalObject : public Object {
 public:
  void on_create() final;
  void on_destroy() final { closed(); }
  // Also when the closing step is skipped (the hub menu's sweep): the lock is never left up.
  void on_removed() final { sync_modal_lock(g_, runtime()); }

  Game& game() const { return g_; }
  // Whether it holds the lock now; a modal object whose answer changes calls sync_modal_lock.
  virtual bool holds_lock() const { return true; }

  // db.pause from the live modal objects of the runtime.
  static void sync_modal_lock(Game& g, const Runtime& rt);

 protected:
  explicit ModalObject(Game& g) : g_(g) {}
  // The subclass's own creation and closing steps; the lock is already up in opened() and
  // comes down (when nothing else holds it) right after closed().
  virtual void opened() {}
  virtual void closed() {}

  // True while the tap that was in progress when this object opened goes on: its release
  // belongs to whatever opened the object, not to the object's own buttons.
  bool part_of_opening_tap() const;

  Game& g_;

 private:
  bool opened_in_tap_ = false;
  uint64_t opening_press_ = 0;
};

}  // namespace tarvolin
