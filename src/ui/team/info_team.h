// The team screen's information tab: the club in db.selected[1] as its board sees it, in eleven
// lines read afresh every frame (league place, president, coach, sponsor, reputation, season
// goal, the board's confidence and the club's money). The league line opens the standings and
// the coach line the coach card; on the user's own club three "+" lead to the club boosts.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"
#include "ui/team/team_tab.h"

namespace tarvolin {

class info_team : public TeamTab {
 public:
  static constexpr int kLines = 11;
  static constexpr float kLineHeight = 88;
  // Lines by number from 0: the two links, and the three that carry a "+".
  static constexpr int kLeagueLine = 0, kCoachLine = 2;
  static constexpr int kBudgetLine = 7, kFinancesLine = 8, kCapLine = 9;

  // The "+" of lines 8, 9 and 10, placed from the list's top as it scrolls.
  enum Area : int { kPlusBudget, kPlusFinances, kPlusCap };

  explicit info_team(Game& g);
  int tab() const override { return nav::kTeamInfo; }

  const DragList& list() const { return list_; }
  float line_top(int k) const { return kTop + list_.offset() + k * kLineHeight; }
  // The "+" stand on the user's own club only.
  bool plus_shown() const;

  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  Game& g_;
  DragList list_;
};

// The values of the eleven lines for a club, in the language.
std::array<std::string, info_team::kLines> info_values(const Db& db, double club, double language);
// The words of the reputation (fame 0 to 20), the season goal (0 to 5) and the board's
// confidence (0 to 10, the warning value 1.99 as 1); empty for any other value.
std::string_view fame_word(double fame, double language);
std::string_view objective_word(double goal, double language);
std::string_view confidence_word(double confidence, double language);

TextTable info_team_texts();

}  // namespace tarvolin
