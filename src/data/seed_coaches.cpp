#include "data/seed_coaches.h"

#include <cstddef>

#include "core/coaches.h"
#include "data/seed_tsv.h"

namespace tarvolin {

extern const unsigned char kCoachesTsv[];
extern const std::size_t kCoachesTsv_size;

void Coach_Db10(Game& g) {
  Db& db = g.db;
  const SeedTsv seed(kCoachesTsv, kCoachesTsv_size);
  const int surname = seed.column("surname"), name = seed.column("name"), att = seed.column("att"),
            dif = seed.column("dif"), lg = seed.column("lg"), lv = seed.column("lv"),
            mercato = seed.column("mercato"), level = seed.column("level");

  // Later coaches are appended after the seed, so the count follows the table.
  db.tot_coach = seed.rows();
  CoachTable& t = db.grid_coach;
  t.create(seed.rows());
  for (int r = 0; r < t.height(); ++r) t.set(CoachCol::ranking_pos, r, -1.0);
  for (int r = 0; r < t.height(); ++r) {
    // cat, wanted wage and wage wait for the career start; experience starts at 0.
    t.set(CoachCol::id, r, r);
    t.set(CoachCol::surname, r, seed.text(r, surname));
    t.set(CoachCol::name, r, seed.text(r, name));
    t.set(CoachCol::team, r, r);
    t.set(CoachCol::att, r, seed.number(r, att));
    t.set(CoachCol::dif, r, seed.number(r, dif));
    t.set(CoachCol::lg, r, seed.number(r, lg));
    t.set(CoachCol::lv, r, seed.number(r, lv));
    t.set(CoachCol::mercato, r, seed.number(r, mercato));
    t.set(CoachCol::level, r, seed.number(r, level));
  }
  for (int r = 0; r < t.height(); ++r) Calcolo_Ovr_Coach(g, r);
}

}  // namespace tarvolin
