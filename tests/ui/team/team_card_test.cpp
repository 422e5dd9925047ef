// The team screen: the club and the tab it opens on, the tab bar and the remembered tab, the tab
// timer under a dialog, the back key by code, and the removal of its tabs with it.
#include "ui/team/team_card.h"

#include <gtest/gtest.h>

#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/stats_team.h"
#include "ui/team/view_team.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

constexpr int kOtherClub = 40;

class TeamCardTest : public ::testing::Test {
 protected:
  team_card* team() const { return d.find<team_card>(); }
  // The tab standing, by its number; -1 for none. Fails when more than one stands.
  int tab_shown() const {
    const auto tabs = d.rt.find_all<TeamTab>();
    EXPECT_LE(tabs.size(), 1u);
    return tabs.empty() ? -1 : tabs[0]->tab();
  }
  // A team screen for the club at the code, as an opener makes it.
  void open_team(double club, int code, int tab = nav::kFirstTab) {
    Delete_Menu_Sons(d.rt);
    d.g.db.selected[1] = club;
    d.g.db.pag_situa = code;
    open(d.rt, d.g, {Screen::TeamCard, tab});
    d.frames(1);
  }
  void tap_tab(int tab) { d.tap_area(team_card::areas(), tab); }
  HubDriver d;
};

TEST_F(TeamCardTest, FromTheMenuTheUsersRosterWhoseBackKeyDoesNothing) {
  Db& db = d.g.db;
  db.tm_opz_sel = 3;
  d.choose(2);
  ASSERT_NE(team(), nullptr);
  EXPECT_EQ(db.selected[1], db.squadra_id);
  EXPECT_EQ(db.pag_situa, 0);
  EXPECT_EQ(team()->opz_sel, team_card::kTabRoster) << "the menu sets tm_opz_sel to 0";
  d.frames(2);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
  d.back();
  d.frames(1);
  EXPECT_NE(team(), nullptr);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
}

TEST_F(TeamCardTest, EachTabTapShowsOneTabAndOnlyTeamResetsTheRememberedTab) {
  Db& db = d.g.db;
  open_team(kOtherClub, 3);
  db.tm_opz_sel = 2;
  for (int tab : {team_card::kTabInfo, team_card::kTabFinance, team_card::kTabStats}) {
    tap_tab(tab);
    EXPECT_EQ(team()->opz_sel, tab);
    EXPECT_EQ(tab_shown(), tab);
    EXPECT_EQ(db.tm_opz_sel, 2) << tab;
  }
  // The tab already shown: the same object stays.
  const TeamTab* stats = d.find<stats_team>();
  tap_tab(team_card::kTabStats);
  EXPECT_EQ(d.find<stats_team>(), stats);
  tap_tab(team_card::kTabRoster);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
  EXPECT_EQ(db.tm_opz_sel, 0);
  // Under a dialog the bar takes no tap.
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  tap_tab(team_card::kTabInfo);
  EXPECT_EQ(team()->opz_sel, team_card::kTabRoster);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
}

TEST_F(TeamCardTest, WithoutTheTimerTheRosterShowsUnderTheRememberedTabsLabel) {
  Db& db = d.g.db;
  db.tm_opz_sel = 3;
  open_team(kOtherClub, 12);
  d.frames(3);
  EXPECT_EQ(team()->opz_sel, team_card::kTabStats);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
  const view_team* roster = d.find<view_team>();
  tap_tab(team_card::kTabRoster);
  EXPECT_EQ(team()->opz_sel, team_card::kTabRoster);
  EXPECT_EQ(d.find<view_team>(), roster) << "the roster stood already";
  EXPECT_EQ(db.tm_opz_sel, 3);
}

TEST_F(TeamCardTest, TheTabTimerShowsTheOpenersTabUnlessADialogIsUp) {
  open_team(kOtherClub, 0, nav::kTeamFinance);
  EXPECT_EQ(tab_shown(), nav::kTeamFinance) << "the timer fired one frame after the opening";
  // A dialog up when it fires: the roster stays, under the finance label.
  Delete_Menu_Sons(d.rt);
  open(d.rt, d.g, {Screen::TeamCard, nav::kTeamInfo});
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
  open_message(d.rt, d.g, "Hello");
  d.frames(3);
  EXPECT_EQ(team()->opz_sel, team_card::kTabInfo);
  EXPECT_EQ(tab_shown(), nav::kTeamRoster);
}

TEST_F(TeamCardTest, TheBackKeyReturnsWhereTheCodeSays) {
  Db& db = d.g.db;
  struct Case {
    int code;
    Screen to;
    int after;
    bool clears_club;
  };
  for (const Case& c :
       {Case{2, Screen::Standings, 1, false}, Case{3, Screen::Standings, 0, false},
        Case{12, Screen::Schedule, 0, false}, Case{28, Screen::News, 0, false},
        Case{10, Screen::CoachCard, 7, false}, Case{33, Screen::CoachCard, 32, false},
        Case{15, Screen::PlayerCard, 0, true}, Case{21, Screen::PlayerCard, 19, true},
        Case{27, Screen::PlayerCard, 25, true}, Case{42, Screen::PlayerCard, 41, true}}) {
    d.rt.destroy_all<HubScreen>();
    d.frames(1);
    open_team(kOtherClub, c.code, nav::kTeamInfo);
    db.selected[0] = 2;
    // Under a dialog nothing happens.
    message* m = open_message(d.rt, d.g, "Hello");
    d.frames(1);
    d.back();
    EXPECT_NE(team(), nullptr) << c.code;
    m->destroy();
    d.frames(1);
    d.back();
    d.frames(1);
    EXPECT_EQ(team(), nullptr) << c.code;
    EXPECT_EQ(tab_shown(), -1) << c.code << ": the tab goes with its screen";
    EXPECT_TRUE(d.showing(c.to)) << c.code;
    EXPECT_EQ(d.rt.find_all<HubScreen>().size(), 1u) << c.code;
    EXPECT_EQ(db.pag_situa, c.after) << c.code;
    // The schedule shows the user's own club, whose slot it sets.
    if (c.to != Screen::Schedule) {
      EXPECT_EQ(db.selected[1], c.clears_club ? kNoClub : kOtherClub) << c.code;
    }
  }
  // The standings the key opens show the league in selected[0].
  d.rt.destroy_all<HubScreen>();
  open_team(kOtherClub, 2);
  db.selected[0] = 4;
  d.back();
  ASSERT_NE(d.find<standing>(), nullptr);
  EXPECT_EQ(d.find<standing>()->championship, 4);
  EXPECT_EQ(db.pag_situa, 1);
  // Codes without a way back, and a way back whose screen already stands.
  for (int code : {0, 7, 24, 44}) {
    open_team(kOtherClub, code);
    d.back();
    EXPECT_NE(team(), nullptr) << code;
    EXPECT_EQ(db.pag_situa, code);
  }
  open_team(kOtherClub, 28);
  open(d.rt, d.g, {Screen::News});
  d.back();
  EXPECT_NE(team(), nullptr) << "the news stand already";
  EXPECT_EQ(db.pag_situa, 28);
}

TEST_F(TeamCardTest, TheTabsGoWithTheScreenAndDeleteTeamSonsTakesTheTabAlone) {
  open_team(kOtherClub, 3, nav::kTeamInfo);
  ASSERT_EQ(tab_shown(), nav::kTeamInfo);
  Delete_Team_Sons(d.rt);
  EXPECT_EQ(tab_shown(), -1);
  EXPECT_NE(team(), nullptr);
  tap_tab(team_card::kTabStats);
  EXPECT_EQ(tab_shown(), nav::kTeamStats);
  Delete_Menu_Sons(d.rt);
  EXPECT_EQ(team(), nullptr);
  EXPECT_EQ(tab_shown(), -1);
  // The menu sets both aside unclosed.
  open_team(kOtherClub, 3, nav::kTeamFinance);
  ASSERT_EQ(tab_shown(), nav::kTeamFinance);
  d.open_menu();
  EXPECT_EQ(team(), nullptr);
  EXPECT_EQ(tab_shown(), -1);
}

TEST_F(TeamCardTest, ThePlusOfTheInfoAndFinanceTabsReturnsOnThatTabAtCode0) {
  Db& db = d.g.db;
  struct Case {
    int tab, code, area;
    std::span<const TapArea> areas;
    float origin;
  };
  for (const Case& c :
       {Case{nav::kTeamInfo, 42, info_team::kPlusFinances, info_team::areas(), TeamTab::kTop},
        Case{nav::kTeamFinance, 44, finance_team::kPlus, finance_team::areas(), 0}}) {
    d.choose(2);
    db.pag_situa = 28;  // the way the user came is not remembered
    tap_tab(c.tab);
    d.shop_visits = 0;
    auto [x, y] = testing::centre_of(testing::area_of(c.areas, c.area), 0, c.origin);
    d.tap(x, y);
    EXPECT_EQ(db.pag_situa, c.code);
    ASSERT_EQ(d.shop_visits, 1);
    EXPECT_NE(d.find<diamond_spending>(), nullptr);
    // Back from there: the hub's start reopens the user's club on that tab.
    d.rt.goto_room(kRoomHub);
    d.frames(2);
    ASSERT_NE(team(), nullptr);
    EXPECT_EQ(db.selected[1], db.squadra_id);
    EXPECT_EQ(db.pag_situa, 0);
    EXPECT_EQ(tab_shown(), c.tab);
    d.back();
    EXPECT_NE(team(), nullptr) << "code 0: the back key does nothing";
  }
}

}  // namespace
}  // namespace tarvolin
