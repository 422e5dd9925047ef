// The favourite players: up to 50 players of any club, in the order they were added; a row's
// remove box takes one off, the bar clears the list, a tap on a row opens his card.
#pragma once

#include <span>
#include <vector>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class favourites_list : public HubScreen {
 public:
  static constexpr int kRefreshTimer = 0;
  static constexpr float kTop = 117, kTitleHeight = 100, kBarHeight = 74;
  static constexpr float kBarTop = kTop + kTitleHeight;
  static constexpr float kListTop = kBarTop + kBarHeight;
  static constexpr float kRowHeight = 110;
  static constexpr float kRemoveLeft = 622;

  enum Area : int { kClearBar };

  explicit favourites_list(Game& g);
  nav::Screen kind() const override { return nav::Screen::Favourites; }

  // The screen's copy of the list, taken at its opening and after a removal.
  const std::vector<int>& shown() const { return shown_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  void on_create() override;
  void on_timer(int k) override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void take_copy();
  int row_under(double y) const;

  Game& g_;
  DragList list_;
  std::vector<int> shown_;
};

TextTable favourites_list_texts();

}  // namespace tarvolin
