// The small world of the competition tests with what boards, crises and the coach's career
// read: named coaches with overalls and wages, salary caps, presidents, and the user's coach
// at his club (coach 90 at club 90), with a seam that records messages and job offers.
#pragma once

#include <string>

#include "offer_screens.h"
#include "world_fixture.h"

namespace tarvolin::testing {

class ClubWorld : public WorldTest {
 protected:
  // Also called again inside a test, for a table of cases: everything starts afresh.
  void SetUp() override {
    g.db = Db();
    g.reward_cards.clear();
    WorldTest::SetUp();
    Db& db = g.db;
    for (int c = 0; c < 92; ++c) name_coach(c, 40, 2000);
    for (int t = 0; t < 92; ++t) {
      db.grid_team.set(TeamCol::tetto, t, 10000.0);
      db.grid_team.set(TeamCol::pres, t, "Pres" + std::to_string(t));
    }
    db.squadra_id = 90;
    db.id_allenatore = 90;
    db.coachname = "Aldo";
    db.coachsurname = "Verdi";
    g.rng.set_fixed_seed(5);
    screens = OfferScreens();
    g.screens = &screens;
  }

  void name_coach(int c, double ab, double wanted) {
    CoachTable& t = g.db.grid_coach;
    t.set(CoachCol::id, c, c);
    t.set(CoachCol::surname, c, "Sur" + std::to_string(c));
    t.set(CoachCol::name, c, "Name" + std::to_string(c));
    t.set(CoachCol::ab, c, ab);
    t.set(CoachCol::ingaggio_voluto, c, wanted);
    t.set(CoachCol::stip, c, t.num(CoachCol::team, c) == kNoClub ? 0 : wanted);
  }

  // A free coach appended to the table.
  int free_coach(double ab, double wanted) {
    Db& db = g.db;
    const int c = static_cast<int>(db.tot_coach);
    db.tot_coach += 1;
    db.grid_coach.resize(CoachTable::columns, c + 1);
    db.grid_coach.set(CoachCol::team, c, static_cast<double>(kNoClub));
    name_coach(c, ab, wanted);
    return c;
  }

  // A player appended to the table, with his statistics row: at a club (or 999), neither on
  // loan nor under a pre-contract.
  int add_player(double club) {
    Db& db = g.db;
    const int p = static_cast<int>(db.tot_player);
    db.tot_player = db.tot_stat = p + 1;
    db.grid_player.resize(PlayerTable::columns, p + 1);
    db.grid_stat.resize(StatTable::columns, p + 1);
    db.grid_player.set(PlayerCol::surname, p, "Last" + std::to_string(p));
    db.grid_player.set(PlayerCol::name, p, "First" + std::to_string(p));
    db.grid_player.set(PlayerCol::team, p, club);
    db.grid_player.set(PlayerCol::pres, p, static_cast<double>(kNoClub));
    db.grid_player.set(PlayerCol::futuro, p, static_cast<double>(kNoClub));
    return p;
  }

  // A club left without its coach, who becomes free.
  void without_coach(int club) {
    const double c = g.db.coach_from_team(club);
    g.db.grid_team.set(TeamCol::coach, club, static_cast<double>(kNoClub));
    g.db.grid_coach.set(CoachCol::team, static_cast<int>(c), static_cast<double>(kNoClub));
    g.db.grid_coach.set(CoachCol::stip, static_cast<int>(c), 0.0);
  }

  void set_date(double d, double m) {
    g.db.giorno_curr = d;
    g.db.mese_curr = m;
  }
  void set_team(TeamCol c, int club, double v) { g.db.grid_team.set(c, club, v); }
  std::string news_text(int i) const { return g.db.grid_new.str(NewCol::msg, i); }
  double rif1(int i) const { return g.db.grid_new.num(NewCol::rif1, i); }

  // Every club names at most one coach who names it back, and every coach with a club is named
  // by it.
  void expect_one_to_one() const {
    const Db& db = g.db;
    for (int t = 0; t < 92; ++t) {
      const double c = db.coach_from_team(t);
      if (c != kNoClub) {
        EXPECT_EQ(db.team_from_coach(c), t) << "club " << t;
      }
    }
    for (int c = 0; c < static_cast<int>(db.tot_coach); ++c) {
      const double t = db.team_from_coach(c);
      if (t != kNoClub) {
        EXPECT_EQ(db.coach_from_team(t), c) << "coach " << c;
      }
    }
  }

  OfferScreens screens;
};

}  // namespace tarvolin::testing
