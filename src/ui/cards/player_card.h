// The player card: one player (db.selected[2]) with a header of his name, favourite star, club
// emblem or injury cross, shirt number, face, flag, role, build, age, condition, overall,
// potential grade and special ability, and three tabs below it (his skills, his season's
// figures per game, his contract and papers) beside MANAGE, the door to the market's dialogs.
// Everything is read from the tables at every frame, so a change made while it is open shows
// at once. Its links and back key follow the hub's navigation.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/cards/card_dialogs.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class player_card : public HubScreen {
 public:
  static constexpr float kTop = 117;
  static constexpr float kFiguresTop = 398, kFiguresHeight = 100;
  static constexpr float kTabTop = 512, kTabBottom = 592;
  static constexpr float kListTop = kTabBottom;
  static constexpr float kSkillRow = 82, kInfoRow = 100;
  static constexpr float kStatsLine = (1280 - kListTop) / 4;

  // The header's controls and the tabs, all acted on at the press.
  enum Area : int { kStar, kEmblem, kFlag, kAbility, kTabSkills, kTabStats, kTabInfo, kTabManage };
  // INFO rows that lead somewhere.
  static constexpr int kClubRow = 0, kStateRow = 1;

  explicit player_card(Game& g);
  nav::Screen kind() const override { return nav::Screen::PlayerCard; }

  // The tab shown: 0 SKILLS, 1 STATS, 2 INFO (nav::kCardSkills...); MANAGE is never one.
  int opz_sel = 0;

  const DragList& list() const { return list_; }
  float row_top(int k, float row_h) const { return kListTop + list_.offset() + k * row_h; }

  void on_back() override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  int player() const;
  bool names_a_player() const;
  float content_height() const;
  void choose_tab(int tab);
  void press_star();
  void press_emblem();
  void press_flag();
  void press_ability();
  void manage();
  void club_row();
  void state_row();
  void draw_header(Canvas& c) const;
  void draw_skills(Canvas& c) const;
  void draw_stats(Canvas& c) const;
  void draw_info(Canvas& c) const;

  Game& g_;
  DragList list_;
};

// What the card writes, for the screen and its tests.
// The potential's grade: "D" for 0 to 10, then one grade every ten up to "A+" for 91 to 100; a
// potential that is no whole number from 0 to 100 as the number itself.
std::string potential_grade(double potential);
// A figure of the STATS page: one decimal place, but a whole number from 0 to 9 without any.
std::string stat_figure_text(double v);
struct StatFigure {
  std::string label, value, under;
};
// The eleven figures in their order: games, minutes, points, rebounds, assists, steals, blocks,
// turnovers, two-point, three-point and free-throw shooting.
std::array<StatFigure, 11> stat_figures(const Db& db, int player);
struct InfoRow {
  std::string caption, value;
};
// The ten INFO rows; the tenth has no caption and shows a loan, when there is one.
std::array<InfoRow, 10> info_rows(const Db& db, int player);
// The salary and the contract's length in years and days.
std::string salary_line(const Db& db, int player);
// The header's texts.
std::string card_name_line(const Db& db, int player);
std::string role_name(double role, double language);
// The messages of the header's presses; empty where the press opens none.
std::string injury_message(const Db& db, int player);
std::string nationality_message(const Db& db, int player);
std::string ability_message(double ability, double language);
std::string_view pending_offer_message(double language);
// MANAGE for a player: the dialog of his club's kind, after the advert the card shows first, or
// the pending-offer message for someone else's player already offered for; nothing while a
// dialog of that kind is up. The dialogs come from `dialogs`.
void open_manage(Runtime& rt, Game& g, int player, CardDialogs& dialogs);

TextTable player_card_texts();

}  // namespace tarvolin
