// A small world for the competition tests: 92 clubs in their league blocks,
// the championship and calendar tables, empty fixtures and news.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "data/reference_tables.h"

namespace tarvolin::testing {

inline int league_of_block(int club) {
  if (club < 16) return 5;
  if (club < 32) return 4;
  if (club < 48) return 3;
  if (club < 64) return 2;
  if (club < 78) return 1;
  return 0;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = g.db;
    Chamo_Db6(g);
    Gior_Db8(g);
    Cat_Db3(g);
    Nat_Db4(g);
    db.grid_team.create(92);
    db.grid_coach.create(92);
    db.tot_coach = 92;
    for (int t = 0; t < 92; ++t) {
      db.grid_team.set(TeamCol::id, t, t);
      db.grid_team.set(TeamCol::name, t, "Club" + std::to_string(t));
      db.grid_team.set(TeamCol::coach, t, t);
      db.grid_team.set(TeamCol::champ, t, league_of_block(t));
      db.grid_team.set(TeamCol::fiducia, t, 5.0);
      db.grid_team.set(TeamCol::fama, t, 10.0);
      db.grid_team.set(TeamCol::cat, t, 8.0);
      db.grid_team.set(TeamCol::sponsor, t, 999.0);
      db.grid_coach.set(CoachCol::team, t, t);
    }
    db.grid_match.create(0);
    db.tot_match = 0;
    db.grid_new.create(0);
    db.tot_news = 0;
    db.grid_player.create(0);
    db.grid_stat.create(0);
    db.tot_player = 0;
    db.tot_stat = 0;
    db.squadra_id = 90;
  }

  // League points that make place p of every championship the club at block start + p - 1.
  void order_by_id() {
    for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::pti, t, 200.0 - t);
  }

  // A knock-out game booked as the match engine does: 2 points to the winner.
  void book(int row, bool home_wins) {
    MatchTable& m = g.db.grid_match;
    int winner = static_cast<int>(m.num(home_wins ? MatchCol::casa : MatchCol::ospiti, row));
    g.db.grid_team.add(TeamCol::ptiplayoff, winner, 2);
    m.set(MatchCol::svolta, row, 1.0);
  }

  // Books every unplayed fixture from a row on, the home side winning unless told otherwise.
  template <class WhoWins>
  void book_all_from(int first, WhoWins home_wins) {
    for (int r = first; r < static_cast<int>(g.db.tot_match); ++r)
      if (g.db.grid_match.num(MatchCol::svolta, r) == 0) book(r, home_wins(r));
  }

  int fixture(int row, MatchCol c) const { return static_cast<int>(g.db.grid_match.num(c, row)); }
  double team(TeamCol c, int club) const { return g.db.grid_team.num(c, club); }
  std::string news_title(int i) const { return g.db.grid_new.str(NewCol::title, i); }

  Game g;
};

}  // namespace tarvolin::testing
