// The roster check of every tick call, and the small dated events of the squads.
#include "season/squad_upkeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "world_fixture.h"

namespace tarvolin {
namespace {

class Squads : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g.db.squadra_id = 20;
    g.db.anno_curr = 2018;
    for (int t = 0; t < 92; ++t) {
      g.db.grid_team.set(TeamCol::tetto, t, 10000.0);
      g.db.grid_team.set(TeamCol::cat, t, 1.0);
    }
  }
  int player(double club, double inj = kAvailable, double role = 1, double born = 1990) {
    Db& db = g.db;
    const int id = static_cast<int>(db.tot_player);
    db.tot_player += 1;
    db.grid_player.resize(PlayerTable::columns, id + 1);
    PlayerTable& p = db.grid_player;
    p.set(PlayerCol::team, id, club);
    p.set(PlayerCol::inj, id, inj);
    p.set(PlayerCol::ruolo, id, role);
    p.set(PlayerCol::born, id, born);
    p.set(PlayerCol::ovr, id, 60.0);
    p.set(PlayerCol::resistenza, id, 60.0);
    p.set(PlayerCol::ingaggio_voluto, id, 1000.0);
    p.set(PlayerCol::altezza, id, 180.0);
    p.set(PlayerCol::peso, id, 80.0);
    p.set(PlayerCol::surname, id, "Rossi");
    p.set(PlayerCol::name, id, "Mario");
    return id;
  }
  // Players of a club: `fit` available, the rest called up tired, fouled out or injured.
  void squad(int club, int fit, int unfit) {
    for (int k = 0; k < fit; ++k) player(club, kAvailable, k % 5 + 1);
    const double codes[] = {kCalledUpTired, kFouledOut, 3, kSuspended};
    for (int k = 0; k < unfit; ++k) player(club, codes[k % 4], k % 5 + 1);
  }
  int count(int club) const {
    int n = 0;
    for (int id = 0; id < static_cast<int>(g.db.tot_player); ++id)
      n += g.db.team_from_player(id) == club;
    return n;
  }
  // Free agents of every role whom a filler takes for a club of category 1.
  void free_agents(int n) {
    for (int k = 0; k < n; ++k) player(kNoClub, kAvailable, k % 5 + 1);
  }
  // Nine fit players for every club not named: they need neither filler nor weak players.
  void others(std::initializer_list<int> named) {
    for (int t = 0; t < 92; ++t)
      if (std::find(named.begin(), named.end(), t) == named.end()) squad(t, 9, 0);
  }
};

TEST_F(Squads, EveryClubKeepsFiveFitPlayers) {
  others({20, 21, 22, 23});
  squad(20, 4, 3);  // the user's club, 4 fit of 7: one weak player, no filler
  // Club 21 has nobody: five weak players. Club 22: 6 fit, no weak players. Club 23: ten
  // players called up tired or fouled out, none fit.
  squad(22, 6, 0);
  for (int k = 0; k < 10; ++k) player(23, k % 2 ? kCalledUpTired : kFouledOut, k % 5 + 1);
  const int before = static_cast<int>(g.db.tot_player);
  Controlla_Numero_Giocatori_Squadre(g);
  EXPECT_EQ(count(21), 5);
  EXPECT_EQ(g.db.numgioc_from_team(21), 5);
  EXPECT_EQ(count(20), 8);
  EXPECT_EQ(g.db.numgioc_from_team(20), 8);
  EXPECT_EQ(count(22), 6) << "no free agent to fill with, and five are fit";
  EXPECT_EQ(count(23), 15) << "called up tired and fouled out are not fit";
  EXPECT_EQ(g.db.numgioc_from_team(40), 9);
  EXPECT_EQ(static_cast<int>(g.db.tot_player), before + 5 + 1 + 5);
  // A weak player: skills 5 to 15, stamina 25, a month's contract.
  EXPECT_EQ(g.db.team_from_player(before), 20) << "clubs in ascending order";
  const int weak = before + 1;
  EXPECT_EQ(g.db.team_from_player(weak), 21);
  EXPECT_EQ(g.db.resistenza_from_player(weak), 25);
  EXPECT_LE(g.db.grid_player.num(PlayerCol::tiro3, weak), 15);
  EXPECT_EQ(g.db.scadenza_from_player(weak), 31);
}

TEST_F(Squads, TheFillersGoByTheCountBeforeEitherSigns) {
  // Club 30: 7 fit of 13. Club 31: exactly 8 fit. Club 32: 5 fit, no weak players. The user's
  // club 20 with 7 fit gets no filler.
  others({20, 30, 31, 32});
  squad(30, 7, 6);
  squad(31, 8, 0);
  squad(32, 5, 0);
  squad(20, 7, 0);
  free_agents(10);
  Controlla_Numero_Giocatori_Squadre(g);
  EXPECT_EQ(count(30), 14) << "the first filler signs, the second finds 14 players";
  EXPECT_EQ(count(31), 9) << "only the second filler";
  EXPECT_EQ(count(32), 7) << "both fillers, no weak player";
  EXPECT_EQ(count(20), 7);
  EXPECT_EQ(g.db.numgioc_from_team(30), 14);
  // A filler's signing: up to four years of the room, price at 1.01 of the value.
  for (int id = 0; id < static_cast<int>(g.db.tot_player); ++id) {
    if (g.db.team_from_player(id) != 31 || g.db.stip_from_player(id) == 0) continue;
    EXPECT_EQ(g.db.stip_from_player(id), 1000);  // a coach of no market skill: no discount
    EXPECT_EQ(g.db.scadenza_from_player(id), 4 * 365) << "7,000 of room, at most 4 years";
  }
}

TEST_F(Squads, YoungPlayersGrowOnTheFirstOfJanuary) {
  const int fourteen = player(kNoClub, kAvailable, 1, 2004);
  const int nineteen = player(20, kAvailable, 1, 1999);
  const int eighteen = player(20, kAvailable, 1, 2000);
  Compleanno(g);
  const double grown = g.db.altezza_from_player(fourteen) - 180;
  EXPECT_GE(grown, 1);
  EXPECT_LE(grown, 5);
  EXPECT_EQ(g.db.peso_from_player(fourteen) - 80, grown) << "one draw for both";
  EXPECT_EQ(g.db.altezza_from_player(nineteen), 180);
  const double n = g.db.altezza_from_player(eighteen) - 180;
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 3);
  ASSERT_EQ(g.db.tot_news, 1) << "news only for the user's players";
  EXPECT_EQ(g.db.grid_new.str(NewCol::title, 0), "Rossi increased his centimeters");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), eighteen);
}

TEST_F(Squads, TheHandicapStepsUpToFifteenHundredths) {
  g.db.PENALIZ = 0.06;
  for (int k = 0; k < 9; ++k) Incrementa_PENALIZ(g);
  EXPECT_NEAR(g.db.PENALIZ, 0.15, 1e-9);
  Incrementa_PENALIZ(g);
  EXPECT_NEAR(g.db.PENALIZ, 0.15, 1e-9) << "reached by steps, so no step follows";
  g.db.PENALIZ = 0.16;  // after a title
  Incrementa_PENALIZ(g);
  EXPECT_EQ(g.db.PENALIZ, 0.16);
}

TEST_F(Squads, TheWindowsNewsAndTheirFreeAgents) {
  struct Case {
    double d, m;
    int free_agents;
    const char* title;
  };
  for (const Case& c :
       {Case{1, 7, 1, "Basket-Market is open!"}, Case{1, 1, 1, "Basket-Market is open!"},
        Case{31, 8, 0, "Basket-Market is about closing!"},
        Case{31, 1, 0, "Basket-Market is about closing!"}, Case{2, 7, 0, nullptr}}) {
    SetUp();
    g.db.giorno_curr = c.d;
    g.db.mese_curr = c.m;
    Basket_Mercato(g);
    EXPECT_EQ(g.db.tot_player, c.free_agents) << c.d << "/" << c.m;
    if (c.free_agents) {
      EXPECT_EQ(g.db.team_from_player(0), kNoClub);
    }
    ASSERT_EQ(g.db.tot_news, c.title ? 1 : 0) << c.d << "/" << c.m;
    if (c.title) {
      EXPECT_EQ(g.db.grid_new.str(NewCol::title, 0), c.title);
      EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), kNoPlayer);
      EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 0), -1);
    }
  }
}

TEST_F(Squads, VeteransRetireOnTheThirtiethOfJuneAsYoungFreeAgents) {
  g.db.giorno_curr = 30;
  g.db.mese_curr = 6;
  const int veteran = player(20, kAvailable, 1, 1980);  // 38
  const int free_veteran = player(kNoClub, kAvailable, 1, 1980);
  const int young = player(20, kAvailable, 1, 1995);
  g.db.grid_team.set(TeamCol::numgioc, 20, 2.0);
  g.db.lista_selezionati = {};
  g.db.lista_selezionati[0] = 2;
  g.db.lista_selezionati[1] = veteran;
  g.db.lista_selezionati[2] = young;
  // Draws of [0, 3): the veteran below 2, the free veteran below 2, the young one below 2.
  g.rng.script({0.1, 0.1, 0.1});
  Ritiro(g);
  EXPECT_EQ(g.db.team_from_player(veteran), kNoClub);
  EXPECT_LE(g.db.age_from_player(veteran), 19);
  EXPECT_GE(g.db.age_from_player(veteran), 12);
  EXPECT_EQ(g.db.team_from_player(free_veteran), kNoClub);
  EXPECT_EQ(g.db.born_from_player(free_veteran), 1980) << "free agents never retire";
  EXPECT_EQ(g.db.numgioc_from_team(20), 1);
  EXPECT_EQ(g.db.lista_selezionati[0], 1);
  EXPECT_EQ(g.db.lista_selezionati[1], young);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(g.db.grid_new.str(NewCol::title, 0), "Rossi retired");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), kNoPlayer);
}

TEST_F(Squads, AnnouncementsOnlyForTheUsersVeterans) {
  g.db.giorno_curr = 1;
  g.db.mese_curr = 2;
  const int veteran = player(20, kAvailable, 1, 1983);  // 35
  player(21, kAvailable, 1, 1980);
  player(20, kAvailable, 1, 1984);  // 34: not older than 34
  g.rng.script({0.5, 0.5});
  Ritiro(g);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(g.db.grid_new.str(NewCol::title, 0), "Rossi is thinking about close his career");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), veteran);
  EXPECT_EQ(g.db.team_from_player(veteran), 20) << "an announcement changes nothing";
}

}  // namespace
}  // namespace tarvolin
