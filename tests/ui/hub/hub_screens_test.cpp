// The hub screen's start: the screen each code reopens, the simulated match played first, the
// return code cleared; and the one opener's rule of at most one screen of a kind.
#include "ui/hub/hub_screens.h"

#include <gtest/gtest.h>

#include "ui/cards/player_card.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/team/team_card.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

class HubStartTest : public ::testing::Test {
 protected:
  // Enters the hub afresh with the given code, so one test can call it repeatedly. The 7 is a
  // marker: finding -1 afterwards proves that the start reset pag_situaz.
  void start_at(int code) {
    d.g.db.pag_situa = code;
    d.g.db.pag_situaz = 7;
    d.rt.goto_room(kRoomHub);
    d.frames(1);
  }
  HubDriver d;
};

TEST_F(HubStartTest, EachCodeReopensItsScreen) {
  // `code` is what the hub starts with and `after` what it leaves in pag_situa. Code 5 opens the
  // player card and becomes 2, 41 opens it and stays, and 12 shows the news yet is kept.
  struct Case {
    int code, after;
    nav::Go go;
  };
  for (const Case& c :
       {Case{4, 0, {Screen::PlayerCard}}, Case{5, 2, {Screen::PlayerCard}},
        Case{41, 41, {Screen::PlayerCard}}, Case{40, 0, {Screen::PlayerCard}},
        Case{9, 9, {Screen::CoachCard}}, Case{32, 32, {Screen::CoachCard}},
        Case{42, 0, {Screen::TeamCard, nav::kTeamInfo}}, Case{43, 0, {Screen::Training}},
        Case{44, 0, {Screen::TeamCard, nav::kTeamFinance}}, Case{0, 0, {Screen::News}},
        Case{12, 12, {Screen::News}}}) {
    // The driver's count runs on across starts, so it is cleared for each case.
    d.shop_visits = 0;
    start_at(c.code);
    EXPECT_EQ(d.g.db.pag_situa, c.after) << c.code;
    EXPECT_EQ(d.g.db.pag_situaz, -1) << c.code;
    EXPECT_TRUE(d.showing(c.go.to)) << c.code;
    EXPECT_EQ(d.rt.find_all<HubScreen>().size(), 1u) << c.code;
    // Just the team card's tab depends on the code: 42 asks for the info tab and 44 for the
    // finance tab.
    if (c.go.to == Screen::TeamCard) {
      ASSERT_NE(d.find<team_card>(), nullptr) << c.code;
      EXPECT_EQ(d.find<team_card>()->opz_sel, c.go.tab) << c.code;
    }
    EXPECT_TRUE(d.shop_visits == 0) << c.code << ": every screen here is built";
    if (player_card* card = d.find<player_card>()) {
      EXPECT_EQ(card->opz_sel, nav::kCardSkills);
    }
  }
}

TEST_F(HubStartTest, TheDaysSimulatedMatchIsPlayedAsTheHubStarts) {
  Db& db = d.g.db;
  // With this flag set, the start itself runs the day, with no tap on CONTINUE, and clears the
  // flag so that the day is not run again.
  db.questalasimulo = 1;
  start_at(0);
  EXPECT_EQ(db.giorno_curr, 2) << "the tick ran at the start: 1 July has no fixture";
  EXPECT_EQ(db.questalasimulo, 0);
  EXPECT_TRUE(d.showing(Screen::News));
}

TEST_F(HubStartTest, AtMostOneScreenOfAKind) {
  // The driver's start already shows the news, so this is a second request for it. The third call
  // asks for another tab of a card already open, and the request is ignored, tab included.
  open(d.rt, d.g, {Screen::News});
  open(d.rt, d.g, {Screen::PlayerCard});
  open(d.rt, d.g, {Screen::PlayerCard, nav::kCardStats});
  EXPECT_EQ(d.rt.count<news_inbox>(), 1);
  EXPECT_EQ(d.rt.count<player_card>(), 1);
  EXPECT_EQ(d.find<player_card>()->opz_sel, nav::kCardSkills) << "the card on show stays as it is";
  Delete_Menu_Sons(d.rt);
  EXPECT_EQ(d.rt.count<news_inbox>(), 0);
  EXPECT_TRUE(d.showing(Screen::PlayerCard)) << "the cards close themselves";
}

}  // namespace
}  // namespace tarvolin
