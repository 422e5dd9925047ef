// The line-up panels by taps: two taps exchange two players of the user's side, a double tap on a
// starter makes his slot the priority, the computer's panel only shows; the colours that carry
// meaning.
#include "ui/match/lineup_panel.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/match/match_day.h"
#include "ui/match/match_kit.h"

namespace tarvolin {
namespace {

using testing::MatchDay;

class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    lm = m.open_live_match();
    ASSERT_NE(lm, nullptr);
    side = lm->user_side();
    ASSERT_GE(side, 0);
    mine = lm->panel(side);
    theirs = lm->panel(1 - side);
    // Halted: the engine moves nobody meanwhile, and changes are taken during a halt too.
    m.d.tap_area(live_match::areas(), live_match::kPause);
    ASSERT_EQ(lm->st.finequarti, 1);
  }
  void tap_row(lineup_panel* p, int row) {
    m.d.tap(p->side() == kHome ? 180 : 540, p->row_top(row) + lineup_panel::kRowHeight / 2);
  }
  // Apart enough in time that two taps on one row are no double tap.
  void tap_row_alone(lineup_panel* p, int row) {
    m.d.frames(Input::kDoubleTapFrames + 1);
    tap_row(p, row);
  }
  double id(int slot) const { return lm->st.at(side, slot).id; }

  MatchDay m;
  live_match* lm = nullptr;
  int side = -1;
  lineup_panel* mine = nullptr;
  lineup_panel* theirs = nullptr;
};

TEST_F(Panels, TwoTapsExchangeTwoPlayersOfTheUsersSide) {
  const double starter = id(1), reserve = id(6), guard = id(2), forward = id(3);
  tap_row(mine, 1);
  EXPECT_EQ(lm->attesa, 1);
  EXPECT_EQ(mine->attesa_propria(), 1);
  tap_row(mine, 6);
  EXPECT_EQ(id(1), reserve);
  EXPECT_EQ(id(6), starter);
  EXPECT_EQ(slot_player(m.d.g.db, m.d.g.db.squadra_id, 1), reserve) << "the line-up row too";
  EXPECT_EQ(lm->attesa, 0);
  EXPECT_EQ(mine->attesa_propria(), -1);

  // Two starters change places; the same row twice ends the pick without a change.
  tap_row(mine, 2);
  tap_row(mine, 3);
  EXPECT_EQ(id(2), forward);
  EXPECT_EQ(id(3), guard);
  tap_row(mine, 4);
  const double fourth = id(4);
  tap_row_alone(mine, 4);
  EXPECT_EQ(lm->attesa, 0);
  EXPECT_EQ(id(4), fourth);

  // A fouled-out player is neither a first pick nor a second; the pick stays pending.
  lm->st.set_status(lm->st.lineup[side][7], kFouledOut);
  tap_row_alone(mine, 7);
  EXPECT_EQ(lm->attesa, 0);
  tap_row_alone(mine, 5);
  tap_row_alone(mine, 7);
  EXPECT_EQ(lm->attesa, 5);
  EXPECT_EQ(mine->attesa_propria(), 5);

  // The computer's panel takes nothing, and under a dialog nothing is taken.
  const double theirs_first = lm->st.at(1 - side, 1).id;
  tap_row_alone(theirs, 1);
  tap_row_alone(theirs, 2);
  EXPECT_EQ(lm->st.at(1 - side, 1).id, theirs_first);
  EXPECT_EQ(lm->attesa, 5);
  open_message(m.d.rt, m.d.g, "over the panels");
  m.d.frames(1);
  tap_row_alone(mine, 6);
  EXPECT_EQ(lm->attesa, 5);
  EXPECT_EQ(id(5), lm->st.at(side, 5).id);
}

TEST_F(Panels, ADoubleTapOnAStarterMakesHisSlotThePriority) {
  double& priority = side == kHome ? lm->st.pr_off_c : lm->st.pr_off_o;
  EXPECT_EQ(priority, 1);
  tap_row(mine, 3);
  tap_row(mine, 3);
  EXPECT_EQ(priority, 3);
  EXPECT_EQ(lm->attesa, 0) << "no pick left pending";
  EXPECT_EQ(mine->attesa_propria(), -1);
  tap_row_alone(mine, 6);
  tap_row(mine, 6);
  EXPECT_EQ(priority, 3) << "not on a reserve";
  tap_row_alone(theirs, 2);
  tap_row(theirs, 2);
  EXPECT_EQ(side == kHome ? lm->st.pr_off_o : lm->st.pr_off_c, 1) << "nor on the computer's side";
}

TEST_F(Panels, TheListScrollsToTheLastRowsAndTapsStopWithTheClock) {
  EXPECT_EQ(mine->list().content_height(), 1595);
  const double x = side == kHome ? 180 : 540;
  m.d.drag(x, 1200, 600, 10);
  m.d.frames(60);
  EXPECT_LT(mine->list().offset(), -500);
  EXPECT_EQ(theirs->list().offset(), 0) << "each panel scrolls on its own";
  const double ninth = id(9), tenth = id(10);
  tap_row_alone(mine, 9);
  tap_row_alone(mine, 10);
  EXPECT_EQ(id(9), tenth);
  EXPECT_EQ(id(10), ninth);
  // A row scrolled under the header takes no tap there.
  ASSERT_LT(mine->row_top(1) + lineup_panel::kRowHeight, lineup_panel::kListTop);

  lm->st.minuti_rimanenti = lm->st.durata_match;
  mine->tap_row(9);
  EXPECT_EQ(lm->attesa, 0) << "no substitution once the clock has run out";
}

TEST(PanelColours, ConditionFoulsAndOverallByTheShownNumber) {
  const Color orange{255, 160, 64, 255};
  EXPECT_EQ(condition_colour(49.6), orange) << "shows 50";
  EXPECT_EQ(condition_colour(69.4), orange) << "shows 69";
  EXPECT_EQ(condition_colour(70), kBlack);
  EXPECT_EQ(condition_colour(49.4).g, 0) << "red below 50";
  EXPECT_EQ(fouls_colour(3), kBlack);
  EXPECT_EQ(fouls_colour(4), (Color{230, 0, 0, 255}));
  EXPECT_EQ(fouls_colour(5), (Color{128, 0, 0, 255}));
  EXPECT_EQ(overall_colour(16.4), (Color{230, 0, 0, 255}));
  EXPECT_EQ(overall_colour(16.6), (Color{255, 80, 32, 255}));
  EXPECT_EQ(overall_colour(51), (Color{255, 128, 0, 255}));
  EXPECT_EQ(overall_colour(52), (Color{0, 128, 0, 255}));
  EXPECT_EQ(overall_colour(85), (Color{0, 0, 255, 255}));
  EXPECT_EQ(overall_colour(86), (Color{128, 0, 128, 255}));
}

}  // namespace
}  // namespace tarvolin
