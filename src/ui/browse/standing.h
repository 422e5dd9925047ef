// The standings of one championship (db.selected[0]), place by place, with points, wins,
// losses and point difference, bands for the places that lead to promotion, playoff, playout
// and relegation, and the user's club picked out; a tap opens a club. They keep their scroll
// in db (cl_offset, cl_height) between visits.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/texts.h"

namespace tarvolin {

enum class Zone : uint8_t { Promotion, Playoff, None, Playout, Relegation };
// The band of a place in a championship, by the season-end rules.
Zone zone_of(int championship, int place);

class standing : public HubScreen {
 public:
  static constexpr float kTop = 117, kTitleBar = 70, kListTop = kTop + kTitleBar;
  static constexpr float kRowHeight = 84;

  explicit standing(Game& g);
  nav::Screen kind() const override { return nav::Screen::Standings; }

  int championship = -1;
  int clubs = 0;
  std::string name;
  // The club at each place, 1 to the number of clubs; -1 where none.
  std::array<int, 17> club_at{};

  const DragList& list() const { return list_; }
  float row_top(int place) const { return kListTop + list_.offset() + (place - 1) * kRowHeight; }

  void on_create() override;
  void on_destroy() override;
  void on_back() override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  Game& g_;
  DragList list_;
};

TextTable standing_texts();

}  // namespace tarvolin
