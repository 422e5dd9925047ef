#include "season/daily_tick.h"

#include <algorithm>

#include "core/dates.h"

namespace tarvolin {

namespace {

bool is_today(const Db& db, double gior) {
  const int day = row_of(gior);
  return db.grid_gior.num(GiorCol::giorno, day) == db.giorno_curr &&
         db.grid_gior.num(GiorCol::mese, day) == db.mese_curr &&
         db.grid_gior.num(GiorCol::anno, day) == db.anno_curr;
}

}  // namespace

void Giorno_Avanti(Game& g, OffScreenRunnerFactory* runners) {
  Db& db = g.db;
  const int rows = std::min(count_of(db.tot_match), db.grid_match.height());
  for (int row = 0; row < rows; ++row) {
    if (db.grid_match.num(MatchCol::svolta, row) != 0) continue;
    const double gior = db.grid_match.num(MatchCol::gior, row);
    if (!is_today(db, gior)) continue;
    db.selected[17] = gior;
    // There is no call-up screen yet to watch it from: the user's match is played as when he
    // chooses to simulate it, with his bench managed like every other.
    const bool users = db.grid_match.num(MatchCol::casa, row) == db.squadra_id ||
                       db.grid_match.num(MatchCol::ospiti, row) == db.squadra_id;
    if (users && db.simulazione == 0) db.questalasimulo = 1;
    Altra_Partita(g, row, runners);
    return;
  }
  // The day is over: the other-courts panel starts the next one empty and switched off.
  db.risultati2.clear();
  db.risultati_n1.clear();
  db.risultati_n2.clear();
  db.risultati_c1 = db.risultati_c2 = 92;
  db.risultati_off = 0;
  db.questalasimulo = 0;  // the choice to simulate holds for one day
  Aumenta_Giorno_Data(g);
}

void Aumenta_Giorno_Data(Game& g) {
  Db& db = g.db;
  const int d = to_int(db.giorno_curr);
  const int m = to_int(db.mese_curr);
  const int y = to_int(db.anno_curr);
  if (d == 31 && m == 12) {
    db.anno_curr = y + 1;
    db.mese_curr = 1;
    db.giorno_curr = 1;
  } else if (d == 31 && (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10)) {
    db.mese_curr = m + 1;
    db.giorno_curr = 1;
  } else if (d == 30 && (m == 4 || m == 6 || m == 9 || m == 11)) {
    db.mese_curr = m + 1;
    db.giorno_curr = 1;
  } else if (m == 2 && d == (leap_year(y) ? 29 : 28)) {
    db.mese_curr = 3;
    db.giorno_curr = 1;
  } else {
    db.giorno_curr = d + 1;
  }
}

}  // namespace tarvolin
