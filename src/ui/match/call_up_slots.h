// The call-up screen's ten slots, right of the squad list: the five starters (PM to C) and the
// five reserves (R1 to R5) of the user's line-up row, each with the short name of the player in
// it. They are all emptied when the screen opens; a tap on a slot empties it again.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class call_up_slots : public Object {
 public:
  static constexpr float kRowHeight = 111;

  explicit call_up_slots(Game& g);

  void on_create() override;
  void update() override;
  void draw(Canvas& c) override;

  // The top of slot 1..10 on the screen, as the list stands now.
  float row_top(int slot) const;
  const DragList& list() const { return list_; }
  std::vector<TextSlot> text_slots() const;

 private:
  Game& g_;
  DragList list_;
};

}  // namespace tarvolin
