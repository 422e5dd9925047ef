/*
 * Tests how players are created, refilled in place and released, and how coaches are created and
 * rated, using the in-memory tables of a Game. Scripted tests queue random outcomes in the order
 * creation consumes them and compare exact cells; seeded runs create many players and check ranges
 * and frequencies. The Generation fixture supplies the reference data and club categories and
 * starts without players, so a new player's row is the running total minus one. The coach tests
 * use a Game of their own.
 */
#include "core/player_generation.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/coaches.h"
#include "core/ratings.h"
#include "data/name_lists.h"
#include "data/reference_tables.h"

namespace tarvolin {
namespace {

// Scripts rounded draws by their outcome: {k, n} makes random_round(n) give k.
void script_draws(Random& rng, std::initializer_list<std::pair<double, double>> draws) {
  // Each pair becomes a fraction of its range: {1, 4} gives 0.25 and {4, 4} gives 1.0. A zero
  // range gives 0.0 instead of dividing by zero, and still takes its place in the queue, so later
  // draws stay aligned.
  std::vector<double> units;
  for (auto [k, n] : draws) units.push_back(n > 0 ? k / n : 0.0);
  rng.script(units);
}

class Generation : public ::testing::Test {
 protected:
  // The totals and both grids start empty together, so row numbers and totals agree from the first
  // player on. The fixed seed makes the frequency checks repeatable.
  void SetUp() override {
    g.rng.seed(7);
    Cat_Db3(g);
    Nat_Db4(g);
    g.db.grid_team.create(92);
    // Categories cycle through 1 to 15: club 0 gets 1, club 14 gets 15, club 15 starts again at 1.
    // The scripted tests use clubs 0 and 14, the two ends.
    for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::cat, t, 1 + t % 15);
    g.db.tot_player = 0;
    g.db.tot_stat = 0;
    g.db.grid_player.create(0);
    g.db.grid_stat.create(0);
  }
  double cell(PlayerCol c, int row) const { return g.db.grid_player.num(c, row); }
  // Relies on the fifteen skill columns being adjacent in the enum, from tirolibero to intuito.
  // Tests index the result, so a reordered column would shift their checks; index 9 is stamina,
  // which has rules of its own.
  std::vector<double> skills(int row) const {
    std::vector<double> v;
    for (int c = static_cast<int>(PlayerCol::tirolibero); c <= static_cast<int>(PlayerCol::intuito);
         ++c)
      v.push_back(g.db.grid_player.Table::num(c, row));
    return v;
  }
  Game g;
};

TEST_F(Generation, ScriptedYoungClubPlayerTakesEveryDrawInOrder) {
  const int team = 0;  // category 1: spread 50, base 5
  g.db.anno_curr = 2020;
  // Surname, given name and age come first. A young player's age is 12 plus the draw: 12 + 7 = 19,
  // so in 2020 he was born in 2001.
  script_draws(g.rng, {{0, 2033}, {803, 804}, {7, 7}});
  g.rng.script({0.0, 0.0, 0.0});  // height, weight up, weight down
  // Nation, contract case and potential. The last draw of 81 on top of 19 gives the potential of
  // 100.
  script_draws(g.rng, {{0, 119}, {4, 4}, {81, 81}});
  std::vector<std::pair<double, double>> rest;
  // The first pass draws fifteen skills at the top of the spread, 5 + 50 = 55 each.
  for (int i = 0; i < 15; ++i) rest.push_back({50, 50});
  rest.push_back({0, 50});  // first young redraw: 5 - 2 = 3, raised to 5
  // With the redraw above, these make fourteen, one for each skill but stamina. Each gives 5 + 50
  // - 2 = 53.
  for (int i = 0; i < 13; ++i) rest.push_back({50, 50});
  rest.push_back({1, 7});    // an ability is drawn...
  // The ability number is this draw plus one: 2 stands for ability 3.
  rest.push_back({2, 6});    // ...3-POINT SPECIALIST, dropped: tiro3 is 53
  rest.push_back({100, 100});  // shirt "00"
  for (auto d : rest) script_draws(g.rng, {d});

  // The first 0 gives him a club contract, the 2 fixes the role, and the last two flags are weak
  // (off) and young (on).
  Creazione_Giocatore(g, team, 0, 1, 2, 0, 1);
  // An empty queue shows that creation took exactly the scripted number of draws; one draw more or
  // fewer would shift the meaning of those after it.
  EXPECT_EQ(g.rng.scripted_left(), 0u);
  ASSERT_EQ(g.db.tot_player, 1);
  ASSERT_EQ(g.db.tot_stat, 1);
  const PlayerTable& p = g.db.grid_player;
  EXPECT_EQ(p.str(PlayerCol::surname, 0), family_names().front());
  EXPECT_EQ(p.str(PlayerCol::name, 0), given_names().back());
  EXPECT_EQ(cell(PlayerCol::born, 0), 2001);
  EXPECT_EQ(cell(PlayerCol::team, 0), team);
  EXPECT_EQ(g.db.grid_team.num(TeamCol::numgioc, team), 1);
  EXPECT_EQ(cell(PlayerCol::ruolo, 0), 2);
  // 170 + 3.5 x 2 for the role, plus a height draw of zero.
  EXPECT_EQ(cell(PlayerCol::altezza, 0), 177);
  // Weight starts at height minus 100, here 177 - 100, and both weight draws are zero.
  EXPECT_EQ(cell(PlayerCol::peso, 0), 77);
  EXPECT_EQ(cell(PlayerCol::nation, 0), 0);
  EXPECT_EQ(cell(PlayerCol::scadenza, 0), 1095);  // the fifth contract case
  EXPECT_EQ(cell(PlayerCol::potenziale, 0), 100);
  std::vector<double> want(15, 53);
  want[0] = 5;
  want[9] = 55;  // stamina keeps its first draw
  EXPECT_EQ(skills(0), want);
  EXPECT_EQ(cell(PlayerCol::ab, 0), 0);
  EXPECT_EQ(p.str(PlayerCol::numero, 0), "00");
  EXPECT_EQ(cell(PlayerCol::cond, 0), 100);
  EXPECT_EQ(cell(PlayerCol::inj, 0), kAvailable);
  EXPECT_EQ(cell(PlayerCol::futuro, 0), kNoClub);
  EXPECT_EQ(cell(PlayerCol::pres, 0), kNoClub);
  EXPECT_GT(cell(PlayerCol::ovr, 0), 0);
  EXPECT_EQ(cell(PlayerCol::stip, 0), cell(PlayerCol::ingaggio_voluto, 0));
  EXPECT_EQ(cell(PlayerCol::prezzo, 0), cell(PlayerCol::valore_reale, 0));
  for (int c = 0; c < StatTable::columns; ++c) EXPECT_EQ(g.db.grid_stat.Table::num(c, 0), 0);
}

TEST_F(Generation, AbilityIsKeptOnlyWhenItsSkillsAllowIt) {
  const int team = 14;  // category 15: spread 42, base 58
  // The two cases sit on either side of the limit of 70: 58 + 12 = 70 keeps ability 3, while 58 +
  // 11 = 69 loses it and leaves 0.
  for (auto [tiro3_draw, kept] : {std::pair{12.0, 3.0}, std::pair{11.0, 0.0}}) {
    script_draws(g.rng, {{5, 2033}, {5, 804}, {5, 21}});
    g.rng.script({0.5, 0.5, 0.5});
    script_draws(g.rng, {{3, 119}, {1, 4}, {50, 99}});
    // A player who is not young gets a single pass of fifteen skill draws. Those other than tiro3
    // stay at the base of 58.
    for (int c = 0; c < 15; ++c) script_draws(g.rng, {{c == 3 ? tiro3_draw : 0, 42}});
    script_draws(g.rng, {{1, 7}, {2, 6}, {0, 100}});
    Creazione_Giocatore(g, team, 0, 1, 3, 0, 0);
    int row = static_cast<int>(g.db.tot_player) - 1;
    EXPECT_EQ(g.rng.scripted_left(), 0u);
    EXPECT_EQ(cell(PlayerCol::tiro3, row), 58 + tiro3_draw);
    EXPECT_EQ(cell(PlayerCol::ab, row), kept) << "tiro3 " << cell(PlayerCol::tiro3, row);
    EXPECT_EQ(g.db.grid_player.str(PlayerCol::numero, row), "0");
    EXPECT_EQ(cell(PlayerCol::scadenza, row), 730);
  }
}

TEST_F(Generation, FreeAgentsWeakAndYoungPlayersStayInTheirRanges) {
  constexpr int kRuns = 6000;
  std::array<int, 6> roles{};
  std::map<double, int> contracts;
  int with_ability = 0;
  for (int i = 0; i < kRuns; ++i) {
    int kind = i % 4;  // 0 free agent, 1 weak club player, 2 weak young free agent, 3 club player
    // Clubs 20 to 69 come round many times, so numgioc is compared with its value just before each
    // creation, not with a fixed number.
    int team = 20 + i % 50;
    bool free = kind == 0 || kind == 2;
    double numgioc_before = g.db.grid_team.num(TeamCol::numgioc, team);
    // Role 0 leaves the role to a random draw.
    Creazione_Giocatore(g, team, free, 0, 0, kind == 1 || kind == 2, kind == 2);
    int row = static_cast<int>(g.db.tot_player) - 1;
    std::vector<double> s = skills(row);
    int role = static_cast<int>(cell(PlayerCol::ruolo, row));
    ASSERT_GE(role, 1);
    ASSERT_LE(role, 5);
    ++roles[role];
    double h = cell(PlayerCol::altezza, row), w = cell(PlayerCol::peso, row);
    // The half at each end allows for rounding: for role 1 the span of 173.5 to 208.5 is checked
    // as 173 to 209.
    EXPECT_GE(h, 170 + 3.5 * role - 0.5);
    EXPECT_LE(h, 170 + 3.5 * role + 35.5);
    // Two draws move the weight up to 20 either way from height minus 100.
    EXPECT_GE(w, h - 120);
    EXPECT_LE(w, h - 80);
    double age = g.db.anno_curr - cell(PlayerCol::born, row);
    EXPECT_EQ(g.db.grid_team.num(TeamCol::numgioc, team), numgioc_before + (free ? 0 : 1));
    if (free) {
      EXPECT_EQ(cell(PlayerCol::team, row), kNoClub);
      EXPECT_EQ(cell(PlayerCol::scadenza, row), 0);
      EXPECT_EQ(cell(PlayerCol::prezzo, row), 0);
      EXPECT_EQ(cell(PlayerCol::stip, row), 0);
    } else {
      EXPECT_EQ(cell(PlayerCol::stip, row), cell(PlayerCol::ingaggio_voluto, row));
    }
    if (kind == 1) {
      EXPECT_EQ(cell(PlayerCol::scadenza, row), 31);
      // Weak skills end at 15, so the stamina floor of 25 decides and the value is exact.
      EXPECT_EQ(s[9], 25);
      for (int k = 0; k < 15; ++k)
        if (k != 9) {
          EXPECT_GE(s[k], 5);
          EXPECT_LE(s[k], 15);
        }
      EXPECT_GE(age, 15);
      EXPECT_LE(age, 36);
    }
    if (kind == 2) {
      EXPECT_EQ(s[9], 25);
      EXPECT_GE(age, 12);
      EXPECT_LE(age, 19);
      EXPECT_GE(cell(PlayerCol::potenziale, row), 19);
      // Young skills come from a category 1..15 minus 2: 3..98, raised to 5.
      for (int k = 0; k < 15; ++k)
        if (k != 9) {
          EXPECT_GE(s[k], 5);
          EXPECT_LE(s[k], 98);
        }
    }
    // Only ordinary club players are counted: free agents have 0 here and weak club players a
    // fixed 31.
    if (kind == 3) ++contracts[cell(PlayerCol::scadenza, row)];
    for (double v : s) {
      EXPECT_GE(v, 5);
      EXPECT_LE(v, 100);
    }
    EXPECT_GE(s[9], 25);
    int ab = static_cast<int>(cell(PlayerCol::ab, row));
    if (ab) ++with_ability;
    // Skills in column order: tiro3 is the fourth, difesa the seventh.
    if (ab == 3) {
      EXPECT_GE(s[3], 70);
    }
    if (ab == 4) {
      EXPECT_GE(s[6], 60);
    }
    if (ab == 1) {
      EXPECT_TRUE(s[11] >= 60 && s[10] >= 35);
    }
    std::string shirt = g.db.grid_player.str(PlayerCol::numero, row);
    EXPECT_TRUE(shirt == "00" || (std::stoi(shirt) >= 0 && std::stoi(shirt) <= 99)) << shirt;
  }
  // Role 1 is half as likely as each other role: 1/9 against 2/9.
  EXPECT_NEAR(roles[1] / double(kRuns), 1.0 / 9, 0.015);
  // A rounded draw from 0 to 5 gives each end half the chance of an inner value: 0.1 against 0.2.
  // Since 5 is drawn again, 0.9 remains, so an inner value has 0.2 / 0.9 = 2/9 and 0, which is
  // role 1, has 1/9.
  for (int r = 2; r <= 5; ++r) EXPECT_NEAR(roles[r] / double(kRuns), 2.0 / 9, 0.02);
  // Club contracts: 365 1/8, 730 1/4, 1095 3/8, 1460 1/4.
  double n = kRuns / 4.0;
  EXPECT_NEAR(contracts[365] / n, 1.0 / 8, 0.03);
  EXPECT_NEAR(contracts[730] / n, 1.0 / 4, 0.03);
  // Two of the five contract cases lead to 1095: the end case 4 with 1/8 and an inner case with
  // 1/4.
  EXPECT_NEAR(contracts[1095] / n, 3.0 / 8, 0.03);
  EXPECT_NEAR(contracts[1460] / n, 1.0 / 4, 0.03);
  // The lookups above would insert a missing length as zero, so this check is there to catch a
  // fifth length.
  EXPECT_EQ(contracts.size(), 4u);
  EXPECT_GT(with_ability, 0);
  // One outcome of a rounded draw over 7 grants an ability, a chance of 1/7, and some of those are
  // dropped for low skills, so the count stays below 857.
  EXPECT_LT(with_ability, kRuns / 7);
  EXPECT_EQ(g.db.tot_stat, g.db.tot_player);
  EXPECT_EQ(g.db.grid_stat.height(), kRuns);
}

TEST_F(Generation, RefillKeepsTheIdAndClearsTheSeason) {
  for (int i = 0; i < 3; ++i) Creazione_Giocatore(g, 5, 0, 0, 0, 0, 0);
  // Nonzero marks in the player and statistics rows make it visible that the refill clears them.
  g.db.grid_player.set(PlayerCol::ab, 1, 4.0);
  g.db.grid_stat.set(StatCol::pti, 1, 30.0);
  g.db.grid_stat.set(StatCol::giocate, 1, 2.0);
  std::string old_surname = g.db.grid_player.str(PlayerCol::surname, 1);
  for (int i = 0; i < 50; ++i) {
    // The last argument is the row to refill. The player becomes a young free agent, and no row is
    // added.
    Rimpiazzo_Giocatore(g, 0, 1, 0, 0, 0, 1, 1);
    EXPECT_EQ(g.db.tot_player, 3);
    EXPECT_EQ(cell(PlayerCol::id, 1), 1);
    EXPECT_EQ(cell(PlayerCol::ab, 1), 0);
    EXPECT_EQ(cell(PlayerCol::team, 1), kNoClub);
    EXPECT_EQ(cell(PlayerCol::stip, 1), 0);
    EXPECT_EQ(cell(PlayerCol::prezzo, 1), 0);
    double age = g.db.anno_curr - cell(PlayerCol::born, 1);
    EXPECT_GE(age, 12);
    EXPECT_LE(age, 19);
    for (int c = 0; c < StatTable::columns; ++c) EXPECT_EQ(g.db.grid_stat.Table::num(c, 1), 0);
    EXPECT_GE(cell(PlayerCol::resistenza, 1), 5);
  }
  EXPECT_EQ(g.db.grid_stat.height(), 3);
  // A refill into a club raises that club's count only.
  double before = g.db.grid_team.num(TeamCol::numgioc, 9);
  // Row 2 becomes a weak club player of role 4, hence the contract of 31.
  Rimpiazzo_Giocatore(g, 9, 0, 1, 4, 1, 0, 2);
  EXPECT_EQ(g.db.grid_team.num(TeamCol::numgioc, 9), before + 1);
  EXPECT_EQ(cell(PlayerCol::ruolo, 2), 4);
  EXPECT_EQ(cell(PlayerCol::scadenza, 2), 31);
}

TEST_F(Generation, ReleaseKeepsSkillsRatingsAndAvailability) {
  Creazione_Giocatore(g, 3, 0, 0, 0, 0, 0);
  PlayerTable& p = g.db.grid_player;
  // Values set before the release tell the two groups apart: inj and dd_inj must survive it, while
  // stato must return to 0.
  p.set(PlayerCol::inj, 0, kSuspended);
  p.set(PlayerCol::dd_inj, 0, 400.0);
  p.set(PlayerCol::stato, 0, 2.0);
  std::vector<double> before = skills(0);
  double value = cell(PlayerCol::valore_reale, 0), ovr = cell(PlayerCol::ovr, 0);
  double numgioc = g.db.grid_team.num(TeamCol::numgioc, 3);
  Rendi_Gioc_Free(g, 0);
  EXPECT_EQ(cell(PlayerCol::team, 0), kNoClub);
  for (PlayerCol c : {PlayerCol::prezzo, PlayerCol::stip, PlayerCol::scadenza, PlayerCol::impegnato,
                      PlayerCol::stato, PlayerCol::futurst, PlayerCol::futursc, PlayerCol::dur_pre})
    EXPECT_EQ(cell(c, 0), 0);
  EXPECT_EQ(cell(PlayerCol::futuro, 0), kNoClub);
  EXPECT_EQ(cell(PlayerCol::pres, 0), kNoClub);
  EXPECT_EQ(cell(PlayerCol::inj, 0), kSuspended);
  EXPECT_EQ(cell(PlayerCol::dd_inj, 0), 400);
  EXPECT_EQ(skills(0), before);
  EXPECT_EQ(cell(PlayerCol::valore_reale, 0), value);
  EXPECT_EQ(cell(PlayerCol::ovr, 0), ovr);
  // Release leaves the club's numgioc alone, so the count still includes him afterwards.
  EXPECT_EQ(g.db.grid_team.num(TeamCol::numgioc, 3), numgioc);
}

TEST_F(Generation, NameAndNationDrawsRedrawTheEndValue) {
  // k = N is drawn again; N - 1 gives the last entry, 0 the first.
  script_draws(g.rng, {{2033, 2033}, {2032, 2033}});
  EXPECT_EQ(random_surname(g), family_names().back());
  script_draws(g.rng, {{804, 804}, {0, 804}});
  EXPECT_EQ(random_name(g), given_names().front());
  script_draws(g.rng, {{119, 119}, {118, 119}});
  EXPECT_EQ(random_nation(g), 118);
  // The role is the accepted draw plus one, so 0 gives role 1.
  script_draws(g.rng, {{5, 5}, {0, 5}});
  EXPECT_EQ(random_ruolo(g), 1);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST(Coaches, CreationAndOverall) {
  Game g;
  g.db.tot_coach = 0;
  g.db.grid_coach.create(0);
  Crea_Coach(g, "Verdi", "Aldo", 1, 12, 25);
  // A reference to the whole table, so it also shows the second coach and the later edits.
  const CoachTable& c = g.db.grid_coach;
  ASSERT_EQ(g.db.tot_coach, 1);
  EXPECT_EQ(c.str(CoachCol::surname, 0), "Verdi");
  EXPECT_EQ(c.str(CoachCol::name, 0), "Aldo");
  EXPECT_EQ(c.num(CoachCol::team, 0), 12);
  for (CoachCol k : {CoachCol::ab, CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                     CoachCol::mercato})
    EXPECT_EQ(c.num(k, 0), 25);
  EXPECT_EQ(c.num(CoachCol::level, 0), 1);
  EXPECT_EQ(c.num(CoachCol::esperienza, 0), 0);
  EXPECT_EQ(c.num(CoachCol::ranking_pos, 0), -1);
  // 1,262.5 before rounding: the game's halves go up.
  EXPECT_EQ(c.num(CoachCol::stip, 0), 1263);
  EXPECT_EQ(c.num(CoachCol::ingaggio_voluto, 0), 1263);

  Creazione_Coach_Scarso(g);
  ASSERT_EQ(g.db.tot_coach, 2);
  EXPECT_EQ(c.num(CoachCol::att, 1), 15);
  EXPECT_EQ(c.num(CoachCol::team, 1), kNoClub);
  EXPECT_EQ(c.num(CoachCol::stip, 1), 0);
  // 15 x 50.5 = 757.5, rounded up. Without a club he has this wish but a salary of 0.
  EXPECT_EQ(c.num(CoachCol::ingaggio_voluto, 1), 758);
  EXPECT_FALSE(c.str(CoachCol::surname, 1).empty());

  g.db.grid_coach.set(CoachCol::att, 0, 20.0);
  g.db.grid_coach.set(CoachCol::dif, 0, 40.0);
  g.db.grid_coach.set(CoachCol::lg, 0, 60.0);
  g.db.grid_coach.set(CoachCol::lv, 0, 80.0);
  g.db.grid_coach.set(CoachCol::mercato, 0, 100.0);
  Calcolo_Ovr_Coach(g, 0);
  // The overall is the plain mean of the five skills: (20 + 40 + 60 + 80 + 100) / 5 = 60.
  EXPECT_EQ(c.num(CoachCol::ab, 0), 60);
}

// Skill x 5.05 x 10 has exact halves at odd skills; every one of them goes up, like every half.
TEST(Coaches, WageHalvesAllGoUp) {
  // 5.05 has no exact double, so a product can fall just off its half. Skill 9 gives 454.5 and
  // must become 455; the even skills 60 and 100 have no half to round.
  const double cases[][2] = {{9, 455},   {13, 657},  {15, 758},  {25, 1263}, {31, 1566},
                             {57, 2879}, {77, 3889}, {60, 3030}, {100, 5050}};
  for (const auto& c : cases) EXPECT_EQ(coach_wage(c[0]), c[1]) << "skill " << c[0];
}

}  // namespace
}  // namespace tarvolin
