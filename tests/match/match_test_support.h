// Worlds for the match engine's tests: a small hand-made one where every skill is known, and
// the seed world's clubs and coaches with generated players for whole matches.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/player_generation.h"
#include "data/reference_tables.h"
#include "data/seed_clubs.h"
#include "data/seed_coaches.h"
#include "data/seed_players.h"
#include "match/match_state.h"
#include "season/fixtures.h"

namespace tarvolin::testing {

// Scripts rounded draws by their outcome: {k, n} makes random_round(n) give k.
inline void script_rounded(Random& rng, std::initializer_list<std::pair<double, double>> draws) {
  std::vector<double> units;
  for (auto [k, n] : draws) units.push_back(n > 0 ? k / n : 0.0);
  rng.script(units);
}

inline constexpr LineupCol kSlotCols[11] = {
    LineupCol::spare0,   LineupCol::starter1, LineupCol::starter2, LineupCol::starter3,
    LineupCol::starter4, LineupCol::starter5, LineupCol::reserve1, LineupCol::reserve2,
    LineupCol::reserve3, LineupCol::reserve4, LineupCol::reserve5};

inline double slot_of(const Game& g, int club, int slot) {
  return g.db.grid_lineup.num(kSlotCols[slot], club);
}

// Two clubs of ten players each, every skill 50, each player in the slot of his role: home
// players 0..9 in slots 1..10 of club 0, away players 10..19 in club 1. Club 2 is the user's
// and does not play. Fixture 0 is club 0 at home to club 1 in the First Division (D = 49).
class SmallWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = g.db;
    db.tot_team = 3;
    db.grid_team.create(3);
    const char* names[3] = {"Home Club", "Away Club", "User Club"};
    for (int t = 0; t < 3; ++t) {
      db.grid_team.set(TeamCol::id, t, t);
      db.grid_team.set(TeamCol::name, t, names[t]);
      db.grid_team.set(TeamCol::coach, t, t);
    }
    db.tot_coach = 3;
    db.grid_coach.create(3);
    db.grid_coach.set(CoachCol::att, 0, 50.0);
    db.grid_coach.set(CoachCol::dif, 0, 40.0);
    db.grid_coach.set(CoachCol::att, 1, 60.0);
    db.grid_coach.set(CoachCol::dif, 1, 30.0);
    db.tot_player = 20;
    db.tot_stat = 20;
    db.grid_player.create(20);
    db.grid_stat.create(20);
    db.tot_lineup = 3;
    db.grid_lineup.create(3);
    for (int id = 0; id < 20; ++id) {
      const int club = id / 10;
      const int slot = id % 10 + 1;
      PlayerTable& p = db.grid_player;
      p.set(PlayerCol::id, id, id);
      p.set(PlayerCol::surname, id, "Surname" + std::to_string(id));
      p.set(PlayerCol::name, id, "Name" + std::to_string(id));
      p.set(PlayerCol::team, id, club);
      p.set(PlayerCol::ruolo, id, (slot - 1) % 5 + 1);
      p.set(PlayerCol::altezza, id, 200.0);
      p.set(PlayerCol::peso, id, 100.0);
      p.set(PlayerCol::ovr, id, 60.0);
      for (int c = static_cast<int>(PlayerCol::tirolibero);
           c <= static_cast<int>(PlayerCol::intuito); ++c)
        p.Table::set(c, id, 50.0);
      p.set(PlayerCol::cond, id, 100.0);
      p.set(PlayerCol::inj, id, kAvailable);
      db.grid_lineup.set(kSlotCols[slot], club, id);
    }
    db.tot_match = 1;
    db.grid_match.create(1);
    db.grid_match.set(MatchCol::casa, 0, 0.0);
    db.grid_match.set(MatchCol::ospiti, 0, 1.0);
    db.grid_match.set(MatchCol::champ, 0, 0.0);
    db.squadra_id = 2;
    db.selected[4] = 0;
  }

  void set(int player, PlayerCol c, double v) { g.db.grid_player.set(c, player, v); }
  double get(int player, PlayerCol c) const { return g.db.grid_player.num(c, player); }
  void start() { init_match_state(g, st, 0); }
  MatchPlayer& mp(int id) { return st.players[st.index_of(id)]; }
  double stat(int id, int kind) { return mp(id).stats[kind]; }

  Game g;
  MatchState st;
};

// The seed world of a new career: the 92 clubs and their coaches, the seed players with the
// young players and free agents generated beside them. Fixtures are appended by the tests.
inline void build_seed_world(Game& g, uint64_t seed) {
  Db& db = g.db;
  g.rng.seed(seed);
  Cat_Db3(g);
  Nat_Db4(g);
  Inj_Db5(g);
  Chamo_Db6(g);
  Gior_Db8(g);
  Team_Line_Db7(g);
  Coach_Db10(g);
  Player_Db11(g);
  db.grid_match.create(0);
  db.tot_match = 0;
  db.grid_new.create(0);
  db.tot_news = 0;
  db.squadra_id = 100;  // nobody's club unless a test says so
}

// Clubs of a dozen generated players each (two of every role and two more) in the seed
// world's clubs, and 40 free agents: a world whose every club has a full bench.
inline void build_generated_world(Game& g, uint64_t seed) {
  Db& db = g.db;
  build_seed_world(g, seed);
  db.tot_player = 0;
  db.tot_stat = 0;
  db.grid_player.create(0);
  db.grid_stat.create(0);
  for (int t = 0; t < 92; ++t) {
    for (int k = 0; k < 12; ++k) {
      const int role = k < 10 ? k % 5 + 1 : 0;
      Creazione_Giocatore(g, t, 0, role == 0 ? 0 : 1, role, 0, 0);
    }
  }
  for (int k = 0; k < 40; ++k) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, k % 2);
}

}  // namespace tarvolin::testing
