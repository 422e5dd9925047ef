/*
 * Adds games to the shared match table and searches it for the user's next date. Rows below
 * tot_match are the live ones, and a match holds a calendar row in gior instead of a date, so
 * Next_Match looks each date up in grid_gior.
 */
#include "season/fixtures.h"

#include <algorithm>
#include <tuple>

#include "core/money.h"

namespace tarvolin {

int append_fixture(Game& g, const NewFixture& f) {
  Db& db = g.db;
  int row = count_of(db.tot_match);
  db.tot_match += 1;
  MatchTable& m = db.grid_match;
  // Grows the table only when the new row does not fit; spare rows are reused, hence the clearing
  // below.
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
  const auto today = std::make_tuple(db.anno_curr, db.mese_curr, db.giorno_curr);
  // Later than any calendar date before year 9999, so the first eligible match replaces it. Tuples
  // compare year, then month, then day.
  auto best = std::make_tuple(9999.0, 13.0, 32.0);
  bool found = false;
  const int rows = std::min(count_of(db.tot_match), m.height());
  for (int row = 0; row < rows; ++row) {
    if (m.num(MatchCol::casa, row) != db.squadra_id &&
        m.num(MatchCol::ospiti, row) != db.squadra_id)
      continue;
    const int day = row_of(m.num(MatchCol::gior, row));
    const auto date =
        std::make_tuple(db.grid_gior.num(GiorCol::anno, day), db.grid_gior.num(GiorCol::mese, day),
                        db.grid_gior.num(GiorCol::giorno, day));
    if (date < today || !(date < best)) continue;
    best = date;
    found = true;
  }
  if (!found) return "?";
  return date_text(std::get<2>(best), std::get<1>(best), std::get<0>(best));
}

}  // namespace tarvolin
