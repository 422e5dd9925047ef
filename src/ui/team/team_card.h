// The team screen: one club (db.selected[1]) under a band with its name and league, a bar of
// four tabs, and below it exactly one tab object at a time (roster, info, finance, stats). It
// remembers in db.tm_opz_sel which tab a player card's back key brings back, and its back key
// returns to where it was reached from, as db.pag_situa tells.
#pragma once

#include <span>

#include "ui/hub/hub_screens.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"
#include "ui/team/team_tab.h"

namespace tarvolin {

class team_card : public HubScreen {
 public:
  static constexpr int kTabTimer = 0;
  static constexpr float kTop = 117, kBandHeight = 96, kTabBarTop = kTop + kBandHeight;
  static constexpr float kTabBarHeight = TeamTab::kTop - kTabBarTop;

  // The tabs' areas, numbered as tm_opz_sel numbers them.
  enum Area : int { kTabRoster = nav::kTeamRoster, kTabInfo, kTabFinance, kTabStats };

  explicit team_card(Game& g);
  nav::Screen kind() const override { return nav::Screen::TeamCard; }

  // The tab underlined; the shown tab follows it when the tab timer fires or a tab is tapped.
  int opz_sel = kTabRoster;
  // An opener's way to another tab than the roster: opz_sel, and the tab timer for the next
  // frame.
  void open_on(int tab);
  // The tab object standing, or null.
  TeamTab* shown() const;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int k) override;
  bool on_press(double x, double y) override;
  void on_back() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  // Makes the tab stand, in place of the one standing, unless it stands already.
  void show(int tab);

  Game& g_;
};

TextTable team_card_texts();

}  // namespace tarvolin
