// The call-up screen's squad list and its banner. The list holds every player of the user's club
// by role (playmakers first), in id order within a role, built once when the screen opens; a tap
// on an available player who is not yet called up puts him into the first empty slot. The
// banner shows the date of the next match and the opponent, and its right third is GO TO MATCH,
// which opens the live match once the five starting slots are filled. When the screen opens the
// list asks whether the user will play the match or simulate it.
#pragma once

#include <span>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class call_up_list : public Object {
 public:
  static constexpr float kBannerHeight = 170;
  static constexpr float kRowHeight = 104;
  static constexpr float kWidth = 470;  // the slots stand to its right

  enum Area : int { kGoToMatch = 1 };
  static std::span<const TapArea> areas();

  explicit call_up_list(Game& g);

  void on_create() override;
  void update() override;
  bool on_release(double x, double y) override;
  void draw(Canvas& c) override;

  // The squad in display order: ids and roles, estrattii of them.
  int estrattii = 0;
  std::vector<double> estraz, ruole;
  // The fixture's home and away clubs.
  double ho = 999, aw = 999;

  // The top of row k (from 0) on the screen, as the list stands now.
  float row_top(int k) const { return kBannerHeight + list_.offset() + kRowHeight * k; }
  const DragList& list() const { return list_; }
  std::vector<TextSlot> text_slots() const;

 private:
  Game& g_;
  DragList list_;
};

TextTable call_up_texts();

}  // namespace tarvolin
