// The player search: the filter rules, the typed ranges read as digits with saturation, the
// toggles, the keyboard's re-filter, and the state kept between visits.
#include "ui/browse/ricerca.h"

#include <gtest/gtest.h>

#include "platform/rounding.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// Checks the player search at two levels. SearchFilterTest passes hand-built filters to
// search_players, while SearchScreenTest opens the screen by menu choice 8, works its fields,
// toggles and rows, and reads results() after each change. Opening a card destroys the screen, so
// the last test also checks that the filter and scroll come back from what was stored.
class SearchFilterTest : public ::testing::Test {
 protected:
  PlayerTable& p() { return d.g.db.grid_player; }
  HubDriver d;
};

TEST_F(SearchFilterTest, TheDefaultsListTheFiftyLowestIds) {
  // A default filter shuts nobody out, so only the limit of 50 shows, filled in ascending id
  // order.
  const std::vector<int> all = search_players(d.g.db, {});
  ASSERT_EQ(all.size(), 50u);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(all[k], k);
}

TEST_F(SearchFilterTest,
       BoundsAreInclusiveTheOverallRoundedAndAMinimumAboveItsMaximumListsNothing) {
  const Db& db = d.g.db;
  // 79.6 rounds to 80 and passes a range of 80 to 80. Compared unrounded, it would fall below the
  // minimum.
  p().set(PlayerCol::ovr, 3, 79.6);
  p().set(PlayerCol::altezza, 3, 200.0);
  SearchFilter f;
  f.ovr_min = f.ovr_max = 80;
  f.height_min = f.height_max = 200;
  const std::vector<int> found = search_players(db, f);
  ASSERT_FALSE(found.empty());
  // Results come in id order, so player 3 in front also means that none of players 0 to 2 matches
  // both ranges.
  EXPECT_EQ(found[0], 3);
  for (int id : found) {
    EXPECT_EQ(game_round(db.ovr_from_player(id)), 80);
    EXPECT_EQ(db.altezza_from_player(id), 200);
  }
  SearchFilter none;
  none.ovr_min = 90;
  none.ovr_max = 10;
  EXPECT_TRUE(search_players(db, none).empty());
}

TEST_F(SearchFilterTest, RolesTogetherAndFreeAgentsWhoHaveNoPrice) {
  const Db& db = d.g.db;
  SearchFilter f;
  // Index k stands for role k + 1, so indexes 0 and 4 let through roles 1 and 5. Several chosen
  // roles widen the search: a player needs to have just one of them.
  f.roles[0] = f.roles[4] = true;
  for (int id : search_players(db, f)) {
    const double r = db.ruolo_from_player(id);
    EXPECT_TRUE(r == 1 || r == 5) << id;
  }
  SearchFilter agents;
  agents.free_agents = true;
  const std::vector<int> free = search_players(db, agents);
  // With no result the loop below would check nothing and still pass.
  ASSERT_FALSE(free.empty());
  for (int id : free) EXPECT_EQ(db.team_from_player(id), kNoClub);
  agents.price_min = 1;
  EXPECT_TRUE(search_players(db, agents).empty()) << "a free agent's price is 0";
}

// Each test starts on a newly opened search. The screen is looked up at every use because a trip
// to a card destroys it, and a pointer kept from before would dangle.
class SearchScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { d.choose(8); }
  ricerca* search() const { return d.find<ricerca>(); }
  void toggle(int k) {
    const TapArea& a = ricerca::areas()[k];
    d.tap((a.left + a.right) / 2, (a.top + a.bottom) / 2);
  }
  // Types into field k through the keyboard: the field opens it, OK writes the text back.
  void type(int k, const std::string& text) {
    input_number2* f = search()->fields[k];
    d.tap(f->x() + 40, f->y() + 30);
    keyboard_obj* kb = open_keyboard_of(d.rt);
    ASSERT_NE(kb, nullptr);
    // Sets the whole text at once instead of key by key, so a test can enter letters or a number
    // of any length.
    kb->keystroke = text;
    d.back();  // the back key is the keyboard's OK
    d.frames(2);
  }
  HubDriver d;
};

TEST_F(SearchScreenTest, TypedRangesAreReadAsDigitsAndAnEmptiedMaximumShowsItsDefault) {
  // The letter is dropped and the digits on either side join: 7a5 becomes 75, the minimum overall.
  type(0, "7a5");
  EXPECT_EQ(search()->fields[0]->texto, "75");
  for (int id : search()->results()) EXPECT_GE(game_round(d.g.db.ovr_from_player(id)), 75);
  type(1, "");
  EXPECT_EQ(search()->fields[1]->texto, "100");
  type(0, "");
  EXPECT_EQ(search()->fields[0]->texto, "") << "an empty minimum stays empty and counts as 0";
  EXPECT_EQ(search()->results().size(), 50u);
  // A number past any count saturates instead of wrapping to a small or negative bound.
  type(3, "99999999999999999999999999");
  // Field 3 acts as a maximum, so a huge number shuts nobody out. Field 2 acts as a minimum, and
  // there the same number shuts everybody out.
  EXPECT_EQ(search()->results().size(), 50u);
  type(2, "99999999999999999999999999");
  EXPECT_TRUE(search()->results().empty());
  d.shot("search_no_result");
}

TEST_F(SearchScreenTest, TogglesFilterFromTheTopAndDoNothingUnderADialog) {
  // The list is scrolled first, since otherwise an offset of 0 after the toggle would prove
  // nothing.
  d.drag(300, 1200, 600, 8);
  d.frames(30);
  ASSERT_LT(search()->list().offset(), 0);
  toggle(ricerca::kRole5);
  EXPECT_EQ(search()->toggles[5], 1);
  EXPECT_EQ(search()->list().offset(), 0);
  for (int id : search()->results()) EXPECT_EQ(d.g.db.ruolo_from_player(id), 5);
  d.shot("search_centres");
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  toggle(ricerca::kRole5);
  // A tap that got through would have flipped the toggle from 1 to 0.
  EXPECT_EQ(search()->toggles[5], 1);
  d.close_messages();
  toggle(ricerca::kRole5);
  EXPECT_EQ(search()->toggles[5], 0);
}

TEST_F(SearchScreenTest, ACardsBackKeyReturnsToTheSameResultsScrolledAsTheyWere) {
  Db& db = d.g.db;
  toggle(ricerca::kFreeAgents);
  type(4, "195");
  const std::vector<int> before = search()->results();
  // Enough rows have to remain for the drag to scroll the list and for a row below the top one to
  // be tapped.
  ASSERT_GT(before.size(), 8u);
  d.drag(300, 1200, 800, 8);
  d.frames(40);
  const float scrolled = search()->list().offset();
  // The row at the list's top edge, when it reaches more than 10 units under the panel, does
  // not react.
  int top_row = 0;
  while (search()->row_top(top_row) + ricerca::kRowHeight <= ricerca::kListTop + 5) ++top_row;
  // The loop stops at the row lying under kListTop + 5. If that row starts 10 units or less above
  // the panel's edge the tap is not tried, because it could open a card and leave the screen too
  // early.
  if (search()->row_top(top_row) < ricerca::kListTop - 10) {
    d.tap(300, ricerca::kListTop + 5);
    EXPECT_FALSE(d.showing(Screen::PlayerCard));
  }
  ASSERT_NE(search(), nullptr);
  // Two rows further down is clear of the panel's edge. The same index serves for before, as
  // scrolling does not change the results.
  const int row = top_row + 2;
  d.tap(300, search()->row_top(row) + 50);
  EXPECT_EQ(search(), nullptr);
  EXPECT_TRUE(d.showing(Screen::PlayerCard));
  EXPECT_EQ(db.selected[2], before[row]);
  EXPECT_EQ(db.selected[1], kNoClub);
  EXPECT_EQ(db.pag_situa, 0) << "the card runs under the code in force";
  // The screen is gone by now, so field 4 and toggle 0 have to be in db for the next visit to
  // read.
  EXPECT_EQ(db.rc_e05_texto, "195");
  EXPECT_EQ(db.rc_cond1, 1);
  d.back();
  ASSERT_NE(search(), nullptr);
  EXPECT_EQ(search()->results(), before);
  EXPECT_EQ(search()->list().offset(), scrolled);
  EXPECT_EQ(search()->toggles[0], 1);
  EXPECT_EQ(search()->fields[4]->texto, "195");
}

}  // namespace
}  // namespace tarvolin
