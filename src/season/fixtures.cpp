#include "season/fixtures.h"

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

}  // namespace tarvolin
