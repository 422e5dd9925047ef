// The level-up screen as the daily tick reaches it: its opening message holds the points back,
// five taps spend five points with no upper bound, a sixth does nothing, and the hub comes back
// 16 frames after the last, on the day the tick stopped.
#include "ui/cards/level_up.h"

#include <gtest/gtest.h>

#include "season/daily_tick.h"
#include "ui/cards/card_driver.h"
#include "ui/hub/news_inbox.h"

namespace tarvolin {
namespace {

using testing::CardDriver;

class LevelUpTest : public ::testing::Test {
 protected:
  LevelUpTest() : coach(to_int(d.g.db.id_allenatore)) {}
  double skill(CoachCol c) const { return d.g.db.grid_coach.num(c, coach); }
  void tap_row(int k) {
    level_up* s = d.find<level_up>();
    ASSERT_NE(s, nullptr);
    d.tap(300, s->row_top(k) + level_up::kRowHeight / 2);
  }
  CardDriver d;
  const int coach;
};

TEST_F(LevelUpTest, FivePointsAndTheHubSixteenFramesAfterTheLast) {
  Db& db = d.g.db;
  CoachTable& c = db.grid_coach;
  c.set(CoachCol::esperienza, coach, 120);
  c.set(CoachCol::att, coach, 98);
  const double level = c.num(CoachCol::level, coach), ab = c.num(CoachCol::ab, coach);
  const double day = db.giorno_curr;
  Giorno_Avanti(d.g);
  d.frames(2);
  ASSERT_EQ(d.rt.current_room(), kRoomLevelUp);
  EXPECT_EQ(c.num(CoachCol::esperienza, coach), 70);
  EXPECT_EQ(c.num(CoachCol::level, coach), level + 1);
  level_up* s = d.find<level_up>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->points, 5);
  ASSERT_NE(d.find<message>(), nullptr);
  EXPECT_NE(d.find<message>()->text.find("New level as coach!!!"), std::string::npos);
  d.shot("card_level_up_message");

  tap_row(0);
  EXPECT_EQ(skill(CoachCol::att), 98) << "the message holds the points back";
  d.close_messages();
  d.shot("card_level_up");
  for (int k = 0; k < 4; ++k) tap_row(0);
  EXPECT_EQ(skill(CoachCol::att), 102);
  EXPECT_EQ(s->points, 1);
  d.shot("card_level_up_one_left");
  tap_row(0);
  EXPECT_EQ(skill(CoachCol::att), 103) << "no upper bound";
  EXPECT_EQ(s->points, 0);
  tap_row(1);
  EXPECT_EQ(skill(CoachCol::dif), c.num(CoachCol::dif, coach));
  const double dif = skill(CoachCol::dif);
  d.frames(13);  // 15 frames after the fifth point, the sixth tap's two included
  EXPECT_EQ(skill(CoachCol::dif), dif) << "a sixth tap spends nothing";
  EXPECT_EQ(d.rt.current_room(), kRoomLevelUp);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.giorno_curr, day) << "the day waits for the next call";
  EXPECT_EQ(c.num(CoachCol::ab, coach), ab) << "the overall waits for its own recount";
  d.frames(1);
  EXPECT_NE(d.find<news_inbox>(), nullptr);

  // The next call takes the next 50 points.
  Giorno_Avanti(d.g);
  d.frames(2);
  EXPECT_EQ(d.rt.current_room(), kRoomLevelUp);
  EXPECT_EQ(c.num(CoachCol::esperienza, coach), 20);
  EXPECT_EQ(c.num(CoachCol::level, coach), level + 2);
  EXPECT_EQ(d.find<level_up>()->points, 5);
}

TEST_F(LevelUpTest, EachRowRaisesItsSkillAndTheBackKeyDoesNothing) {
  d.rt.goto_room(kRoomLevelUp);
  d.frames(2);
  d.close_messages();
  const CoachCol columns[5] = {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                               CoachCol::mercato};
  double before[5];
  for (int k = 0; k < 5; ++k) before[k] = skill(columns[k]);
  d.back();
  d.frames(20);
  EXPECT_EQ(d.rt.current_room(), kRoomLevelUp);
  for (int k = 4; k >= 0; --k) tap_row(k);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(skill(columns[k]), before[k] + 1) << k;
  d.frames(16);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
}

}  // namespace
}  // namespace tarvolin
