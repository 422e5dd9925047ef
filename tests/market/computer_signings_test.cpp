#include "market/computer_signings.h"

#include <gtest/gtest.h>

#include "market/market_rules.h"

namespace tarvolin {
namespace {

class Signings : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = g.db;
    db.grid_team.create(92);
    db.grid_coach.create(92);
    db.grid_player.create(0);
    db.tot_player = 0;
    db.grid_new.create(0);
    db.tot_news = 0;
    db.squadra_id = 50;
    for (int t = 0; t < 92; ++t) {
      db.grid_team.set(TeamCol::name, t, "Club" + std::to_string(t));
      db.grid_team.set(TeamCol::coach, t, kNoClub);
      db.grid_team.set(TeamCol::champ, t, t < 16 ? 5 : 2);
      db.grid_team.set(TeamCol::cat, t, 5.0);
      db.grid_team.set(TeamCol::tetto, t, 10000.0);
    }
  }
  // A player with role, club, overall, stamina and wanted salary.
  int player(int role, int club, double ovr, double stamina, double wanted) {
    Db& db = g.db;
    int id = static_cast<int>(db.tot_player);
    db.tot_player += 1;
    db.grid_player.resize(43, id + 1);
    PlayerTable& p = db.grid_player;
    p.set(PlayerCol::ruolo, id, role);
    p.set(PlayerCol::team, id, club);
    p.set(PlayerCol::ovr, id, ovr);
    p.set(PlayerCol::resistenza, id, stamina);
    p.set(PlayerCol::ingaggio_voluto, id, wanted);
    p.set(PlayerCol::valore_reale, id, 100000.0);
    p.set(PlayerCol::inj, id, kAvailable);
    p.set(PlayerCol::surname, id, "Surname" + std::to_string(id));
    p.set(PlayerCol::name, id, "Name");
    return id;
  }
  Game g;
};

TEST(MarketRules, NeededRole) {
  struct Case {
    std::array<int, 5> counts;
    int role, lacking;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, 5, 5}, {{2, 2, 2, 2, 2}, 2, 0}, {{1, 2, 1, 3, 3}, 1, 0},
      {{2, 1, 1, 3, 3}, 2, 0}, {{0, 2, 2, 2, 0}, 5, 5}, {{3, 3, 1, 3, 3}, 3, 0},
  };
  for (const Case& c : cases) {
    Game g;
    g.db.grid_player.create(0);
    g.db.tot_player = 0;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < c.counts[r]; ++k) {
        int id = static_cast<int>(g.db.tot_player);
        g.db.tot_player += 1;
        g.db.grid_player.resize(43, id + 1);
        g.db.grid_player.set(PlayerCol::team, id, 4.0);
        g.db.grid_player.set(PlayerCol::ruolo, id, r + 1);
      }
    EXPECT_EQ(Ruolo_Vuoto_Avv(g, 4), c.role);
    EXPECT_EQ(Ruolo_Vuoto_Avv0(g, 4), c.lacking);
  }
}

TEST_F(Signings, SignsTheFirstFreeAgentWithinTheRoomForOneYear) {
  // Room 10,000 (cap, no wage bill); no coach: 3 per cent off the wanted salary.
  int too_weak = player(5, kNoClub, 40, 80, 9000);   // overall below 60 + 2.2 x 5
  int too_cheap = player(5, kNoClub, 90, 80, 5000);  // asks below three quarters of the room
  int tired = player(5, kNoClub, 90, 35, 9000);      // stamina not above 5 x 5 + 10
  int taken = player(5, kNoClub, 90, 80, 9000);
  g.db.grid_player.set(PlayerCol::impegnato, taken, 1.0);
  int signed_one = player(5, kNoClub, 90, 80, 9000);
  int later = player(5, kNoClub, 95, 80, 9000);
  EXPECT_EQ(Ingaggia_Avv(g, 3, 60, 1), signed_one);
  const Db& db = g.db;
  EXPECT_EQ(db.team_from_player(signed_one), 3);
  EXPECT_EQ(db.stip_from_player(signed_one), 8730);  // 9000 less 3 per cent
  EXPECT_EQ(db.scadenza_from_player(signed_one), 365);
  EXPECT_DOUBLE_EQ(db.prezzo_from_player(signed_one), 105000);
  EXPECT_EQ(db.numgioc_from_team(3), 1);
  for (int id : {too_weak, too_cheap, tired, taken, later}) EXPECT_EQ(db.team_from_player(id), kNoClub);
  EXPECT_EQ(db.tot_news, 1);  // a salary above 2,000
  EXPECT_EQ(db.max_news, 1);
  player(5, kNoClub, 90, 80, 9000);
  g.db.grid_team.set(TeamCol::stip, 4, 10000.0);  // at the cap: 5 per cent of it, 500
  EXPECT_EQ(Ingaggia_Avv(g, 4, 60, 1), kNoPlayer);
  EXPECT_EQ(Ingaggia_Avv(g, 5, 60, 1), later);  // a second report waits for tomorrow
  EXPECT_EQ(db.tot_news, 1);
  g.db.grid_team.set(TeamCol::numgioc, 6, 14.0);
  player(5, kNoClub, 90, 80, 9000);
  EXPECT_EQ(Ingaggia_Avv(g, 6, 60, 1), kNoPlayer);  // a full roster signs nobody
}

}  // namespace
}  // namespace tarvolin
