// The coach card: one coach (db.selected[13]) with his name, face, wage, overall, level and
// experience, a band with his club that opens its team screen, and his five skills with bars;
// the user's own coach has a "+" on each skill, the way to buying skill points. Its back key
// acts one frame after it is pressed, by the hub's navigation.
#pragma once

#include <span>
#include <string>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class coach_card : public HubScreen {
 public:
  static constexpr int kBackTimer = 0;
  static constexpr float kTop = 117;
  static constexpr float kBandTop = 402, kBandBottom = 474;
  static constexpr float kTitleBottom = 540;
  static constexpr float kListTop = kTitleBottom;
  static constexpr float kRowHeight = 124;

  // The club band, acted on at the press; the "+" of a skill row, relative to the row's top.
  enum Area : int { kTeamBand, kPlus };

  explicit coach_card(Game& g);
  nav::Screen kind() const override { return nav::Screen::CoachCard; }

  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }
  // The user's own coach: the "+" rows.
  bool own_coach() const;

  void on_back() override;
  void on_timer(int k) override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();
  // The row's areas, relative to its top: the "+".
  static std::span<const TapArea> row_areas();

 private:
  int coach() const;
  bool names_a_coach() const;
  void team_band();
  void draw_header(Canvas& c) const;

  Game& g_;
  DragList list_;
};

// The four figures of the header in their order: wage, overall, level, experience.
struct CoachFigure {
  std::string caption, value;
};
std::array<CoachFigure, 4> coach_figures(const Db& db, int coach);
// "TEAM: " and his club's name, or "-" for a coach without one.
std::string coach_team_line(const Db& db, int coach);

TextTable coach_card_texts();

}  // namespace tarvolin
