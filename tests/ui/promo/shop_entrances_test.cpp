// The diamond shop reached as the user reaches it: the real "+" of the player card, the coach
// card and the team screen's info and finance tabs, and the training planner's extra-training
// bar each open the shop on their list, and its OK brings back the screen they were tapped on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "season/training.h"
#include "ui/cards/card_driver.h"
#include "ui/cards/training.h"
#include "ui/promo/diamond_spending.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/team_card.h"
#include "ui/team/team_tab.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::CardDriver;

class ShopEntrancesTest : public ::testing::Test {
 protected:
  Db& db() { return d.g.db; }
  diamond_spending* shop() const { return d.find<diamond_spending>(); }
  // The team screen of the user's club from the menu, on a tab, and a tap on one of its "+".
  void team_plus(int tab, std::span<const TapArea> areas, int area, float origin) {
    d.choose(2);
    d.tap_area(team_card::areas(), tab);
    d.frames(2);
    auto [x, y] = testing::centre_of(testing::area_of(areas, area), 0, origin);
    d.tap(x, y);
  }
  void leave_by_ok() {
    d.tap(360, 1240);
    d.frames(2);
  }
  CardDriver d;
};

TEST_F(ShopEntrancesTest, EachEntranceOpensItsListAndOkReturnsToIt) {
  const int player = d.own_player();
  ASSERT_GE(player, 0);
  const int own_coach = to_int(db().id_allenatore);
  struct Case {
    std::string from;
    std::function<void()> tap;
    int list, back_code;
    nav::Go back;
  };
  const Case cases[] = {
      {"player card",
       [&] {
         db().grid_player.set(PlayerCol::ab, player, 0.0);
         d.open_player(player, 0, db().squadra_id);
         d.tap_area(player_card::areas(), player_card::kAbility);
       },
       40,
       40,
       {Screen::PlayerCard}},
      {"coach card",
       [&] {
         d.open_coach(own_coach, 24);
         coach_card* card = d.find<coach_card>();
         ASSERT_NE(card, nullptr);
         const TapArea& a = coach_card::row_areas()[0];
         d.tap((a.left + a.right) / 2, card->row_top(0) + (a.top + a.bottom) / 2);
       },
       41,
       24,
       {Screen::CoachCard}},
      {"info tab",
       [&] {
         team_plus(nav::kTeamInfo, info_team::areas(), info_team::kPlusBudget, TeamTab::kTop);
       },
       42,
       0,
       {Screen::TeamCard, nav::kTeamInfo}},
      {"finance tab",
       [&] { team_plus(nav::kTeamFinance, finance_team::areas(), finance_team::kPlus, 0); },
       44,
       0,
       {Screen::TeamCard, nav::kTeamFinance}},
      {"training planner",
       [&] {
         d.choose(4);
         d.tap_area(training::areas(), training::kExtraBar);
       },
       43,
       0,
       {Screen::Training}},
  };
  for (const Case& c : cases) {
    d.rt.goto_room(kRoomHub);
    d.frames(2);
    d.shop_visits = 0;
    c.tap();
    d.frames(1);
    ASSERT_EQ(d.shop_visits, 1) << c.from;
    ASSERT_NE(shop(), nullptr) << c.from;
    EXPECT_EQ(shop()->list(), c.list) << c.from;
    leave_by_ok();
    EXPECT_EQ(d.rt.current_room(), kRoomHub) << c.from;
    EXPECT_EQ(d.shown(), c.back) << c.from;
    if (c.back.to == Screen::CoachCard) {
      EXPECT_EQ(db().pag_situa, c.back_code) << c.from;
    }
  }
}

// The user's coach card reached from his club's team screen at 27, 30, 34 or 42 (a player
// card's Team row, then the info tab's coach row): its "+" lists the coach's skills, OK brings
// the card back, and its back key the team screen it came from.
TEST_F(ShopEntrancesTest, TheCoachCardOfATeamScreenFromAPlayerCardShowsTheCoachsSkills) {
  const int own_coach = to_int(db().id_allenatore);
  const struct { int team, coach; } cases[] = {{27, 36}, {30, 37}, {34, 38}, {42, 39}};
  for (const auto& c : cases) {
    d.rt.goto_room(kRoomHub);
    d.frames(2);
    db().pag_situa = c.team;
    db().selected[1] = db().squadra_id;
    db().selected[13] = own_coach;
    follow(d.rt, d.g, nav::Control::InfoCoach);
    d.frames(1);
    coach_card* card = d.find<coach_card>();
    ASSERT_NE(card, nullptr) << c.team;
    ASSERT_EQ(db().pag_situa, c.coach);
    const TapArea& a = coach_card::row_areas()[0];
    d.tap((a.left + a.right) / 2, card->row_top(0) + (a.top + a.bottom) / 2);
    d.frames(1);
    ASSERT_NE(shop(), nullptr) << c.team;
    EXPECT_EQ(shop()->list(), 41) << c.team;
    leave_by_ok();
    EXPECT_EQ(d.shown(), nav::Go{Screen::CoachCard}) << c.team;
    EXPECT_EQ(db().pag_situa, c.coach);
    d.rt.inject_key_down(Key::Back);
    d.frames(1);
    d.rt.inject_key_up(Key::Back);
    d.frames(2);
    EXPECT_EQ(d.shown(), (nav::Go{Screen::TeamCard, nav::kTeamInfo})) << c.team;
    EXPECT_EQ(db().pag_situa, c.team);
  }
}

// An hour bought from the planner's bar can be given to a skill when the planner comes back.
TEST_F(ShopEntrancesTest, AnHourBoughtFromThePlannerIsThereOnItsReturn) {
  d.choose(4);
  const double hours = db().tot_ore;
  const double in_use = Ore_Disponibili(d.g);
  ASSERT_EQ(in_use, hours) << "a new career has every hour in use";
  db().dmds = 30;
  d.tap_area(training::areas(), training::kExtraBar);
  d.frames(1);
  ASSERT_NE(shop(), nullptr);
  const diamond_spending::Row* hour = shop()->row(diamond_spending::kHourRow);
  ASSERT_NE(hour, nullptr);
  ASSERT_TRUE(hour->available);
  d.tap(360, shop()->row_top(diamond_spending::kHourRow) + 60);
  auto [x, y] = testing::form_button(DialogForm::kLeft);
  d.tap(x, y);
  d.close_messages();
  EXPECT_EQ(db().dmds, 0);
  EXPECT_EQ(db().tot_ore, hours + 1);
  leave_by_ok();
  training* planner = d.find<training>();
  ASSERT_NE(planner, nullptr);
  // The "+" of a row that had no hour to take before.
  const TapArea& plus = training::row_areas()[1];
  d.tap((plus.left + plus.right) / 2, planner->row_top(2) + (plus.top + plus.bottom) / 2);
  EXPECT_EQ(Ore_Disponibili(d.g), in_use + 1);
}

}  // namespace
}  // namespace tarvolin
