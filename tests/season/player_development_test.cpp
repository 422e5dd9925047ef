// Development of the day's drawn players and the decline of veterans.
#include "season/player_development.h"

#include <gtest/gtest.h>

#include "core/ratings.h"
#include "players_fixture.h"

namespace tarvolin {
namespace {

using PlayerGrowth = testing::PlayersTest;

TEST(DevelopmentBands, ByPotentialAndAge) {
  struct Case {
    double potential, age, d, d2;
    bool spends;
  };
  // The cases sit on the edges of the bands. Below 8 only a player over 30 changes, and he loses
  // 4. At 33 the potentials 40 and 100 give nothing, though 100 still gives 6 and 5 at 32.
  // Potential 11 has no such limit at 40, and a potential outside 0 to 100 has no band.
  for (const Case& c :
       {Case{0, 31, -4, 0, false},  Case{7, 40, -4, 0, false}, Case{7, 30, 0, 0, false},
        Case{8, 20, 0, 0, false},   Case{10, 35, 0, 0, false}, Case{11, 40, 1, 0, true},
        Case{20, 18, 1, 0, true},   Case{21, 32, 3, 0, true},  Case{40, 33, 0, 0, false},
        Case{41, 25, 4, 2, true},   Case{60, 25, 4, 2, true},  Case{61, 25, 4, 3, true},
        Case{80, 25, 4, 3, true},   Case{81, 25, 5, 4, true},  Case{90, 25, 5, 4, true},
        Case{91, 25, 6, 5, true},   Case{100, 32, 6, 5, true}, Case{100, 33, 0, 0, false},
        Case{101, 25, 0, 0, false}, Case{-1, 40, 0, 0, false}}) {
    const DevelopmentBand b = development_band(c.potential, c.age);
    EXPECT_EQ(b.d, c.d) << c.potential << " at " << c.age;
    EXPECT_EQ(b.d2, c.d2) << c.potential << " at " << c.age;
    // The flag tells whether develop takes a point off the potential; the loss of 4 in the lowest
    // band costs none.
    EXPECT_EQ(b.spends, c.spends) << c.potential << " at " << c.age;
  }
}

TEST(DevelopmentBands, PlayingTimeAndPerformance) {
  struct Case {
    double games, minutes, efficiency, month, time, performance;
  };
  // The factors are percentages, and neighbouring cases hold an edge between them. In June 22
  // games count in full where 21 count for 50, and over 13 games an efficiency of 27 gives 100
  // where 26 gives 33. Games without a minute are a case of their own and give 1 and 1.
  for (const Case& c :
       {Case{12, 400, 400, 1, 50, 50}, Case{13, 0, 100, 1, 1, 1}, Case{13, 39, 27, 1, 25, 100},
        Case{13, 39, 26, 1, 25, 33}, Case{3, 30, 22, 9, 50, 100}, Case{3, 30, 21, 9, 50, 40},
        Case{1, 15, 11, 7, 85, 100}, Case{1, 15, 10, 8, 85, 50}, Case{22, 352, 352, 6, 100, 100},
        Case{22, 352, 330, 6, 100, 60}, Case{21, 352, 330, 6, 50, 50},
        Case{20, 400, 200, 3, 100, 60}, Case{15, 400, 200, 3, 50, 50}}) {
    const PlayingFactors f = playing_factors(c.games, c.minutes, c.efficiency, c.month);
    EXPECT_EQ(f.time, c.time) << c.games << " games, " << c.minutes << " min, month " << c.month;
    EXPECT_EQ(f.performance, c.performance)
        << c.games << " games, " << c.efficiency << " eff, month " << c.month;
  }
}

TEST_F(PlayerGrowth, TheWorkedExamples) {
  struct Case {
    const char* what;
    double potential, age, club, games, minutes, efficiency, month, lg, d, d2, after;
  };
  const double free = kNoClub;
  // The band's change is scaled in steps. A youth at potential 50 starts from 4 and 2, and a
  // coach's skill of 50 adds half, giving 6 and 3; a skill of 100 doubles the 4 and 3 of potential
  // 70 to 8 and 6. A low-potential veteran's loss grows likewise from -4 to -6. Playing time and
  // performance then cut the result, with rounding on the way: 1 scaled by 50 twice stays 1, where
  // 0.25 rounded once at the end would be 0.
  for (const Case& c : {
           Case{"youth, no games", 50, 20, free, 0, 0, 0, 1, 50, 6, 3, 49},
           Case{"youth, 10 games in January", 50, 20, free, 10, 200, 100, 1, 50, 2, 1, 49},
           Case{"20 games of 20 minutes in March", 15, 25, 30, 20, 400, 200, 3, 50, 1, 0, 14},
           Case{"scaled by 50 twice", 15, 25, 30, 10, 200, 100, 1, 50, 1, 0, 14},
           Case{"too old for his band", 30, 33, 30, 0, 0, 0, 10, 50, 0, 0, 30},
           Case{"a low-potential veteran", 5, 31, 30, 0, 0, 0, 10, 50, -6, 0, 5},
           Case{"low potential, not yet a veteran", 5, 30, 30, 0, 0, 0, 10, 50, 0, 0, 5},
           Case{"the top band", 95, 25, 30, 0, 0, 0, 10, 50, 6, 5, 94},
           Case{"a youth coach of 100", 70, 21, 30, 0, 0, 0, 10, 100, 8, 6, 69},
           Case{"no minutes: spent for nothing", 50, 20, free, 5, 0, 0, 9, 50, 0, 0, 49},
           Case{"potential out of range", 101, 25, 30, 0, 0, 0, 10, 50, 0, 0, 101},
       }) {
    SetUp();
    // The birth year is derived from the current year so that it agrees with the age passed to
    // develop.
    const int id = player(c.club, g.db.anno_curr - c.age);
    set(PlayerCol::potenziale, id, c.potential);
    g.db.grid_stat.set(StatCol::giocate, id, c.games);
    g.db.grid_stat.set(StatCol::min, id, c.minutes);
    g.db.grid_stat.set(StatCol::pti, id, c.efficiency);
    g.db.grid_coach.set(CoachCol::lg, 30, c.lg);
    g.db.mese_curr = c.month;
    // The first skill drawn is 8 (blocks), the second 1 (free throws).
    g.rng.script(c.d2 > 0 ? std::vector<double>{0.5, 0.0} : std::vector<double>{0.5});
    const Development dev = develop(g, id, c.age, c.club);
    // A unit left over means that a draw was skipped. The second skill is drawn only for a change
    // above 0, so the case without minutes, whose 3 is cut to 0, scripts a single unit.
    EXPECT_EQ(g.rng.scripted_left(), 0u) << c.what;
    EXPECT_EQ(dev.d, c.d) << c.what;
    EXPECT_EQ(dev.d2, c.d2) << c.what;
    // Skills start at 50, so the cell shows the change: the veteran's -6 leaves 44 in blocks.
    EXPECT_EQ(col(PlayerCol::stoppata, id), 50 + c.d) << c.what;
    EXPECT_EQ(col(PlayerCol::tirolibero, id), 50 + c.d2) << c.what;
    // A band that spends takes its point even when the scaled change is 0; the veteran and the
    // player too old for his band keep theirs.
    EXPECT_EQ(col(PlayerCol::potenziale, id), c.after) << c.what;
    EXPECT_EQ(news(), 0) << c.what << ": not the user's player";
  }
}

TEST_F(PlayerGrowth, TheUsersPlayersFollowTheTrainingPlan) {
  struct Case {
    const char* what;
    double potential;
    int big, big_hours, second, second_hours;  // skill indices and their hours
    std::vector<double> units;
    double d, d2;
    const char* title;
    const char* body_part;  // the skills named
  };
  // The change is scaled by the hours over five. Potential 50 starts from 4 and 2, so one hour
  // leaves 0.8 and 0.4, rounded to 1 and 0; ten hours on the first skill give 8, and five on the
  // second keep 2. A skill without hours can lose a point, and the 0.9 in those two cases is the
  // unit that decides it. The stressed skill brings one more draw, between those of the two
  // skills.
  for (const Case& c : {
           Case{"a band of no change, no hours on the skill",
                9,
                0,
                0,
                8,
                0,
                {0.5, 0.9},
                -1,
                0,
                "Bad period for Rossi0",
                "recently got worse in Blocks.#Coachs of Club20"},
           Case{"the default hour",
                50,
                0,
                0,
                1,
                1,
                {0.5, 0.0},
                1,
                0,
                "Rossi0 improved his skills!",
                "has recently improved in Blocks.##Coaches of Club20"},
           Case{"the stressed skill and five hours on the second",
                50,
                4,
                10,
                1,
                5,
                {0.5, 0.9, 0.0},
                8,
                2,
                "Rossi0 improved his skills!",
                "improved in 3-point Shot and Free Throws."},
           Case{"no hours on the second skill",
                50,
                0,
                0,
                1,
                0,
                {0.5, 0.0, 0.9},
                1,
                -1,
                "Not much training for Rossi0",
                "recently got worse in Free Throws."},
       }) {
    SetUp();
    // All hours go back to one before the case's own are laid over them.
    g.db.trainin.fill(1);
    // Index 0 stands for no stressed skill, so nothing is written for it.
    if (c.big) g.db.trainin[c.big] = c.big_hours;
    g.db.trainin[c.second] = c.second_hours;
    const int id = player(20, 1993);
    set(PlayerCol::potenziale, id, c.potential);
    g.rng.script(c.units);
    const Development dev = develop(g, id, 25, 20);
    EXPECT_EQ(g.rng.scripted_left(), 0u) << c.what;
    EXPECT_EQ(dev.d, c.d) << c.what;
    EXPECT_EQ(dev.d2, c.d2) << c.what;
    ASSERT_EQ(news(), 1) << c.what;
    EXPECT_EQ(title(0), c.title) << c.what;
    EXPECT_NE(body(0).find(c.body_part), std::string::npos) << c.what << ": " << body(0);
    // A match of rfind at position 0 means that the text begins with these words.
    EXPECT_EQ(body(0).rfind("Rossi0 Mario, from Club20, ", 0), 0u) << body(0);
    EXPECT_EQ(rif1(0), id);
    EXPECT_EQ(rif2(0), 20);
  }
}

TEST_F(PlayerGrowth, TwoSkillsImprovedInSpanish) {
  g.db.language = 2;
  // Five hours a skill leave the band's 4 and 2 whole, so both skills improve and the text has to
  // join two names.
  g.db.trainin.fill(5);
  const int id = player(20, 1993);
  set(PlayerCol::potenziale, id, 50);
  g.rng.script({0.5, 0.0});
  develop(g, id, 25, 20);
  ASSERT_EQ(news(), 1);
  EXPECT_EQ(title(0), "El potencial de Rossi0 esta dando sus frutos!!");
  EXPECT_NE(body(0).find("Tapon y Tiro libre"), std::string::npos) << body(0);
}

TEST_F(PlayerGrowth, VeteransLoseFourOnAPhysicalSkill) {
  struct Case {
    double decline_unit, skill_unit;
    PlayerCol skill;  // the one that falls; id for none
  };
  // Age 32 under a veterans coach of 50: a rounded draw 0..118, a decline on 0 or 1.
  for (const Case& c :
       {Case{0.0, 0.0, PlayerCol::velocita}, Case{1.4 / 118, 0.5, PlayerCol::resistenza},
        Case{0.0, 0.99, PlayerCol::elevazione}, Case{1.5 / 118, 0.0, PlayerCol::id}}) {
    SetUp();
    const int mine = player(20, 1986);
    // The skill is drawn only after a decline, so a case without one scripts a single unit; a
    // second would be left over and fail the check below.
    g.rng.script(c.skill == PlayerCol::id ? std::vector<double>{c.decline_unit}
                                          : std::vector<double>{c.decline_unit, c.skill_unit});
    // The top of the range is 100 less the age plus the coach's skill, here 100 - 32 + 50 = 118. A
    // draw of 1.4 rounds to 1 and declines, while 1.5 rounds to 2 and does not.
    const double change = ageing_decline(g, mine, 32, 20);
    EXPECT_EQ(g.rng.scripted_left(), 0u);
    EXPECT_EQ(change, c.skill == PlayerCol::id ? 0 : -4);
    for (PlayerCol s : {PlayerCol::velocita, PlayerCol::resistenza, PlayerCol::elevazione})
      EXPECT_EQ(col(s, mine), s == c.skill ? 46 : 50);
    if (c.skill == PlayerCol::id) {
      EXPECT_EQ(news(), 0);
      continue;
    }
    ASSERT_EQ(news(), 1);
    EXPECT_EQ(title(0), "The years are felt by Rossi0");
    EXPECT_EQ(body(0),
              "Rossi0 Mario, from Club20, recently got worse in some physical skills.##Coaches of "
              "Club20 know well that he is not so young anymore.");
  }
  // Another club's veteran declines without news; a coach of 100 with veterans and age 40 make
  // a draw of 0..160.
  SetUp();
  const int other = player(30, 1978);
  g.db.grid_coach.set(CoachCol::lv, 30, 100.0);
  g.rng.script({1.4 / 160, 0.0});
  EXPECT_EQ(ageing_decline(g, other, 40, 30), -4);
  EXPECT_EQ(news(), 0);
}

// The skills read once for the daily pass are those the development reads one player at a time.
TEST_F(PlayerGrowth, TheCoachesSkillsReadOnceAreTheOnesReadEachTime) {
  Db& db = g.db;
  db.grid_coach.set(CoachCol::lv, 30, 77.0);
  db.grid_coach.set(CoachCol::lv, 0, 12.0);
  db.grid_team.set(TeamCol::coach, 31, static_cast<double>(kNoClub));
  // Built after the three changes above, because it reads the coaches' skills at this point.
  const CoachSkills veterans(db, CoachCol::lv);
  struct Case {
    double club, skill;
  };
  // A fractional club is cut to its whole part. No club, or a club without a coach, counts as 50,
  // and a number outside the table falls back to coach 0, here 12.
  for (const Case& c : {Case{30, 77}, Case{30.5, 77}, Case{kNoClub, 50}, Case{31, 50},
                        Case{-1, 12}, Case{5000, 12}}) {
    EXPECT_EQ(veterans.of(c.club), c.skill) << c.club;
    // At 40, a draw of 0..(60 + skill): a decline (and a second draw, for the skill) below 1.5.
    for (const double drawn : {1.4, 1.6}) {
      // The two draws fall on their own sides of 1.5 only if the right skill is used. At 77 the
      // range is 137, and 1.6 / 137 taken over the 110 of a default 50 would be 1.28, a decline
      // where none is due.
      const double unit = drawn / (60 + c.skill);
      const std::vector<double> units =
          drawn < 1.5 ? std::vector<double>{unit, 0.0} : std::vector<double>{unit};
      // SetUp resets the world, so the three changes are made again for the call that reads the
      // skill itself.
      SetUp();
      db.grid_coach.set(CoachCol::lv, 30, 77.0);
      db.grid_coach.set(CoachCol::lv, 0, 12.0);
      db.grid_team.set(TeamCol::coach, 31, static_cast<double>(kNoClub));
      g.rng.script(units);
      const double alone = ageing_decline(g, player(20, 1978), 40, c.club);
      EXPECT_EQ(alone, drawn < 1.5 ? -4 : 0) << c.club << " " << drawn;
      // The same units are played again on a new player, so both ways of getting the skill start
      // from equal conditions.
      g.rng.script(units);
      EXPECT_EQ(ageing_decline(g, player(20, 1978), 40, c.club, veterans.of(c.club)), alone)
          << c.club << " " << drawn;
      EXPECT_EQ(g.rng.scripted_left(), 0u);
    }
  }
}

TEST_F(PlayerGrowth, SkillsAreHeldWithinOneAndAHundredAndRerated) {
  const int id = player(30);
  set(PlayerCol::velocita, id, -3);
  set(PlayerCol::tiro3, id, 104);
  set(PlayerCol::ingaggio_voluto, id, 1);
  set(PlayerCol::valore_reale, id, 1);
  // The wanted salary and the value were set to 1, so finding the computed figures afterwards
  // shows that they were rewritten.
  keep_skills_and_rerate(g, id);
  EXPECT_EQ(col(PlayerCol::velocita, id), 1);
  EXPECT_EQ(col(PlayerCol::tiro3, id), 100);
  // The held values count, -3 as 1 and 104 as 100: 751 / 15 is about 50.07.
  const double mean = (13 * 50 + 1 + 100) / 15.0;
  EXPECT_DOUBLE_EQ(col(PlayerCol::ovr, id), overall_for_mean(mean));
  EXPECT_EQ(col(PlayerCol::ingaggio_voluto, id), wanted_salary_for_mean(mean));
  EXPECT_EQ(col(PlayerCol::valore_reale, id), market_value_for_mean(mean));
  EXPECT_EQ(col(PlayerCol::stip, id), 1000) << "the contract does not follow";
  EXPECT_EQ(col(PlayerCol::prezzo, id), 5000) << "nor the asking price";
}

// A skill is written, and its change logged, only where holding it changes the cell: a text
// becomes its number, a number within range stays untouched.
TEST_F(PlayerGrowth, HoldingSkillsLogsOnlyTheCellsItChanges) {
  const int id = player(30);
  PlayerTable& p = g.db.grid_player;
  p.set(PlayerCol::difesa, id, "70");
  set(PlayerCol::stoppata, id, 0);
  // The stamps are taken after the two writes above, which would otherwise pass for changes made
  // by the call.
  const Table::Stamp difesa = p.stamp(PlayerCol::difesa), stoppata = p.stamp(PlayerCol::stoppata),
                     passaggio = p.stamp(PlayerCol::passaggio);
  keep_skills_and_rerate(g, id);
  EXPECT_FALSE(p.at(PlayerCol::difesa, id).is_text());
  EXPECT_EQ(col(PlayerCol::difesa, id), 70);
  EXPECT_EQ(col(PlayerCol::stoppata, id), 1);
  EXPECT_NE(p.stamp(PlayerCol::difesa), difesa);
  EXPECT_NE(p.stamp(PlayerCol::stoppata), stoppata);
  EXPECT_EQ(p.stamp(PlayerCol::passaggio), passaggio);
  // The text counts as 70 and the 0 as its held 1: 721 / 15 is about 48.07.
  const double mean = (13 * 50 + 70 + 1) / 15.0;
  EXPECT_DOUBLE_EQ(col(PlayerCol::ovr, id), overall_for_mean(mean));
}

}  // namespace
}  // namespace tarvolin
