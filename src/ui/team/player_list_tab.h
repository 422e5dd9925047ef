// What the roster, statistics and finance tabs share: the club's players gathered in roster
// order when the tab is made, the list that scrolls them, and a tap on a row that opens the
// player's card by the tab's own control. The statistics and finance tabs also share their look:
// rows of a name and figures in columns, under a caption bar.
#pragma once

#include <span>
#include <vector>

#include "ui/kit/drag_list.h"
#include "ui/kit/texts.h"
#include "ui/team/team_tab.h"

namespace tarvolin {

class PlayerListTab : public TeamTab {
 public:
  const std::vector<int>& players() const { return players_; }
  const DragList& list() const { return list_; }
  float row_top(int k) const { return list_top_ + list_.offset() + k * row_height_; }
  // Whether row k is drawn and takes taps: always on the roster; on the statistics and finance
  // tabs only while its player still belongs to the club.
  bool row_shown(int k) const;

  void on_create() override;
  void update() override;

 protected:
  PlayerListTab(Game& g, float list_top, float row_height, nav::Control on_tap, bool members_only);

  // The columns' rows: the backdrop, each shown row's plate and name, its figures by
  // draw_figures, and the scroll bar.
  void draw_rows(Canvas& c);
  virtual void draw_figures(Canvas&, int /*player*/, float /*mid*/) {}
  // A caption bar: the first caption at the names' place, the others centred on xs.
  void draw_captions(Canvas& c, float top, float height, std::span<const Text3> captions,
                     std::span<const float> xs) const;

  static constexpr float kNameLeft = 26;

  Game& g_;
  DragList list_;
  float name_right_ = 214;  // where a row's name must end

 private:
  std::vector<int> players_;
  float list_top_, row_height_;
  nav::Control on_tap_;
  bool members_only_;
};

}  // namespace tarvolin
