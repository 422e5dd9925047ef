// The coach ranking: every coach of the world, the user's among them, from the best to the
// worst by overall, level and id, with his overall, level and experience. Every opening rates
// and sorts them all afresh; the list keeps its scroll in db (rk_offset, rk_height) between
// visits. A tap on a row opens that coach's card.
#pragma once

#include <vector>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class coach_ranking : public HubScreen {
 public:
  static constexpr float kTop = 117, kTitleBar = 70, kListTop = kTop + kTitleBar;
  static constexpr float kRowHeight = 92;

  explicit coach_ranking(Game& g);
  nav::Screen kind() const override { return nav::Screen::CoachRanking; }

  // The coach at each rank from the first, as the sort left them.
  const std::vector<int>& ranked() const { return ranked_; }
  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  void on_create() override;
  void on_destroy() override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  Game& g_;
  DragList list_;
  std::vector<int> ranked_;
};

TextTable coach_ranking_texts();

}  // namespace tarvolin
