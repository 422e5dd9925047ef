// The team screen's statistics tab: the club's players in roster order with their season games
// and their minutes, points, rebounds, assists, steals and blocks per game, under a caption row.
// A tap on a row opens the player's card on its STATS tab.
#pragma once

#include <string>

#include "ui/team/player_list_tab.h"

namespace tarvolin {

class stats_team : public PlayerListTab {
 public:
  static constexpr float kCaptionHeight = 56, kListTop = kTop + kCaptionHeight;
  static constexpr float kRowHeight = 78;

  explicit stats_team(Game& g);
  int tab() const override { return nav::kTeamStats; }

  void draw(Canvas& c) override;

 private:
  void draw_figures(Canvas& c, int player, float mid) override;
};

// A season total per game: "-" without a game; a whole number from 0 to 9 as it is; anything
// else rounded to one decimal (7, 7.5, 12.0, 0.3, 10.0).
std::string per_game_text(double total, double games);

TextTable stats_team_texts();

}  // namespace tarvolin
