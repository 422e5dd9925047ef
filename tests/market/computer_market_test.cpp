// The computer clubs' daily market: the roster fill, the action table, and a whole market
// season of a real career in which the pending offers, the user's club and the windows hold.
#include "market/computer_market.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/computer_signings.h"
#include "market_world.h"
#include "platform/rounding.h"
#include "season/career_fixture.h"
#include "season/daily_tick.h"
#include "season/squad_upkeep.h"

namespace tarvolin {
namespace {

class Driver : public testing::MarketWorld {
 protected:
  static constexpr int kClub = 4;
  // Free agents of every role whom any signing of a club of category 5 takes: asks between
  // three quarters of the room and the room, strong and fresh.
  void free_agents(int per_role, double wanted = 97000) {
    for (int k = 0; k < per_role; ++k)
      for (int r = 1; r <= 5; ++r) {
        const int id = player(kNoClub, r, 90);
        set(PlayerCol::ingaggio_voluto, id, wanted);
      }
  }
  std::vector<int> roles_signed(int club, int from) const {
    std::vector<int> roles;
    for (int id = from; id < count_of(g.db.tot_player); ++id)
      if (g.db.team_from_player(id) == club) roles.push_back(to_int(g.db.ruolo_from_player(id)));
    return roles;
  }
};

TEST_F(Driver, AClubOfFourFillsThreeTimesRecomputingTheRoleItNeeds) {
  for (int r = 1; r <= 4; ++r) player(kClub, r);
  free_agents(2, 10000);
  roster_fill(g, kClub, 4);
  // A centre first, then a guard (a tie of ones), then a playmaker; listed by id.
  EXPECT_EQ(roles_signed(kClub, 4), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(num(TeamCol::numgioc, kClub), 7);
}

TEST_F(Driver, RosterFillBySize) {
  struct Case {
    int players;
    double wanted;  // 97,000 suits every signing; 10,000 only the fillers (the ask is far below
                    // three quarters of the room)
    int signed_players;
  };
  const Case cases[] = {
      {0, 10000, 7}, {5, 10000, 1}, {6, 10000, 1},  {7, 97000, 1},
      {8, 10000, 0}, {8, 97000, 1}, {12, 97000, 1}, {13, 97000, 0},
  };
  for (const Case& c : cases) {
    Game fresh = g;
    squad(kClub, c.players);
    const int before = count_of(g.db.tot_player);
    free_agents(2, c.wanted);
    roster_fill(g, kClub, c.players);
    EXPECT_EQ(roles_signed(kClub, before).size(), static_cast<size_t>(c.signed_players))
        << c.players << " players, wanted " << c.wanted;
    g = fresh;
  }
}

TEST_F(Driver, ActionNumbersAtTheEdgesOfTheirRanges) {
  struct Case {
    int k;
    bool released, marked;
  };
  set_date(10, 9, 2018);  // out of the window: the sales and purchases do nothing
  for (const Case& c : {Case{0, true, false}, Case{3, true, false}, Case{4, false, false},
                        Case{47, false, false}, Case{48, false, true}, Case{80, false, true},
                        Case{81, false, false}, Case{100, false, false}}) {
    Game fresh = g;
    squad(kClub, 11);
    const int star = player(kClub, 1, 95);
    set(TeamCol::stip, kClub, 200000);
    market_action(g, kClub, c.k);
    EXPECT_EQ(num(TeamCol::numgioc, kClub) == 11, c.released) << c.k;
    EXPECT_EQ(num(PlayerCol::stato, star) == 1, c.marked) << c.k;
    g = fresh;
  }
}

TEST_F(Driver, TheUsersClubNeverActs) {
  squad(kUser, 2, 30);
  squad(kClub, 2, 30);
  free_agents(3, 30000);
  g.rng.script(std::vector<double>(400, 0.0));  // every club acts, every action is a release
  Script_Avversari(g);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 2);
  for (int id = 0; id < 2; ++id) EXPECT_EQ(g.db.team_from_player(id), kUser);
  EXPECT_EQ(num(TeamCol::numgioc, 0), 7) << "the first club filled its empty roster up to 7";
}

// A season of the computer market in a real career, the market's own dated calls on their
// days, every day checked.
class MarketSeason : public testing::CareerTest {};

std::string date_of(const Db& db) {
  return std::to_string(to_int(db.giorno_curr)) + "/" + std::to_string(to_int(db.mese_curr));
}

TEST_F(MarketSeason, PendingOffersWindowsAndCountsHoldDayByDay) {
  Db& db = g.db;
  g.screens = nullptr;  // no dialog: every bid for the user's players is dropped
  const int user = row_of(db.squadra_id);
  const int players = count_of(db.tot_player);
  // One club player in two and one free agent in two with an offer of the user pending.
  std::vector<bool> pending(players, false);
  int at_clubs = 0, free = 0;
  for (int id = 0; id < players; ++id) {
    const double club = db.team_from_player(id);
    if (club == user || (club == kNoClub ? free++ : at_clubs++) % 2 == 1) continue;
    db.grid_player.set(PlayerCol::impegnato, id, 1.0);
    pending[id] = true;
  }
  std::vector<double> club_of(players);
  for (int id = 0; id < players; ++id) club_of[id] = db.team_from_player(id);
  int moves = 0, days = 0;
  const auto one_day = [&] {
    Aumenta_Giorno_Data(g);
    db.max_news = 0;
    const int news_before = count_of(db.tot_news);
    Script_Avversari(g);
    const double d = db.giorno_curr, m = db.mese_curr;
    if (d == 2 && (m == 7 || m == 1 || m == 6))
      for (int t = 0; t < 92; ++t)
        if (t != user) Ingaggia_Mega_Avv(g, t);
    if ((d == 30 && m == 6) || (d == 3 && m == 7)) sign_at_drawn_clubs(g, 20);
    Controlla_Numero_Giocatori_Squadre(g);
    int reports = 0;
    for (int i = news_before; i < count_of(db.tot_news); ++i) {
      const std::string t = db.grid_new.str(NewCol::title, i);
      reports += t.find(" has engaged ") != std::string::npos ||
                 t.find(" is now a player of ") != std::string::npos;
    }
    EXPECT_LE(reports, 1) << date_of(db);
    const bool window = m == 7 || m == 8 || m == 1;
    std::vector<int> count(92, 0);
    for (int id = 0; id < count_of(db.tot_player); ++id) {
      const double club = db.team_from_player(id);
      if (club != kNoClub) ++count[row_of(club)];
      if (id >= players) continue;
      if (club != club_of[id]) {
        ++moves;
        EXPECT_FALSE(pending[id]) << "player " << id << " moved with an offer pending on "
                                  << date_of(db);
        EXPECT_NE(club, user) << "player " << id << " joined the user's club on " << date_of(db);
        EXPECT_NE(club_of[id], user) << "player " << id << " left the user's club";
        if (club != kNoClub && club_of[id] != kNoClub) {
          EXPECT_TRUE(window) << "player " << id << " sold on " << date_of(db);
        }
      }
      club_of[id] = club;
    }
    for (int t = 0; t < 92; ++t) EXPECT_EQ(db.numgioc_from_team(t), count[t]) << "club " << t;
    ++days;
  };
  // From the first season's start to the next June's big signings.
  for (int k = 0; k < 340 && !HasFailure(); ++k) one_day();
  EXPECT_GT(moves, 200) << "the market did move players";
  EXPECT_EQ(days, 340);
}

}  // namespace
}  // namespace tarvolin
