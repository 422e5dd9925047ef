// The championship choice of a new career: the six championships from League A at the top down to
// First Division Gr.A, named in the language of the moment. A press on one, while nothing holds
// the lock, stores it in selected[0] and opens the club choice. There is no way back from here.
#pragma once

#include <span>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class choose_champ_menu : public Object {
 public:
  explicit choose_champ_menu(Game& g) : g_(g) {}

  bool on_press(double x, double y) override;
  void draw(Canvas& c) override;

  std::vector<TextSlot> text_slots() const;
  // One row per championship, its id the row's id.
  static std::span<const TapArea> areas();

 private:
  Game& g_;
};

TextTable choose_champ_texts();

}  // namespace tarvolin
