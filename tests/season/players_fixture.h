// The small world with players of our own making, for the daily player pass and its steps.
#pragma once

#include <string>

#include "data/reference_tables.h"
#include "world_fixture.h"

namespace tarvolin::testing {

// Players are appended in call order and their row number serves as their id. Starting from an
// empty table, the first call makes row 0 with the surname Rossi0, the second row 1 with Rossi1.
class PlayersTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Inj_Db5(g);
    g.db.squadra_id = 20;
    g.db.anno_curr = 2018;
    g.db.giorno_curr = 15;
    g.db.mese_curr = 10;
    g.db.lista_selezionati = {};
    g.rng.set_fixed_seed(2018);
    for (int t = 0; t < 92; ++t) {
      g.db.grid_coach.set(CoachCol::lg, t, 50.0);
      g.db.grid_coach.set(CoachCol::lv, t, 50.0);
    }
  }

  // A fit player of a club (or a free agent) born in `born`, every skill 50, a long contract.
  int player(double club, double born = 1993) {
    Db& db = g.db;
    // The old row count becomes the new id. Both grids must grow to id + 1 rows before the cells
    // below are written, and the statistics grid keeps one row for each player row.
    const int id = static_cast<int>(db.tot_player);
    db.tot_player += 1;
    db.tot_stat += 1;
    db.grid_player.resize(PlayerTable::columns, id + 1);
    db.grid_stat.resize(StatTable::columns, id + 1);
    PlayerTable& p = db.grid_player;
    p.set(PlayerCol::id, id, id);
    p.set(PlayerCol::surname, id, "Rossi" + std::to_string(id));
    p.set(PlayerCol::name, id, "Mario");
    p.set(PlayerCol::team, id, club);
    p.set(PlayerCol::born, id, born);
    for (int c = static_cast<int>(PlayerCol::tirolibero); c <= static_cast<int>(PlayerCol::intuito);
         ++c)
      p.Table::set(c, id, 50.0);
    p.set(PlayerCol::ovr, id, 50.0);
    p.set(PlayerCol::cond, id, 100.0);
    p.set(PlayerCol::potenziale, id, 9.0);  // a band of no change
    p.set(PlayerCol::stip, id, club == kNoClub ? 0.0 : 1000.0);
    p.set(PlayerCol::prezzo, id, club == kNoClub ? 0.0 : 5000.0);
    p.set(PlayerCol::scadenza, id, club == kNoClub ? 0.0 : 1000.0);
    p.set(PlayerCol::futuro, id, 999.0);
    p.set(PlayerCol::pres, id, 999.0);
    p.set(PlayerCol::inj, id, static_cast<double>(kAvailable));
    // The club's stored head count goes up with the new row, so it agrees with the table from the
    // start. A free agent belongs to no count.
    if (club != kNoClub) db.grid_team.add(TeamCol::numgioc, static_cast<int>(club), 1);
    return id;
  }
  // Slot 0 of the list holds how many favourites there are, so the first goes to slot 1. The count
  // is raised before it is used as the index, and a player added twice is listed twice.
  void favourite(int id) {
    auto& list = g.db.lista_selezionati;
    list[0] += 1;
    list[static_cast<int>(list[0])] = id;
  }
  double col(PlayerCol c, int id) const { return g.db.grid_player.num(c, id); }
  void set(PlayerCol c, int id, double v) { g.db.grid_player.set(c, id, v); }
  int news() const { return static_cast<int>(g.db.tot_news); }
  std::string title(int i) const { return g.db.grid_new.str(NewCol::title, i); }
  std::string body(int i) const { return g.db.grid_new.str(NewCol::msg, i); }
  double rif1(int i) const { return g.db.grid_new.num(NewCol::rif1, i); }
  double rif2(int i) const { return g.db.grid_new.num(NewCol::rif2, i); }
};

}  // namespace tarvolin::testing
