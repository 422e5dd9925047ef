// The team screen's roster tab: every player of the club in db.selected[1], by role, one row
// each with his emblem (or an injury cross), shirt number, name, role, overall, condition and
// age. The list is gathered when the tab is made; a tap on a row opens the player's card.
#pragma once

#include "ui/team/player_list_tab.h"

namespace tarvolin {

class view_team : public PlayerListTab {
 public:
  static constexpr float kRowHeight = 110;

  explicit view_team(Game& g);
  int tab() const override { return nav::kTeamRoster; }

  const std::vector<int>& roster() const { return players(); }

  void draw(Canvas& c) override;
};

}  // namespace tarvolin
