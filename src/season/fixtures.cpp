#include "season/fixtures.h"

#include <algorithm>

namespace tarvolin {

int append_fixture(Game& g, const NewFixture& f) {
  Db& db = g.db;
  int row = count_of(db.tot_match);
  db.tot_match += 1;
  MatchTable& m = db.grid_match;
  if (m.height() < count_of(db.tot_match)) {
    m.resize(MatchTable::columns, count_of(db.tot_match));
  }
  for (int c = 0; c < MatchTable::columns; ++c) m.Table::set(c, row, 0.0);
  m.set(MatchCol::id, row, row);
  m.set(MatchCol::gior, row, f.gior);
  m.set(MatchCol::casa, row, f.casa);
  m.set(MatchCol::ospiti, row, f.ospiti);
  m.set(MatchCol::champ, row, f.champ);
  m.set(MatchCol::fase, row, f.fase);
  m.set(MatchCol::blocco, row, f.blocco);
  m.set(MatchCol::gara, row, f.gara);
  return row;
}

std::string Next_Match(const Game& g) {
  const Db& db = g.db;
  const MatchTable& m = db.grid_match;
  const GiorTable& days = db.grid_gior;
  // Dates compared as one number, year first.
  auto key = [](double d, double mo, double y) { return (y * 13 + mo) * 32 + d; };
  const double today = key(db.giorno_curr, db.mese_curr, db.anno_curr);
  double best = key(32, 13, 9999);
  int best_day = -1;
  const int rows = std::min(count_of(db.tot_match), m.height());
  for (int row = 0; row < rows; ++row) {
    if (m.num(MatchCol::casa, row) != db.squadra_id &&
        m.num(MatchCol::ospiti, row) != db.squadra_id)
      continue;
    const int day = row_of(m.num(MatchCol::gior, row));
    if (day < 0 || day >= days.height()) continue;
    const double k = key(days.num(GiorCol::giorno, day), days.num(GiorCol::mese, day),
                         days.num(GiorCol::anno, day));
    if (k >= today && k < best) {
      best = k;
      best_day = day;
    }
  }
  if (best_day < 0) return "?";
  return number_text(days.num(GiorCol::giorno, best_day)) + "/" +
         number_text(days.num(GiorCol::mese, best_day)) + "/" +
         number_text(days.num(GiorCol::anno, best_day));
}

}  // namespace tarvolin
