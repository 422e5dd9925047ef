// The coach card: its figures and club band from the tables, the "+" of the user's own coach,
// the band to the club's team screen, and the back key that acts one frame after it by the
// navigation codes.
#include "ui/cards/coach_card.h"

#include <gtest/gtest.h>

#include "core/money.h"
#include "ui/cards/card_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::CardDriver;

// Drives the coach card the way a user would: a test writes the tables, opens a coach with a
// navigation code, presses by screen position and reads back which screen came up. The code
// travels in pag_situa, the club in selected[1] and the coach in selected[13], so most checks
// compare these after each step. The fixture is built anew for each test, but cases in a loop
// share one driver and one set of tables, which is why they put shop_visits back to 0 themselves.
class CoachCardTest : public ::testing::Test {
 protected:
  Db& db() { return d.g.db; }
  int computer_coach() const { return to_int(d.g.db.coach_from_team(4)); }
  int free_coach() const {
    // The scan stops at the first coach without a club; -1 means that every coach has one.
    for (int k = 0; k < count_of(d.g.db.tot_coach); ++k)
      if (d.g.db.team_from_coach(k) == kNoClub) return k;
    return -1;
  }
  void press_plus(int row) {
    coach_card* card = d.find<coach_card>();
    ASSERT_NE(card, nullptr);
    const TapArea& a = coach_card::row_areas()[0];
    // The "+" area is measured from the top of its row, so row_top is added to the vertical centre
    // but nothing to the horizontal one. A failed assert above leaves this helper, not the test
    // that called it.
    d.tap((a.left + a.right) / 2, card->row_top(row) + (a.top + a.bottom) / 2);
  }
  void press_band() { d.tap_area(coach_card::areas(), coach_card::kTeamBand); }
  CardDriver d;
};

TEST_F(CoachCardTest, TheFiguresAndTheBandFromTheTables) {
  const int k = computer_coach();
  // Neither figure is whole, to show the rounding: 1262.5 becomes 1,263, so a half goes up, and
  // 61.6 becomes 62.
  db().grid_coach.set(CoachCol::stip, k, 1262.5);
  db().grid_coach.set(CoachCol::ab, k, 61.6);
  db().grid_coach.set(CoachCol::level, k, 3);
  db().grid_coach.set(CoachCol::esperienza, k, 37);
  const std::array<CoachFigure, 4> f = coach_figures(db(), k);
  EXPECT_EQ(f[0].caption, "STI");
  EXPECT_EQ(f[0].value, "Dn.1,263");
  EXPECT_EQ(f[1].caption, "OVR");
  EXPECT_EQ(f[1].value, "62");
  EXPECT_EQ(f[2].caption, "LEV");
  EXPECT_EQ(f[2].value, "3");
  EXPECT_EQ(f[3].caption, "ESP");
  EXPECT_EQ(f[3].value, "37");
  // The coach was looked up from club 4, so the band has to name that same club.
  EXPECT_EQ(coach_team_line(db(), k), "TEAM: " + db().name_from_team(4));
  const int free = free_coach();
  ASSERT_GE(free, 0);
  EXPECT_EQ(coach_team_line(db(), free), "TEAM: -");
  EXPECT_EQ(coach_figures(db(), free)[0].value, "Dn.0");
  db().language = 2;
  EXPECT_EQ(coach_figures(db(), k)[3].caption, "ESP") << "the same in every language";
}

TEST_F(CoachCardTest, ThePlusRowsAreTheUsersOwnCoachs) {
  const int own = to_int(db().id_allenatore);
  for (int row = 0; row < 5; ++row) {
    d.shop_visits = 0;
    d.open_coach(own, 0);
    EXPECT_TRUE(d.find<coach_card>()->own_coach());
    press_plus(row);
    // The five rows share one destination and one code, 41; the row pressed makes no difference to
    // where the user lands.
    EXPECT_EQ(d.last_opened().to, Screen::DiamondSpending) << row;
    EXPECT_EQ(db().pag_situa, 41) << row;
  }
  d.shop_visits = 0;
  d.open_coach(own, 24);
  press_plus(4);
  ASSERT_NE(d.find<diamond_spending>(), nullptr);
  EXPECT_EQ(d.find<diamond_spending>()->list(), 41);
  EXPECT_EQ(d.find<diamond_spending>()->pag_situa1, 24)
      << "a code other than 0 goes with the spending screen, its way back";
  // A skill of 100 still has its "+"; another coach has none.
  db().grid_coach.set(CoachCol::att, own, 100);
  // Zeroed so that the 1 below counts this press alone, not the ones before it.
  d.shop_visits = 0;
  d.open_coach(own, 0);
  press_plus(0);
  EXPECT_EQ(d.shop_visits, 1);
  d.shop_visits = 0;
  d.open_coach(computer_coach(), 7);
  EXPECT_FALSE(d.find<coach_card>()->own_coach());
  press_plus(0);
  EXPECT_TRUE(d.shop_visits == 0);
  EXPECT_EQ(db().pag_situa, 7);
}

TEST_F(CoachCardTest, TheBandOpensHisClubByTheCode) {
  const int k = computer_coach();
  struct Case {
    int code, after;
  };
  // The new code tells the team screen's back key where the card came from: 7 becomes 10 and 32
  // becomes 33, and the last two tests of this file turn them back into 7 and 32. Codes 24 and 27
  // pass through unchanged.
  for (const Case& c : {Case{7, 10}, Case{8, 2}, Case{9, 3}, Case{14, 12}, Case{17, 15},
                        Case{22, 21}, Case{29, 28}, Case{32, 33}, Case{24, 24}, Case{27, 27}}) {
    d.shop_visits = 0;
    d.open_coach(k, c.code);
    press_band();
    EXPECT_EQ(db().pag_situa, c.after) << c.code;
    EXPECT_EQ(db().selected[1], 4) << c.code;
    EXPECT_EQ(d.last_opened(), (nav::Go{Screen::TeamCard})) << "no tab timer, " << c.code;
    EXPECT_EQ(d.find<coach_card>(), nullptr) << c.code;
  }
  d.shop_visits = 0;
  d.open_coach(free_coach(), 7);
  press_band();
  EXPECT_TRUE(d.shop_visits == 0) << "a free coach's band leads nowhere";
  EXPECT_NE(d.find<coach_card>(), nullptr);
}

TEST_F(CoachCardTest, TheBackKeyActsAFrameLaterByTheCode) {
  struct Case {
    int code;
    Screen to;
    int after;
  };
  // Where the band gives a team code, the back key often gives the same one: 8 leads to 2, 14 to
  // 12 and 29 to 28 both ways. Code 24 differs, since the band keeps it and the back key clears it
  // to 0. The ranking and the news also end with 0.
  for (const Case& c :
       {Case{7, Screen::CoachRanking, 0}, Case{32, Screen::News, 0}, Case{8, Screen::TeamCard, 2},
        Case{9, Screen::TeamCard, 3}, Case{10, Screen::TeamCard, 0}, Case{14, Screen::TeamCard, 12},
        Case{17, Screen::TeamCard, 15}, Case{22, Screen::TeamCard, 21},
        Case{24, Screen::TeamCard, 0}, Case{29, Screen::TeamCard, 28}}) {
    d.shop_visits = 0;
    d.open_coach(computer_coach(), c.code, 4);
    d.back();
    // The key starts a wait and leaves the card standing; the frame stepped next is the one that
    // closes it and opens the other screen.
    EXPECT_NE(d.find<coach_card>(), nullptr) << "not in the frame of the key, " << c.code;
    d.frames(1);
    EXPECT_EQ(d.find<coach_card>(), nullptr) << c.code;
    EXPECT_TRUE(d.showing(c.to)) << c.code;
    EXPECT_EQ(db().pag_situa, c.after) << c.code;
    EXPECT_EQ(db().selected[1], 4) << c.code;
    if (c.to == Screen::TeamCard) {
      d.frames(1);  // the asked tab stands a frame after the team screen opens
      EXPECT_EQ(d.last_opened(), (nav::Go{Screen::TeamCard, nav::kTeamInfo})) << c.code;
    }
  }
  // A code without a way back, and a key under a dialog, leave the card open.
  d.open_coach(computer_coach(), 27, 4);
  d.back();
  d.frames(2);
  EXPECT_NE(d.find<coach_card>(), nullptr);
  // Code 7 has a way back, to the ranking, so here the dialog is the one thing that can hold the
  // key.
  d.open_coach(computer_coach(), 7);
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.back();
  // At -1 the timer is not running. This is checked before the message closes, because a wait
  // begun under the dialog could otherwise still act in the frames after it.
  EXPECT_EQ(d.find<coach_card>()->timer_left(coach_card::kBackTimer), -1);
  d.close_messages();
  d.frames(2);
  EXPECT_NE(d.find<coach_card>(), nullptr);
}

TEST_F(CoachCardTest, ARankingCardTeamAndBackUnwindInOrder) {
  // The followed control takes its coach from selected[13], so this must be set before the call.
  // The code then goes 7, 10, 7 and 0 as the screens open and unwind.
  db().selected[13] = computer_coach();
  follow(d.rt, d.g, nav::Control::RankingCoach);  // the coach ranking's tap
  ASSERT_NE(d.find<coach_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 7);
  press_band();
  EXPECT_EQ(db().pag_situa, 10);
  d.back();  // the team screen's: the coach card again
  ASSERT_NE(d.find<coach_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 7);
  d.back();
  d.frames(1);
  EXPECT_TRUE(d.showing(Screen::CoachRanking));
  EXPECT_EQ(db().pag_situa, 0);
}

TEST_F(CoachCardTest, AMessageLinkCardTeamAndBackToTheNews) {
  const int k = computer_coach();
  d.choose(1);
  // The minus sign marks the link as a coach's: -k brings up the coach card with k in
  // selected[13], while a player's link passes the id as it is.
  open_message(d.rt, d.g, "A coach", "", -k, -1);
  d.frames(2);
  d.tap(kDialogX + 120, kDialogY + 600);  // the face
  ASSERT_NE(d.find<coach_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 32);
  EXPECT_EQ(db().selected[13], k);
  press_band();
  EXPECT_EQ(db().pag_situa, 33);
  d.back();
  ASSERT_NE(d.find<coach_card>(), nullptr);
  EXPECT_EQ(db().pag_situa, 32);
  d.back();
  d.frames(1);
  EXPECT_TRUE(d.showing(Screen::News));
  EXPECT_EQ(db().pag_situa, 0);
}

}  // namespace
}  // namespace tarvolin
