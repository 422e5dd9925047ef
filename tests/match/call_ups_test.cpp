// The automatic call-up: ranking, the missing role, role order, the penalties, the marks, and a
// club called up twice for the same game.
#include "match/call_ups.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/off_screen_match.h"
#include "match_test_support.h"
#include "season/daily_tick.h"

namespace tarvolin {
namespace {

using testing::slot_of;

struct P {
  double ovr;
  int role;
  double cond = 100;
  double inj = kAvailable;
  double team = 0;
};

class CallUp : public ::testing::Test {
 protected:
  void make(const std::vector<P>& players) {
    Db& db = g.db;
    db.tot_team = 2;
    db.grid_team.create(2);
    db.tot_lineup = 2;
    db.grid_lineup.create(2);
    for (int t = 0; t < 2; ++t)
      for (int s = 1; s <= 10; ++s) db.grid_lineup.set(testing::kSlotCols[s], t, 999999.0);
    db.tot_player = static_cast<double>(players.size());
    db.grid_player.create(static_cast<int>(players.size()));
    for (int id = 0; id < static_cast<int>(players.size()); ++id) {
      const P& p = players[id];
      db.grid_player.set(PlayerCol::team, id, p.team);
      db.grid_player.set(PlayerCol::ovr, id, p.ovr);
      db.grid_player.set(PlayerCol::ruolo, id, p.role);
      db.grid_player.set(PlayerCol::cond, id, p.cond);
      db.grid_player.set(PlayerCol::inj, id, p.inj);
    }
  }
  std::vector<double> lineup(int club = 0) const {
    std::vector<double> v;
    for (int s = 1; s <= 10; ++s) v.push_back(slot_of(g, club, s));
    return v;
  }
  double inj(int id) const { return g.db.inj_from_player(id); }
  double dd(int id) const { return g.db.grid_player.num(PlayerCol::dd_inj, id); }

  Game g;
  static constexpr double E = 999999;
};

TEST_F(CallUp, FiveInRoleThenReservesByRole) {
  // Ten players, two of each role, listed in no order.
  make({{60, 5}, {70, 1}, {65, 3}, {61, 2}, {80, 4}, {50, 1}, {55, 2}, {52, 3}, {58, 4}, {51, 5}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), (std::vector<double>{1, 3, 2, 4, 0, 5, 6, 7, 8, 9}));
  for (int id = 0; id < 10; ++id) EXPECT_EQ(inj(id), kAvailable);  // all at full condition
}

TEST_F(CallUp, EqualScoresRankTheHigherIdFirst) {
  // Seven guards of equal overall: nobody moves for a role, so the ranking is the line-up.
  make({{60, 2}, {60, 2}, {60, 2}, {60, 2}, {60, 2}, {60, 2}, {60, 2}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), (std::vector<double>{6, 5, 4, 3, 2, 1, 0, E, E, E}));
}

TEST_F(CallUp, TiredAndUnavailablePlayersRankLow) {
  // Condition 49.9 ranks at 1 % of the overall, 50 at the full overall, an injured player at
  // 0.001 below everybody.
  make({{90, 1, 49.9}, {80, 1, 50}, {99, 1, 100, 3}, {40, 1}, {41, 1}, {42, 1}});
  Auto_Convocazioni(g, 0);
  // Ranking: 1 (80), 5 (42), 4 (41), 3 (40), 0 (0.9), 2 (0.001). All playmakers: the last met
  // among the five takes slot 1, and the injured one is left out as a reserve.
  std::vector<double> l = lineup();
  EXPECT_EQ(l[5], 999999) << "the injured sixth is skipped";
  EXPECT_EQ(inj(0), kCalledUpTired);
  EXPECT_EQ(dd(0), 49.9);
  EXPECT_EQ(inj(1), kCalledUpTired);
  EXPECT_EQ(inj(2), 3) << "an injury stays";
}

TEST_F(CallUp, MissingCentreTakesTheTenthPlaceAboveEightyPerCent) {
  std::vector<P> club;
  for (int k = 0; k < 10; ++k) club.push_back({70.0 - k, k % 4 + 1});  // no centre, tenth 61
  for (double c : {48.9, 48.8, 48.8}) {
    std::vector<P> with = club;
    with.push_back({c, 5});  // 0.8 x 61 = 48.8
    make(with);
    Auto_Convocazioni(g, 0);
    const bool called = Gia_Convocato(g, 10, 0) == 1;
    EXPECT_EQ(called, c > 48.8) << c;
    if (called) {
      EXPECT_EQ(slot_of(g, 0, 10), 10) << "the centre backs up the centre's slot";
      EXPECT_EQ(Gia_Convocato(g, 9, 0), 0) << "the tenth is left out";
    }
  }
}

TEST_F(CallUp, AnInjuredCandidateLeavesTheClubOneReserveShort) {
  std::vector<P> club;
  for (int k = 0; k < 10; ++k) club.push_back({70.0 - k, k % 4 + 1});
  club.push_back({69, 5, 100, 12});  // the only centre, injured
  make(club);
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(Gia_Convocato(g, 10, 0), 0);
  EXPECT_EQ(Gia_Convocato(g, 9, 0), 0);
  EXPECT_EQ(Posto_Lineup(g, 0), 10);
}

TEST_F(CallUp, SevenPlayersGiveTwoReserves) {
  make({{60, 1}, {60, 2}, {60, 3}, {60, 4}, {60, 5}, {50, 1}, {50, 2}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, E, E, E}));
  EXPECT_EQ(Posto_Lineup(g, 0), 8);
  EXPECT_EQ(Convocazione_Minima(g, 0), 1);
}

TEST_F(CallUp, BetterBackupInRoleTakesTheStart) {
  // No centre among the best five: a power forward of 70 starts at centre, scored 56 after the
  // out-of-role penalty, below the real centre of 60 behind him, who takes the start.
  make({{90, 1}, {89, 2}, {88, 3}, {87, 4}, {70, 4}, {65, 1}, {64, 2}, {63, 3}, {62, 4}, {60, 5}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), (std::vector<double>{0, 1, 2, 3, 9, 5, 6, 7, 8, 4}));
}

TEST_F(CallUp, TiredMarkKeepsTheConditionAtCallUp) {
  make({{60, 1, 99.5}, {60, 2}, {60, 3}, {60, 4}, {60, 5}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(inj(0), kCalledUpTired);
  EXPECT_EQ(dd(0), 99.5);
  EXPECT_EQ(inj(1), kAvailable);
  EXPECT_EQ(dd(1), 0);
}

TEST_F(CallUp, SecondCallUpIsTheFirstOneAgain) {
  // Eleven players, all tired: the first call-up marks the ten it takes. Called up again for the
  // same game, the club gets the same ten with the same marks, and nobody joins it.
  std::vector<P> club;
  for (int k = 0; k < 11; ++k) club.push_back({70.0 - k, k % 5 + 1, 90.0 - k});
  club.push_back({99, 3, 100, kAvailable, 999});  // a free agent
  make(club);
  Auto_Convocazioni(g, 0);
  const std::vector<double> first = lineup();
  std::vector<double> marks;
  for (int id = 0; id < 12; ++id) marks.push_back(inj(id));
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), first);
  for (int id = 0; id < 12; ++id) {
    EXPECT_EQ(inj(id), marks[id]) << id;
    if (inj(id) == kCalledUpTired) {
      EXPECT_EQ(dd(id), g.db.cond_from_player(id));
    }
  }
  EXPECT_EQ(g.db.team_from_player(11), 999);
}

TEST_F(CallUp, ClubWithFewerThanFiveSignsNobodyAndKeepsItsInjuries) {
  // Not a case the season allows (every club keeps five available players). The club's four
  // start, the injured one with his injury kept; the fifth place stays empty and the free
  // agents stay free.
  make({{60, 1, 90},
        {60, 2},
        {60, 3},
        {50, 4, 80, 7},
        {70, 4, 100, kAvailable, 999},
        {30, 5, 100, kAvailable, 999}});
  Auto_Convocazioni(g, 0);
  EXPECT_EQ(lineup(), (std::vector<double>{0, 1, 2, 3, E, E, E, E, E, E}));
  EXPECT_EQ(inj(0), kCalledUpTired);
  EXPECT_EQ(inj(3), 7) << "an injury is not a call-up mark";
  EXPECT_EQ(dd(3), 0);
  EXPECT_EQ(g.db.team_from_player(4), 999);
  EXPECT_EQ(g.db.team_from_player(5), 999);
}

TEST_F(CallUp, SlotQueries) {
  make({{60, 1}, {60, 2}, {60, 3}, {60, 4}});
  EXPECT_EQ(Posto_Lineup(g, 0), 1);
  EXPECT_EQ(Convocazione_Minima(g, 0), 0);
  Auto_Convocazioni(g, 0);  // four of the club: slot 5 stays empty
  EXPECT_EQ(Posto_Lineup(g, 0), 5);
  EXPECT_EQ(Gia_Convocato(g, 2, 0), 1);
  EXPECT_EQ(Gia_Convocato(g, 2, 1), 0);
  EXPECT_EQ(Convocazione_Minima(g, 0), 0);
}

// The user's opponent is called up before the call-up screen; when the user then simulates,
// the off-screen start calls both clubs up again. The opponent must play with the ten of the
// first call-up, marked as then, and sign nobody.
TEST(DoubleCallUp, SimulatingAfterTheCallUpScreenKeepsTheOpponentsTen) {
  Game g;
  testing::build_generated_world(g, 7);
  Db& db = g.db;
  db.squadra_id = 3;
  db.simulazione = 1;
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id)
    db.grid_player.set(PlayerCol::cond, id, 60.0 + id % 40);
  NewFixture f;
  f.casa = 3;
  f.ospiti = 4;
  f.champ = 5;
  const int row = append_fixture(g, f);

  Auto_Convocazioni(g, 4);  // before the call-up screen
  std::vector<double> first;
  for (int s = 1; s <= 10; ++s) first.push_back(slot_of(g, 4, s));
  std::vector<double> status(static_cast<size_t>(db.tot_player));
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id) status[id] = db.inj_from_player(id);

  Convoca_Entrambe(g, 3, 4);  // the off-screen start's call-ups
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(slot_of(g, 4, s), first[s - 1]) << "slot " << s;
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id) {
    if (db.team_from_player(id) == 4) {
      EXPECT_EQ(db.inj_from_player(id), status[id]) << id;
    }
  }
  int free_agents_after = 0, free_agents_before = 40;
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id)
    free_agents_after += db.team_from_player(id) == 999;
  EXPECT_EQ(free_agents_after, free_agents_before);

  // And played through to the booking, every mark is gone.
  play_off_screen_fixture(g, row);
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id)
    EXPECT_EQ(db.inj_from_player(id), kAvailable) << id;
}

TEST(DoubleCallUp, OnePassForBothClubsEqualsTwoCallUps) {
  Game a, b;
  testing::build_generated_world(a, 11);
  testing::build_generated_world(b, 11);
  for (Game* g : {&a, &b})
    for (int id = 0; id < static_cast<int>(g->db.tot_player); ++id)
      g->db.grid_player.set(PlayerCol::cond, id, 40.0 + (id * 7) % 61);
  Auto_Convocazioni(a, 20);
  Auto_Convocazioni(a, 21);
  Convoca_Entrambe(b, 20, 21);
  EXPECT_TRUE(a.db.grid_lineup == b.db.grid_lineup);
  EXPECT_TRUE(a.db.grid_player == b.db.grid_player);
}

}  // namespace
}  // namespace tarvolin
