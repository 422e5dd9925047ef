// Direct rights, the verdict on each objective, fame, and the next objectives.
#include "season/objectives.h"

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace tarvolin {
namespace {

class Objectives : public testing::WorldTest {
 protected:
  // The year 2018 takes the later-season path of the objectives, and 2017 the first-season one.
  // Club and coach 90 are the user's, and experience starts at zero so that a test reads just what
  // the pass gave.
  void SetUp() override {
    WorldTest::SetUp();
    g.db.anno_curr = 2018;
    g.db.squadra_id = 90;
    g.db.id_allenatore = 90;
    for (int t = 0; t < 92; ++t) g.db.grid_coach.set(CoachCol::esperienza, t, 0.0);
  }
  // A club of a championship at a place with a right, an objective, confidence and fame.
  void club(int t, double champ, double place, double right, double objective, double trust = 5,
            double fame = 10) {
    // Finances start at 100,000 in each case, so a 4 per cent bonus shows as 104,000.
    TeamTable& team = g.db.grid_team;
    team.set(TeamCol::champ, t, champ);
    team.set(TeamCol::pos, t, place);
    team.set(TeamCol::diritto, t, right);
    team.set(TeamCol::obb, t, objective);
    team.set(TeamCol::fiducia, t, trust);
    team.set(TeamCol::fama, t, fame);
    team.set(TeamCol::finanze, t, 100000.0);
  }
  double experience(int t) const { return g.db.grid_coach.num(CoachCol::esperienza, t); }
};

TEST_F(Objectives, TheDirectRightsOfTheFinalPlaces) {
  struct Case {
    double champ, place, right;
  };
  // Right 2 goes to the last three places of championship 2 but only to the last of 3, 4 and 5;
  // the 14th of a First Division group gets none. First place in championship 5 gives no right
  // either.
  const Case cases[] = {{0, 1, 1},  {1, 14, 0}, {2, 1, 1},  {2, 14, 2}, {2, 15, 2},
                        {2, 16, 2}, {2, 13, 0}, {3, 1, 1},  {3, 16, 2}, {3, 15, 0},
                        {4, 16, 2}, {5, 1, 0},  {5, 16, 2}, {5, 2, 0}};
  int t = 0;
  for (const Case& c : cases) club(t++, c.champ, c.place, 0, 3);
  Diritti_Sicuri(g);
  t = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(g.db.diritto_from_team(t), c.right) << c.champ << " place " << c.place;
    // Right 1 pays the coach 3 points, while a right of 2 leaves him at 0.
    EXPECT_EQ(experience(t), c.right == 1 ? 3 : 0) << c.champ << " place " << c.place;
    ++t;
  }
}

TEST_F(Objectives, TheVerdictMovesConfidenceFameFinancesAndExperience) {
  struct Case {
    double champ, place, right, objective, trust, fame;
    double trust_after, fame_after, finances_after, experience;
  };
  // A miss takes 2 from confidence and gives no experience. A met objective adds 1 and gives 5,
  // and one beaten by far adds 2 and gives 11, save where noted. Confidence is held within 1 and
  // 10: 2 - 2 = 0 ends at 1, and 8 + 2 at 10. Meeting the objective does not by itself bring fame
  // or the bonus: the First Division 2nd with objective 2 gets neither.
  const Case cases[] = {
      // First Division 2nd winning the 2nd v 3rd playoff: objective 1 missed, 2 met.
      {0, 2, 1, 1, 5, 10, 3, 10, 100000, 0},
      {0, 2, 1, 2, 5, 10, 6, 10, 100000, 5},
      // League A: 6th with the title meets 1; 1st losing the playoffs misses 1, meets 2.
      {5, 6, 1, 1, 5, 10, 6, 11, 104000, 5},
      {5, 1, 0, 1, 5, 10, 3, 10, 100000, 0},
      {5, 1, 0, 2, 5, 10, 6, 10, 100000, 5},
      // League C 15th: saved by its playout meets 5; relegated misses it.
      {3, 15, 0, 5, 5, 10, 6, 10, 100000, 5},
      {3, 15, 2, 5, 5, 10, 3, 10, 100000, 0},
      // Confidence at its bounds; 1.99 missing ends at 1.
      {3, 1, 1, 1, 10, 10, 10, 11, 104000, 5},
      {3, 1, 1, 3, 8, 10, 10, 11, 104000, 11},
      {3, 20, 0, 1, 2, 10, 1, 10, 100000, 0},
      {3, 20, 0, 1, 1, 10, 1, 10, 100000, 0},
      {3, 20, 0, 1, 1.99, 10, 1, 10, 100000, 0},
      // A First Division board at 10 gives no experience for objective 4; League B does.
      {0, 9, 0, 4, 10, 10, 10, 10, 100000, 0},
      {4, 9, 0, 4, 10, 10, 10, 10, 100000, 5},
      // Fame 19 met well reaches 20.
      {4, 1, 1, 4, 5, 19, 7, 20, 104000, 11},
  };
  int t = 0;
  for (const Case& c : cases) club(t++, c.champ, c.place, c.right, c.objective, c.trust, c.fame);
  Controllo_Obiettivo(g);
  t = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(t));
    EXPECT_EQ(g.db.fiducia_from_team(t), c.trust_after);
    EXPECT_EQ(g.db.fama_from_team(t), c.fame_after);
    EXPECT_EQ(g.db.finanze_from_team(t), c.finances_after);
    EXPECT_EQ(experience(t), c.experience);
    ++t;
  }
}

TEST_F(Objectives, ANegativeBonusAndTheUsersExperienceAsCards) {
  club(90, 0, 1, 1, 1);
  g.db.grid_team.set(TeamCol::finanze, 90, -40000.0);
  Controllo_Obiettivo(g);
  // The bonus is 4 per cent of the balance whatever its sign, so -40,000 loses another 1,600.
  EXPECT_EQ(g.db.finanze_from_team(90), -41600);
  // The user's coach row gets nothing directly; his 5 points arrive as a reward card.
  EXPECT_EQ(experience(90), 0);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].qta, 5);
}

TEST_F(Objectives, FameOfTheFirstAndTheLast) {
  club(0, 5, 1, 0, 1, 5, 18);
  club(1, 5, 1, 0, 1, 5, 19);
  club(2, 5, 16, 0, 1, 5, 1);
  club(3, 0, 14, 0, 1, 5, 7);
  club(4, 2, 14, 0, 1, 5, 7);
  // First place adds a point of fame and 4 experience at 18, but neither at 19. Last place takes a
  // point and stops at 1.
  Regola_Fama(g);
  EXPECT_EQ(g.db.fama_from_team(0), 19);
  EXPECT_EQ(experience(0), 4);
  EXPECT_EQ(g.db.fama_from_team(1), 19);
  EXPECT_EQ(experience(1), 0);
  EXPECT_EQ(g.db.fama_from_team(2), 1);
  EXPECT_EQ(g.db.fama_from_team(3), 6) << "14th is the last of a First Division group";
  // Championship 2 has 16 clubs, so 14th is not the last place there.
  EXPECT_EQ(g.db.fama_from_team(4), 7);
}

TEST_F(Objectives, ALaterSeasonsObjectiveByPlaceAndRight) {
  struct Case {
    double champ, place, right, objective;
  };
  // A right overrides the place: 15th in championship 3 gets 5 without one but 1 with right 2, and
  // right 1 gives 5. In championship 5 right 1 is the title and gives 1 instead.
  const Case cases[] = {
      {0, 1, 1, 5},  {0, 2, 1, 5},  {0, 3, 0, 1},  {0, 4, 0, 2},  {0, 7, 0, 3},  {0, 11, 0, 4},
      {0, 13, 0, 5}, {0, 14, 0, 5}, {2, 1, 1, 5},  {2, 4, 0, 1},  {2, 5, 0, 2},  {2, 8, 0, 3},
      {2, 13, 2, 1}, {2, 14, 2, 1}, {3, 13, 0, 4}, {3, 14, 0, 4}, {3, 15, 0, 5}, {3, 15, 2, 1},
      {3, 16, 2, 1}, {5, 1, 0, 1},  {5, 6, 1, 1},  {5, 15, 0, 5}, {5, 16, 2, 1}, {4, 3, 1, 5},
  };
  int t = 0;
  for (const Case& c : cases) club(t++, c.champ, c.place, c.right, 0);
  Assegnazione_Obiettivi(g);
  t = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(g.db.obb_from_team(t), c.objective) << c.champ << " place " << c.place;
    ++t;
  }
}

TEST_F(Objectives, TheFirstSeasonsObjectiveByCategory) {
  // This year replaces the 2018 of SetUp and makes the pass choose by category, not by final
  // place.
  g.db.anno_curr = 2017;
  struct Case {
    double champ, cat;
    double draw;  // the unit drawn for the club's chance
    double objective;
  };
  // A rounded draw 0..2 gives 0 for units below 1/4; 0..3 for units below 1/6.
  const Case cases[] = {
      {0, 4, -1, 1},   {0, 3, 0.1, 1},  {0, 3, 0.5, 2}, {0, 2, 0.1, 4}, {0, 2, 0.2, 3},
      {0, 1, -1, 4},   {2, 6, -1, 1},   {2, 5, 0.1, 3}, {2, 4, 0.5, 3}, {2, 3, 0.1, 4},
      {3, 9, -1, 1},   {3, 8, 0.9, 2},  {3, 7, 0.1, 4}, {3, 6, -1, 5},  {4, 12, -1, 1},
      {4, 11, 0.1, 3}, {4, 9, -1, 5},   {5, 15, -1, 1}, {5, 14, -1, 2}, {5, 13, 0.6, 3},
      {5, 12, 0.1, 4}, {5, 12, 0.6, 5},
  };
  // Clubs beyond the cases could otherwise take units from the script and shift the draws that
  // follow.
  for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::cat, t, 99.0);  // kept: no draw
  std::vector<double> units;
  int t = 0;
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::champ, t, c.champ);
    g.db.grid_team.set(TeamCol::cat, t, c.cat);
    // Units are queued in club order, the order in which the pass takes them. In championship 0,
    // category 2, 0.1 x 3 rounds to 0 and gives objective 4, while 0.2 x 3 rounds to 1 and gives
    // 3.
    if (c.draw >= 0) units.push_back(c.draw);
    ++t;
  }
  g.db.grid_team.set(TeamCol::obb, 91, 3.0);
  g.rng.script(units);
  Assegnazione_Obiettivi(g);
  EXPECT_EQ(g.rng.scripted_left(), 0u) << "one draw for each club that needs one";
  t = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(g.db.obb_from_team(t), c.objective) << c.champ << " category " << c.cat;
    ++t;
  }
  EXPECT_EQ(g.db.obb_from_team(91), 3) << "a category outside the table keeps its objective";
}

}  // namespace
}  // namespace tarvolin
