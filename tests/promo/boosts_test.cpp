// What each diamond purchase changes, on a seeded career: the price taken, the values moved by
// their rules, what is worked out again and what stays, and the one news item of each.
#include "promo/boosts.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ratings.h"
#include "season/career_fixture.h"

namespace tarvolin {
namespace {

// The seeded career is built with this club, and its news, money and player checks all refer to
// it; the club one number higher serves as the untouched neighbour.
constexpr int kClub = 12;

class BoostsTest : public ::testing::Test {
 protected:
  // The career is generated once for the suite and each test works on its own copy in g. Writing
  // through base_ would leak one test's changes into the next.
  static void SetUpTestSuite() {
    base_ = std::make_unique<Game>();
    testing::new_career(*base_, 31, kClub);
  }
  static void TearDownTestSuite() { base_.reset(); }
  // Copies the shared career and sets 200 diamonds, enough for the dearest sequence here, 100 plus
  // 30. The table-driven tests call it again for each row, so no row sees the cells, diamonds or
  // news left by the one before.
  void SetUp() override {
    g = *base_;
    g.db.dmds = 200;
  }

  double team(TeamCol c) const { return g.db.grid_team.num(c, kClub); }
  // Scans in row order, so it gives the club's lowest player row, or -1 when the club has nobody.
  int first_player_of(int club) const {
    for (int p = 0; p < count_of(g.db.tot_player); ++p)
      if (g.db.team_from_player(p) == club) return p;
    return -1;
  }
  // The newest item is read at row tot_news - 1, so this makes sense only after something has been
  // written to the news.
  std::string last_title() const {
    return g.db.grid_new.str(NewCol::title, count_of(g.db.tot_news) - 1);
  }
  std::string last_body() const {
    return g.db.grid_new.str(NewCol::msg, count_of(g.db.tot_news) - 1);
  }

  static std::unique_ptr<Game> base_;
  Game g;
};
std::unique_ptr<Game> BoostsTest::base_;

TEST_F(BoostsTest, TheSalaryCapGrowsByATenthRoundedUpAfterItsFloor) {
  const struct {
    double cap, after;
  } cases[] = {{1000, 1650}, {1500, 1650}, {1501, 1652}, {40000, 44000}, {-20, 1650}};
  for (const auto& c : cases) {
    SetUp();
    const double news = g.db.tot_news;
    g.db.grid_team.set(TeamCol::tetto, kClub, c.cap);
    Aumenta_Tetto(g, kClub, 16);
    EXPECT_EQ(team(TeamCol::tetto), c.after) << c.cap;
    EXPECT_EQ(g.db.dmds, 184);
    EXPECT_EQ(g.db.tot_news, news + 1);
  }
  EXPECT_EQ(last_title(), g.db.name_from_team(kClub) + " increase his Salary Cap!");
  // The first reference holds the fixed number 999999 here, not a player or coach row; the club
  // goes in the second reference.
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, count_of(g.db.tot_news) - 1), 999999);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, count_of(g.db.tot_news) - 1), kClub);
}

TEST_F(BoostsTest, FinancesAndBudgetGrowByATenthOfTheirSize) {
  const struct {
    double value, after;
  } cases[] = {{12345, 13580}, {-50000, -45000}, {0, 2}, {5, 6}, {10, 11}};
  for (const auto& c : cases) {
    SetUp();
    g.db.grid_team.set(TeamCol::finanze, kClub, c.value);
    g.db.grid_team.set(TeamCol::budget, kClub, c.value);
    Aumenta_Finanze(g, kClub, 100);
    EXPECT_EQ(team(TeamCol::finanze), c.after) << c.value;
    // Both cells start from the same value, so a boost that wrote to the wrong column, or to both,
    // would show here before the budget's own boost runs.
    EXPECT_EQ(team(TeamCol::budget), c.value) << "the finances' boost leaves the budget";
    Aumenta_Budget(g, kClub, 30);
    EXPECT_EQ(team(TeamCol::budget), c.after) << c.value;
    EXPECT_EQ(g.db.dmds, 70);
  }
  EXPECT_EQ(last_title(),
            g.db.name_from_team(kClub) + " increased his budget for buy new players!");
}

TEST_F(BoostsTest, OneMoreTrainingHourAndItsNewsInTheLanguageOfTheMoment) {
  // Language 1 selects the Italian texts. The language is read when the purchase is made, so it
  // must be set before the call.
  g.db.language = 1;
  g.db.tot_ore = 29;
  Aumenta_Ore(g, kClub, 30);
  EXPECT_EQ(g.db.tot_ore, 30);
  EXPECT_EQ(g.db.dmds, 170);
  EXPECT_EQ(last_title(), g.db.name_from_team(kClub) + " aumenta le ore di allenamento!");
  EXPECT_EQ(last_body(), g.db.name_from_team(kClub) +
                             ", dopo un miglioramento delle strutture, ha aumentato di 1 ora le "
                             "ore settimanali di allenamento");
  const int row = count_of(g.db.tot_news) - 1;
  EXPECT_EQ(g.db.grid_new.num(NewCol::giorno, row), g.db.giorno_curr);
  EXPECT_EQ(g.db.grid_new.num(NewCol::mese, row), g.db.mese_curr);
  EXPECT_EQ(g.db.grid_new.num(NewCol::anno, row), g.db.anno_curr);
}

TEST_F(BoostsTest, ExtraTrainingRaisesOneDrawnSkillOfEachPlayerOfTheClubOnly) {
  Db& db = g.db;
  std::vector<int> ours;
  for (int p = 0; p < count_of(db.tot_player); ++p)
    if (db.team_from_player(p) == kClub) ours.push_back(p);
  ASSERT_GE(ours.size(), 3u);
  const int other = first_player_of(kClub + 1);
  // This copy is taken before the two cells below are forced, so it holds the career's own values
  // for the later comparisons.
  const PlayerTable before = db.grid_player;
  // Draws in row order: the free throw (column 10), intuition (24), then column 17 for the rest.
  db.grid_player.set(PlayerCol::tirolibero, ours[0], 98.0);
  db.grid_player.set(PlayerCol::intuito, ours[1], 100.0);
  // A draw picks one of columns 10 to 24: 0.0 gives the first, 0.9999 the last, and 7/14 the
  // middle one, 17. The script must hold exactly one value for each of the club's players, in row
  // order.
  std::vector<double> draws = {0.0, 0.9999};
  for (size_t k = 2; k < ours.size(); ++k) draws.push_back(7.0 / 14);
  g.rng.script(draws);
  Allenamento_Extra(g, kClub, 25);
  EXPECT_EQ(g.rng.scripted_left(), 0u) << "one draw a player";
  EXPECT_EQ(db.grid_player.num(PlayerCol::tirolibero, ours[0]), 100) << "98 + 4 held at 100";
  EXPECT_EQ(db.grid_player.num(PlayerCol::intuito, ours[1]), 100) << "100 stays";
  // Starts at the third player because the first two drew other columns. The blocked-shot skill
  // gains 4 and is held at 100.
  for (size_t k = 2; k < ours.size(); ++k)
    EXPECT_EQ(db.grid_player.num(PlayerCol::stoppata, ours[k]),
              std::min(100.0, before.num(PlayerCol::stoppata, ours[k]) + 4));
  // Each one rated again, even the one whose skill stayed; salary and price kept.
  for (int p : ours) {
    // Calcolo_Overall writes the new overall into the game it is given, so it runs on a copy. If
    // the purchase had left a stale rating in g, the copy's fresh one would differ from it.
    Game copy = g;
    const double m = Calcolo_Overall(copy, p);
    EXPECT_DOUBLE_EQ(db.ovr_from_player(p), copy.db.ovr_from_player(p));
    EXPECT_EQ(db.grid_player.num(PlayerCol::ingaggio_voluto, p), wanted_salary_for_mean(m));
    EXPECT_EQ(db.grid_player.num(PlayerCol::valore_reale, p), market_value_for_mean(m));
    EXPECT_EQ(db.stip_from_player(p), before.num(PlayerCol::stip, p));
    EXPECT_EQ(db.prezzo_from_player(p), before.num(PlayerCol::prezzo, p));
  }
  for (int c = 0; c < PlayerTable::columns; ++c)
    EXPECT_EQ(db.grid_player.num(c, other), before.num(c, other)) << "another club's player";
  EXPECT_EQ(db.dmds, 175);
  EXPECT_EQ(last_title(), db.name_from_team(kClub) + " made an extra training!");
}

TEST_F(BoostsTest, ABoughtAbilityRaisesTheMeanByTwoAndKeepsSalaryAndPrice) {
  Db& db = g.db;
  // Takes the first player of the club without an ability (0), so that the rise measured below
  // comes from one ability alone.
  int p = -1;
  for (int q = 0; q < count_of(db.tot_player) && p < 0; ++q)
    if (db.team_from_player(q) == kClub && db.ab_from_player(q) == 0) p = q;
  ASSERT_GE(p, 0);
  const double ovr = db.ovr_from_player(p),
               wanted = db.grid_player.num(PlayerCol::ingaggio_voluto, p);
  const double value = db.grid_player.num(PlayerCol::valore_reale, p);
  const double stip = db.stip_from_player(p), prezzo = db.prezzo_from_player(p);
  Assegna_Abilita_Player(g, p, 3, 8);
  EXPECT_EQ(db.ab_from_player(p), 3);
  // The overall is the mean divided by 0.9584, so two points on the mean show as about 2.087 on
  // the overall.
  EXPECT_NEAR(db.ovr_from_player(p) - ovr, 2 / 0.9584, 1e-9);
  // The wanted salary and the real value follow the mean and rise with it, while the current
  // salary and asking price must keep the figures saved above.
  EXPECT_GT(db.grid_player.num(PlayerCol::ingaggio_voluto, p), wanted);
  EXPECT_GT(db.grid_player.num(PlayerCol::valore_reale, p), value);
  EXPECT_EQ(db.stip_from_player(p), stip);
  EXPECT_EQ(db.prezzo_from_player(p), prezzo);
  EXPECT_EQ(db.dmds, 192);
  EXPECT_EQ(last_title(), db.surname_from_player(p) + " learned a new ability!");
  EXPECT_EQ(last_body(), db.name_from_player(p) + " " + db.surname_from_player(p) +
                             " has got the ability: 3-POINT SPECIALIST");
  const int row = count_of(db.tot_news) - 1;
  EXPECT_EQ(db.grid_new.num(NewCol::rif1, row), p);
  EXPECT_EQ(db.grid_new.num(NewCol::rif2, row), kClub);
  // A second one replaces the first.
  Assegna_Abilita_Player(g, p, 7, 10);
  EXPECT_EQ(db.ab_from_player(p), 7);
  // Still measured from the overall before either purchase: abilities that added up would give
  // about 4.17 instead of 2.087.
  EXPECT_NEAR(db.ovr_from_player(p) - ovr, 2 / 0.9584, 1e-9);
}

TEST_F(BoostsTest, ACoachPointMovesTheOverallByAFifthAndKeepsTheWage) {
  Db& db = g.db;
  db.language = 2;
  const int coach = row_of(db.id_allenatore);
  const double ab = db.ab_from_coach(coach), dif = db.dif_from_coach(coach);
  const double wage = db.grid_coach.num(CoachCol::ingaggio_voluto, coach);
  // Skill 9 is the defence column, which gains one whole point while the overall gains only 0.2.
  Assegna_Abilita_Coach(g, coach, 9, 5);
  EXPECT_EQ(db.dif_from_coach(coach), dif + 1);
  EXPECT_NEAR(db.ab_from_coach(coach), ab + 0.2, 1e-9);
  EXPECT_EQ(db.grid_coach.num(CoachCol::ingaggio_voluto, coach), wage);
  EXPECT_EQ(db.dmds, 195);
  EXPECT_EQ(last_title(), "Has mejorado como Entrenador!");
  EXPECT_EQ(last_body(), "Has mejorado tus cualidades de Entrenador en: DEFENSA");
  const int row = count_of(db.tot_news) - 1;
  // A coach is referred to by his row with a minus sign, where the ability news above stores a
  // player's row as it is.
  EXPECT_EQ(db.grid_new.num(NewCol::rif1, row), -coach);
  EXPECT_EQ(db.grid_new.num(NewCol::rif2, row), kClub);
  // The routine itself has no ceiling: the shop decides what may be bought.
  db.grid_coach.set(CoachCol::mercato, coach, 100.0);
  Assegna_Abilita_Coach(g, coach, 12, 5);
  EXPECT_EQ(db.mercato_from_coach(coach), 101);
}

TEST(BoostNames, AbilitiesAndCoachSkillsInTheThreeLanguages) {
  EXPECT_EQ(ability_name(1).en, "STRONG REBOUNDER");
  EXPECT_EQ(ability_name(6).it, "ANCORA DELLA DIFESA");
  EXPECT_EQ(ability_name(7).es, "CLOSER");
  // Numbers just outside 1 to 7 give empty names instead of failing. Coach skills have their own
  // numbering, in which 7 is not a skill.
  EXPECT_EQ(ability_name(0).en, "");
  EXPECT_EQ(ability_name(8).en, "");
  EXPECT_EQ(coach_skill_name(10).en, "WORK WITH YOUNG PLAYERS");
  EXPECT_EQ(coach_skill_name(12).it, "ABILITA' DI MERCATO");
  EXPECT_EQ(coach_skill_name(7).en, "");
}

}  // namespace
}  // namespace tarvolin
