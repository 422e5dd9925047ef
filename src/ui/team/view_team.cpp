#include "ui/team/view_team.h"

#include "ui/browse/browse_look.h"

namespace tarvolin {

// The codes of a card reached from here: 27 to 25, 28 to 30, 33 to 34, the rest kept.
view_team::view_team(Game& g)
    : PlayerListTab(g, kTop, kRowHeight, nav::Control::RosterPlayer, false) {}

void view_team::draw(Canvas& c) {
  draw_backdrop(c, kTop, kViewHeight);
  const int held = g_.db.pause == 0 ? list_.held_row(kRowHeight) : -1;
  for (int k = 0; k < static_cast<int>(roster().size()); ++k) {
    const float y = row_top(k);
    if (y + kRowHeight < kTop || y > kViewHeight) continue;
    draw_player_row(c, g_, roster()[k], y, kRowHeight, kViewWidth - 22, k, k == held);
  }
  list_.draw_bar(c, kViewWidth - 12);
}

}  // namespace tarvolin
