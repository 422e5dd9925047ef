// The weekly training plan: hours in use, the stressed skill and the change a plan allows.
#include "season/training.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(Training, HoursInUseMayExceedTheTotal) {
  Game g;
  g.db.trainin.fill(1);
  EXPECT_EQ(Ore_Disponibili(g), 15);
  g.db.trainin[3] = 6;
  g.db.trainin[0] = 40;  // entry 0 is no skill
  g.db.tot_ore = 15;     // set back by a new club while 20 hours stand planned
  EXPECT_EQ(Ore_Disponibili(g), 20);
}

TEST(Training, TheStressedSkillIsTheHighestWithTenHours) {
  Game g;
  g.db.trainin.fill(1);
  EXPECT_EQ(Ore_Miglioramento_Big(g), 0);
  g.db.trainin[4] = 10;
  EXPECT_EQ(Ore_Miglioramento_Big(g), 4);
  g.db.trainin[9] = 12;
  EXPECT_EQ(Ore_Miglioramento_Big(g), 9);
  g.db.trainin[15] = 9;
  EXPECT_EQ(Ore_Miglioramento_Big(g), 9);
}

TEST(Training, AChangeIsScaledByTheSkillsHours) {
  struct Case {
    double change, hours, result;
  };
  // x h x 0.21 rounded: one hour leaves a fifth, five about all, ten double; 50 hour-points make
  // an exact half, which goes up.
  for (const Case& c : {Case{6, 1, 1}, Case{6, 5, 6}, Case{6, 10, 13}, Case{-6, 10, -13},
                        Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 1, 1}, Case{7, 1, 1}, Case{8, 1, 2},
                        Case{9, 1, 2}, Case{5, 10, 11}, Case{0, 7, 0}, Case{-4, 1, -1}}) {
    Game g;
    g.db.trainin.fill(1);
    g.db.trainin[7] = c.hours;
    EXPECT_EQ(Ore_Miglioramento(g, c.change, 7), c.result) << c.change << " x " << c.hours;
  }
}

TEST(Training, WithNoHoursACoinTossTakesAPoint) {
  struct Case {
    double change, unit, result;
  };
  // A rounded draw 0..1: 1 (a unit of 0.5 or more) gives -1 whatever the change.
  for (const Case& c :
       {Case{5, 0.7, -1}, Case{5, 0.2, 5}, Case{0, 0.5, -1}, Case{0, 0.49, 0}, Case{-6, 0.9, -1}}) {
    Game g;
    g.db.trainin[2] = 0;
    g.rng.script({c.unit});
    EXPECT_EQ(Ore_Miglioramento(g, c.change, 2), c.result) << c.change << " " << c.unit;
    EXPECT_EQ(g.rng.scripted_left(), 0u);
  }
}

}  // namespace
}  // namespace tarvolin
