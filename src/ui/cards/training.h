// The training planner: the club's weekly hours spread over the fifteen skills, one row each
// with its "-" and "+", within the weekly total; the totals in a panel on top; the
// extra-training bar leads to the club's boosts on sale. The hours live in db.trainin and are
// written at every tap; the planner keeps only its list's scroll.
#pragma once

#include <span>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class training : public HubScreen {
 public:
  static constexpr float kTop = 117;
  static constexpr float kPanelTop = 129, kPanelBottom = 315;
  static constexpr float kBarTop = 327, kBarBottom = 407;
  static constexpr float kListTop = 419;
  static constexpr float kRowHeight = 92;
  static constexpr float kFrameLeft = 374, kFrameWidth = 150;

  // The extra-training bar, acted on at the press; a row's "-" and "+", tested where a tap on
  // the row is released, relative to the row's top.
  enum Area : int { kExtraBar, kMinus, kPlus };

  explicit training(Game& g);
  nav::Screen kind() const override { return nav::Screen::Training; }

  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();
  // A row's "-" and "+", relative to its top.
  static std::span<const TapArea> row_areas();
  // What one hour draws of a row's bar: 150 over the weekly total, rounded up.
  static float hour_width(double tot_ore);

 private:
  void tap_row(int row, double x, double y);

  Game& g_;
  DragList list_;
};

TextTable training_texts();

}  // namespace tarvolin
