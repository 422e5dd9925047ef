/*
 * Checks Easter_Db, which rebuilds clubs 7 and 10 when the coach's name and surname form one of
 * three exact pairs. Each case starts from a fresh world, because the call changes the game in
 * place, and then compares rosters, club data and contract days. The other pairs tried must leave
 * the player and team tables as they were.
 */
#include "data/star_teams.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvolin {
namespace {

// 120 players: 0..39 at club 7, 40..79 at club 10, the rest at club 3, all on long contracts.
Game make_world(const char* name, const char* surname) {
  Game g;
  g.db.coachname = name;
  g.db.coachsurname = surname;
  g.db.tot_player = 120;
  g.db.grid_player.create(120);
  g.db.grid_team.create(92);
  for (int id = 0; id < 120; ++id) {
    g.db.grid_player.set(PlayerCol::team, id, id < 40 ? 7.0 : id < 80 ? 10.0 : 3.0);
    // Not 0, so a contract cleared by the call can be told from one left alone.
    g.db.grid_player.set(PlayerCol::scadenza, id, 700.0);
  }
  return g;
}

std::set<int> roster(const Game& g, int club) {
  std::set<int> s;
  for (int id = 0; id < 120; ++id)
    if (g.db.grid_player.num(PlayerCol::team, id) == club) s.insert(id);
  return s;
}

TEST(StarTeams, EachModeBuildsItsTwoClubs) {
  struct Case {
    const char *name, *surname;
    std::set<int> club10;
    const char* name10;
    double fin10;
    const char* name7;
    double fin7;
  };
  const Case cases[] = {
      {"WEKA", "GORTLEVN", {6, 8, 9, 13, 14, 15, 16, 17, 18, 69}, "Fornavela", 2600000,
       "Dream Team", 3500000},
      {"BRAKUNTE", "SELDRAMO",
       {9, 14, 28, 31, 32, 52, 54, 55, 56, 57, 69, 84, 86, 88, 91, 94, 98, 99, 100, 101, 103},
       "Kestrabund", 3600000, "Olvastrini", 3400000},
      {"KORVANDEL", "TOMBEVIGNACCO", {29, 30, 33, 83, 85, 89, 90, 92, 93, 96, 97, 102},
       "ASD Brindaval", 2900000, "Olvastrini", 3500000},
  };
  // The same ten for each pair: 43 starts at club 10 and has to move, the other nine are at club 7
  // already.
  const std::set<int> club7 = {2, 3, 4, 5, 20, 21, 23, 24, 34, 43};
  for (const Case& c : cases) {
    Game g = make_world(c.name, c.surname);
    Easter_Db(g);
    EXPECT_EQ(roster(g, 10), c.club10) << c.name;
    EXPECT_EQ(roster(g, 7), club7) << c.name;
    EXPECT_EQ(g.db.name_from_team(10), c.name10);
    EXPECT_EQ(g.db.finanze_from_team(10), c.fin10);
    EXPECT_EQ(g.db.name_from_team(7), c.name7);
    EXPECT_EQ(g.db.finanze_from_team(7), c.fin7);
    EXPECT_FALSE(g.db.pres_from_team(7).empty());
    // Player 3 stood at club 7: 0 days left. Listed players from another club keep their days.
    EXPECT_EQ(g.db.scadenza_from_player(3), 0);
    // The starting club decides, not the final one. In the second case 9 goes from club 7 to 10
    // and 69 stays at 10, and both end with 0 days, while 84 comes from club 3 and keeps 700.
    for (int id : c.club10)
      EXPECT_EQ(g.db.scadenza_from_player(id), id < 80 ? 0 : 700) << id;
    // Everybody else of clubs 7 and 10 is a free agent with no contract.
    for (int id = 0; id < 80; ++id) {
      if (club7.count(id) || c.club10.count(id)) continue;
      EXPECT_EQ(g.db.team_from_player(id), kNoClub) << id;
      EXPECT_EQ(g.db.scadenza_from_player(id), 0) << id;
    }
  }
}

TEST(StarTeams, OnlyTheExactPairsSwitchAModeOn) {
  // Lower case, swapped order, a right name with a wrong surname, and a pair unlike the three.
  for (auto [name, surname] : {std::pair{"weka", "gortlevn"}, std::pair{"GORTLEVN", "WEKA"},
                               std::pair{"WEKA", "ROSSI"}, std::pair{"Edit", "Edit"}}) {
    Game g = make_world(name, surname);
    // Never passed to Easter_Db, so it holds the tables as they should remain.
    Game before = make_world(name, surname);
    Easter_Db(g);
    EXPECT_TRUE(g.db.grid_player == before.db.grid_player) << name << " " << surname;
    EXPECT_TRUE(g.db.grid_team == before.db.grid_team);
  }
}

}  // namespace
}  // namespace tarvolin
