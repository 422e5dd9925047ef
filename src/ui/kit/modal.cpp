/*
 * Records the tap in progress when a modal object is created, and works the lock out afresh from
 * the live objects instead of counting them.
 */
#include "ui/kit/modal.h"

namespace tarvolin {

void ModalObject::on_create() {
  opened_in_tap_ = input().pointer_down();
  opening_press_ = input().press_count();
  sync_modal_lock(g_, runtime());
  opened();
}

void ModalObject::sync_modal_lock(Game& g, const Runtime& rt) {
  bool held = false;
  for (const ModalObject* m : rt.find_all<ModalObject>()) held = held || m->holds_lock();
  g.db.pause = held ? 1 : 0;
}

bool ModalObject::part_of_opening_tap() const {
  // A new press changes the count, so the guard ends with the opening tap.
  return opened_in_tap_ && input().press_count() == opening_press_;
}

}  // namespace tarvolin
