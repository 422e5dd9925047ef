// The schedule: the tabs and what each lists, the rows' labels and scores, the offset kept in
// range across tabs, and a fixture's tap opening the opponent.
#include "ui/browse/schedule.h"

#include <gtest/gtest.h>

#include "platform/rounding.h"
#include "season/fixtures.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// Drives the schedule opened by menu choice 5. Its rows follow two things, the chosen tab and
// db.squadra_id, so the tests change one of them and then read rows() and entries(). Labels and
// scores come from functions that need no screen and are called directly. The remaining tests
// follow the list's offset from tab to tab and a fixture's tap to the opponent's card and back.
class ScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.choose(5);
    d.frames(1);
  }
  schedule* sch() const { return d.find<schedule>(); }
  // Tabs are 180 units apart and tapped 30 units above the list: tab 0 at x 90, tab 2 at x 450.
  void tab(int k) { d.tap(90 + 180 * k, schedule::kListTop - 30); }
  HubDriver d;
};

TEST_F(ScheduleTest, TheLeagueTabShowsEveryRoundOfTheLeague) {
  Db& db = d.g.db;
  const int clubs =
      to_int(db.grid_champ.num(ChampCol::max_team, to_int(db.champ_from_team(db.squadra_id))));
  // Each club meets every other twice: 14 clubs give 2 x 13 = 26 rounds, 16 give 2 x 15 = 30.
  EXPECT_EQ(sch()->rows(), clubs == 14 ? 26 : 30);
  const auto& e = sch()->entries();
  EXPECT_EQ(e[0].label, "1° round");
  EXPECT_EQ(e[0].date, "6/9/2017");
  // Entries count from 0 and rounds from 1, so entry 11 is round 12.
  EXPECT_EQ(e[11].label, "12° round");
  for (int k = 0; k < sch()->rows(); ++k)
    EXPECT_TRUE(e[k].home == db.squadra_id || e[k].away == db.squadra_id) << k;
  EXPECT_EQ(db.selected[1], db.squadra_id) << "the header shows the user's club";

  // A club of a 14-club group: 26 rounds.
  for (int t = 0; t < 92; ++t)
    if (db.champ_from_team(t) == 0) {
      db.squadra_id = t;
      break;
    }
  // The screen is not reopened: one frame is enough for it to take up the new club and drop to 26
  // rows.
  d.frames(1);
  EXPECT_EQ(sch()->rows(), 26);
}

TEST_F(ScheduleTest, RoundLabelsInTheirLanguages) {
  // The arguments are the tab, the round and the language, where 0 gives English and 1 Italian.
  EXPECT_EQ(round_label(schedule::kTabChamp, 12, 1), "12^ giornata");
  EXPECT_EQ(round_label(schedule::kTabPlayoff, 3, 1), "3° turno");
  EXPECT_EQ(round_label(schedule::kTabCup, 1, 0), "Eight-finals");
  EXPECT_EQ(round_label(schedule::kTabCup, 4, 2), "Final");
  EXPECT_EQ(round_label(schedule::kTabUniCup, 1, 1), "Trentaduesimi");
  EXPECT_EQ(round_label(schedule::kTabUniCup, 2, 0), "Sixteen-finals");
  // Round 7 lies past the cup's last round and yields an empty label.
  EXPECT_EQ(round_label(schedule::kTabUniCup, 7, 0), "");
}

TEST_F(ScheduleTest, TheScoreIsShownHomePointsFirstOnceTheGameIsPlayed) {
  schedule::Entry e;
  e.home = 4;
  e.away = 3;
  EXPECT_EQ(schedule::score_text(e), "") << "0 and 0: not played";
  e.home_points = 75;
  e.away_points = 80;
  EXPECT_EQ(schedule::score_text(e), "75 - 80");
}

TEST_F(ScheduleTest, TabsListTheirKindAndAnEmptyTabShowsItsTip) {
  tab(schedule::kTabUniCup);
  EXPECT_EQ(sch()->tab, schedule::kTabUniCup);
  ASSERT_GE(sch()->rows(), 1) << "the club plays the Universal Cup's first round";
  EXPECT_EQ(sch()->entries()[0].label, "First Round");
  EXPECT_EQ(sch()->entries()[0].date, "12/7/2017");
  tab(schedule::kTabPlayoff);
  EXPECT_EQ(sch()->rows(), 0) << "no playoff games before May";
  d.shot("schedule_playoff_empty");
}

TEST_F(ScheduleTest, SwitchingToAShorterTabBringsTheOffsetBackIntoRange) {
  d.drag(300, 1200, 200, 8);
  d.drag(300, 1200, 200, 8);
  d.frames(40);
  // The list has to be far down, or the shorter tab could show at the old offset and nothing would
  // need correcting.
  ASSERT_LT(sch()->list().offset(), -1000);
  tab(schedule::kTabUniCup);
  d.frames(1);
  // Makes sure that the tab's rows really fit the view, which leaves 0 as the only offset in
  // range.
  ASSERT_LE(schedule::kListTop + sch()->rows() * schedule::kRowHeight, kViewHeight);
  EXPECT_EQ(sch()->list().offset(), 0) << "a list that fits shows from its top";
}

TEST_F(ScheduleTest, AFixtureOpensTheOpponentAtCode12AndTheBackKeyReturns) {
  Db& db = d.g.db;
  // A copy, since the tap below destroys the schedule that owns the entries.
  const schedule::Entry e = sch()->entries()[1];
  // The opponent is whichever side is not the user's club, as the user may play at home or away.
  const double opponent = e.home == db.squadra_id ? e.away : e.home;
  // Under a dialog neither a row nor a tab acts.
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.tap(300, sch()->row_top(1) + 60);
  tab(schedule::kTabCup);
  EXPECT_NE(sch(), nullptr);
  EXPECT_EQ(sch()->tab, schedule::kTabChamp);
  d.close_messages();
  d.tap(300, sch()->row_top(1) + 60);
  EXPECT_EQ(sch(), nullptr);
  EXPECT_TRUE(d.showing(Screen::TeamCard));
  EXPECT_EQ(db.selected[1], opponent);
  EXPECT_EQ(db.pag_situa, 12);
  d.back();
  EXPECT_NE(sch(), nullptr) << "the team screen's back key at 12";
  EXPECT_EQ(db.pag_situa, 0);
  d.back();
  EXPECT_NE(sch(), nullptr) << "the schedule's own back key does nothing";
}

}  // namespace
}  // namespace tarvolin
