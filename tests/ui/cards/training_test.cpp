// The training planner: its totals, "+" and "-" within the weekly hours, taps told from drags,
// the bar's hour width, the extra-training bar and the back key that does nothing.
#include "ui/cards/training.h"

#include <gtest/gtest.h>

#include <numeric>

#include "season/training.h"
#include "ui/cards/card_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::CardDriver;

class TrainingTest : public ::testing::Test {
 protected:
  TrainingTest() {
    d.choose(4);
    planner = d.find<training>();
  }
  Db& db() { return d.g.db; }
  double hours(int row) const { return d.g.db.trainin[static_cast<size_t>(row + 1)]; }
  // A tap on a row's "-" (0) or "+" (1), the list scrolled so the row shows.
  void tap_sign(int row, int sign) {
    const TapArea& a = training::row_areas()[static_cast<size_t>(sign)];
    d.tap((a.left + a.right) / 2, planner->row_top(row) + (a.top + a.bottom) / 2);
  }
  training* planner = nullptr;
  CardDriver d;
};

TEST_F(TrainingTest, ANewCareerHasEveryHourInUse) {
  ASSERT_NE(planner, nullptr);
  EXPECT_EQ(db().pag_situa, 0);
  EXPECT_EQ(db().tot_ore, 15);
  EXPECT_EQ(Ore_Disponibili(d.g), 15);
  tap_sign(2, 1);
  EXPECT_EQ(hours(2), 1) << "no hour left to give";
  tap_sign(2, 0);
  EXPECT_EQ(hours(2), 0);
  tap_sign(2, 0);
  EXPECT_EQ(hours(2), 0) << "never below 0";
  tap_sign(5, 1);
  EXPECT_EQ(hours(5), 2);
  tap_sign(5, 1);
  EXPECT_EQ(hours(5), 2);
  EXPECT_EQ(Ore_Disponibili(d.g), 15);
  d.shot("card_training_taps");
}

TEST_F(TrainingTest, OneSkillMayHoldEveryHour) {
  for (size_t k = 1; k <= 15; ++k) db().trainin[k] = 0;
  for (int k = 0; k < 16; ++k) tap_sign(0, 1);
  EXPECT_EQ(hours(0), 15);
  EXPECT_EQ(training::hour_width(15), 10) << "fifteen hours fill the frame exactly";
  // A bought hour: 16 hours of 10 units run past the 150-unit frame.
  db().tot_ore = 16;
  tap_sign(0, 1);
  EXPECT_EQ(hours(0), 16);
  EXPECT_EQ(training::hour_width(16), 10);
  EXPECT_EQ(training::hour_width(30), 5);
  d.shot("card_training_one_skill");
}

TEST_F(TrainingTest, ATotalBelowTheHoursInUseKeepsThemAndRefusesMore) {
  db().trainin[7] = 6;  // 20 in use of 15
  tap_sign(0, 1);
  EXPECT_EQ(hours(0), 1);
  EXPECT_EQ(db().tot_ore - Ore_Disponibili(d.g), -5);
  d.shot("card_training_over");
  for (int k = 0; k < 5; ++k) tap_sign(6, 0);
  EXPECT_EQ(hours(6), 1);
  tap_sign(0, 1);
  EXPECT_EQ(hours(0), 1) << "the hours in use are at the total again";
  tap_sign(6, 0);
  tap_sign(0, 1);
  EXPECT_EQ(hours(0), 2);
}

TEST_F(TrainingTest, TheListScrollsAndADragIsNoTap) {
  d.drag(300, 1200, 600, 10);
  d.frames(60);
  EXPECT_LT(planner->list().offset(), 0);
  EXPECT_GT(planner->row_top(14), training::kListTop) << "the last row comes into view";
  tap_sign(14, 0);
  EXPECT_EQ(hours(14), 0) << "stamina, the last row";
  // A press and a release 10 units apart on the "+" are a drag; 9 apart, a tap.
  auto on_plus = [this](float travel) {
    const float y = planner->row_top(13) + 24;
    d.drag(564, y, y + travel, 2);
    d.frames(60);  // the list glides to a stop
  };
  on_plus(10);
  EXPECT_EQ(hours(13), 1);
  on_plus(9);
  EXPECT_EQ(hours(13), 2);
  // A tap between the signs changes nothing.
  d.tap(450, planner->row_top(12) + 46);
  EXPECT_EQ(hours(12), 1);
  EXPECT_EQ(Ore_Disponibili(d.g), 15);
}

TEST_F(TrainingTest, TheExtraTrainingBarAndTheBackKey) {
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.tap_area(training::areas(), training::kExtraBar);
  EXPECT_TRUE(d.shop_visits == 0) << "nothing while a message is up";
  d.close_messages();
  tap_sign(0, 0);
  d.g.db.pause = 1;
  tap_sign(0, 1);
  EXPECT_EQ(hours(0), 0) << "no sign acts under the lock";
  d.g.db.pause = 0;
  d.back();
  d.frames(2);
  EXPECT_EQ(d.find<training>(), planner) << "the back key does nothing here";
  d.tap_area(training::areas(), training::kExtraBar);
  EXPECT_EQ(d.last_opened().to, Screen::DiamondSpending);
  EXPECT_EQ(db().pag_situa, 43);
}

TEST_F(TrainingTest, TheHubReopensThePlannerAfterTheExtraTraining) {
  db().pag_situa = 43;
  d.rt.goto_room(kRoomHub);
  d.frames(1);
  EXPECT_NE(d.find<training>(), nullptr);
  EXPECT_EQ(db().pag_situa, 0);
}

}  // namespace
}  // namespace tarvolin
