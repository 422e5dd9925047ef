// The competitions list: the six championships, League A at the top; a tap opens a
// championship's standings from their top.
#pragma once

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"

namespace tarvolin {

class competitions_list : public HubScreen {
 public:
  static constexpr float kTop = 117, kRowHeight = 160;
  static constexpr int kRows = 6;

  explicit competitions_list(Game& g);
  nav::Screen kind() const override { return nav::Screen::Competitions; }

  // The championship on row k: 5, 4, 3, 2, 1, 0 from the top.
  static int championship_at(int k) { return kRows - 1 - k; }
  float row_top(int k) const { return kTop + list_.offset() + k * kRowHeight; }

  void on_create() override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  Game& g_;
  DragList list_;
};

}  // namespace tarvolin
