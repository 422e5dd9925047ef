/*
 * Keeps one tab object standing below the club's band and changes it on creation, on the tab timer
 * and on a tap. opz_sel is the tab underlined and can differ for a while from the one standing:
 * creation puts up the roster, and the timer later brings the tab opz_sel names. All changes go
 * through show, which recognises the standing tab by its tab() number. The tabs are objects of
 * their own, so on_destroy has to remove them along with the card.
 */
#include "ui/team/team_card.h"

#include <algorithm>

#include "ui/art/badges.h"
#include "ui/kit/style.h"
#include "ui/kit/tab_bar.h"
#include "ui/kit/text_slot.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/stats_team.h"
#include "ui/team/view_team.h"

namespace tarvolin {

namespace {

constexpr Text3 kTabLabels[] = {{"TEAM", "TEAM", "TEAM"},
                                {"INFO", "INFO", "INFO"},
                                {"FINANCE", "FINANZE", "FINANZAS"},
                                {"STATS", "STATS", "STATS"}};

// The bar runs from 213 to 287, ending exactly where a tab's contents begin. Each area's id
// doubles as the tab number given to show and stored in opz_sel.
constexpr float kBarTop = team_card::kTabBarTop, kBarBottom = TeamTab::kTop;
// clang-format off
constexpr TapArea kAreas[] = {
    {team_card::kTabRoster, 0, kBarTop, 180, kBarBottom, When::Press, Edge::Strict, false, &kTabLabels[0]},
    {team_card::kTabInfo, 180, kBarTop, 360, kBarBottom, When::Press, Edge::Strict, false, &kTabLabels[1]},
    {team_card::kTabFinance, 360, kBarTop, 540, kBarBottom, When::Press, Edge::Strict, false, &kTabLabels[2]},
    {team_card::kTabStats, 540, kBarTop, 720, kBarBottom, When::Press, Edge::Strict, false, &kTabLabels[3]},
};
// clang-format on

constexpr Color kBandTop{232, 236, 242, 255};
constexpr Color kBandBottom{204, 210, 220, 255};

}  // namespace

TextTable team_card_texts() { return {"team_card", kTabLabels}; }

std::span<const TapArea> team_card::areas() { return kAreas; }

// Nearer than its tab, so the band and the bar stand over a tab's list as it scrolls.
team_card::team_card(Game& g) : g_(g) { set_depth(kDepthScreen - 1); }

void team_card::on_create() {
  // A saved number outside the four tabs is pulled to the nearest one, so 7 underlines the last
  // tab.
  opz_sel = std::clamp(to_int(g_.db.tm_opz_sel), 0, 3);
  // The roster first, whatever tab is underlined: the others come with the timer or a tap.
  if (runtime().find<view_team>() == nullptr) show(kTabRoster);
}

void team_card::on_destroy() { Delete_Team_Sons(runtime()); }

// Has to follow on_create, which sets opz_sel from the saved number and would overwrite an earlier
// choice.
void team_card::open_on(int tab) {
  opz_sel = std::clamp(tab, 0, 3);
  set_timer(kTabTimer, 1);
}

TeamTab* team_card::shown() const { return runtime().find<TeamTab>(); }

void team_card::show(int tab) {
  const TeamTab* now = shown();
  // A request for the standing tab changes nothing, so its scroll position and its gathered
  // players are kept.
  if (now != nullptr && now->tab() == tab) return;
  Delete_Team_Sons(runtime());
  switch (tab) {
    case kTabRoster:
      runtime().create<view_team>(g_);
      break;
    case kTabInfo:
      runtime().create<info_team>(g_);
      break;
    case kTabFinance:
      runtime().create<finance_team>(g_);
      break;
    case kTabStats:
      runtime().create<stats_team>(g_);
      break;
  }
}

void team_card::on_timer(int k) {
  // Under a dialog the roster stays.
  if (k == kTabTimer && g_.db.pause == 0) show(opz_sel);
}

bool team_card::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  // Set even when the tapped tab already stands. If the timer is still due to bring another tab, a
  // tap on the roster puts opz_sel back to 0, and the timer then finds nothing to change.
  opz_sel = a->id;
  const TeamTab* now = shown();
  if (now == nullptr || now->tab() != a->id) {
    show(a->id);
    if (a->id == kTabRoster)
      write_back(g_, nav::navigate(nav_state(g_), nav::Control::RosterTabChosen));
  }
  return true;
}

void team_card::on_back() {
  // Only while no dialog is up, and only when the screen it leads to is not on show yet.
  if (g_.db.pause != 0) return;
  // The step is only worked out here and takes effect in follow_step, so the return below drops
  // it.
  const nav::Step step = nav::navigate(nav_state(g_), nav::Control::BackOnTeam);
  if (step.go.to == nav::Screen::None || showing(runtime(), step.go.to)) return;
  follow_step(runtime(), g_, step, this);
}

void team_card::draw(Canvas& c) {
  const Db& db = g_.db;
  const double club = db.selected[1];
  c.vertical_gradient(0, kTop, kViewWidth, kBandHeight, kBandTop, kBandBottom);
  const float emblem = 72;
  art::draw_badge(c, db, club, 20, kTop + (kBandHeight - emblem) / 2, emblem);
  // The text starts 20 past the emblem's right edge (20 + 72 + 20) and keeps 20 free at the right.
  const float left = 112, width = kViewWidth - left - 20;
  const std::string name = db.name_from_team(club);
  const TextStyle name_style{.size = 34, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  c.draw_text(left, kTop + 34, name, fitted(c, name, name_style, width, 20));
  std::string league = "(";
  league.append(league_of(db, club)).append(")");
  const TextStyle league_style{.size = 24, .color = kRowSubtle, .valign = VAlign::Middle};
  c.draw_text(left, kTop + 72, league, fitted(c, league, league_style, width, 16));
  draw_tab_bar(c, kAreas, opz_sel, db.language);
}

}  // namespace tarvolin
