// The team screen's finance tab: the club's monthly salary cap, wage bill and the headroom left
// under the cap, then each player's salary commitments over the next four years. A tap on a
// player opens his card on its INFO tab; on the user's own club a "+" leads to the club boosts.
#pragma once

#include <array>
#include <span>

#include "ui/kit/tap_table.h"
#include "ui/team/player_list_tab.h"

namespace tarvolin {

class finance_team : public PlayerListTab {
 public:
  static constexpr float kLineHeight = 46, kLinesTop = kTop + 10;
  static constexpr float kCaptionTop = kLinesTop + 3 * kLineHeight + 8, kCaptionHeight = 48;
  static constexpr float kListTop = kCaptionTop + kCaptionHeight;
  static constexpr float kRowHeight = 74;

  enum Area : int { kPlus };

  explicit finance_team(Game& g);
  int tab() const override { return nav::kTeamFinance; }

  // The "+" stands on the user's own club only.
  bool plus_shown() const;

  bool on_press(double x, double y) override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void draw_figures(Canvas& c, int player, float mid) override;
};

// The monthly headroom under the cap: cap less wage bill, never below 0.
double salary_headroom(double cap, double wages);
// What a player's contract commits the club to in each of the next four years: twelve monthly
// salaries in the first, and in year k when the days left make at least k years (to the nearest
// whole year).
std::array<double, 4> contract_years(double salary, double days_left);

TextTable finance_team_texts();

}  // namespace tarvolin
