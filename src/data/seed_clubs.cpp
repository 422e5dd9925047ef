#include "data/seed_clubs.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/seed_tsv.h"

namespace tarvolin {

extern const unsigned char kClubsTsv[];
extern const std::size_t kClubsTsv_size;

namespace {

struct Pass {
  int clubs;
  int cat;
};

struct LeagueDraw {
  int league;
  std::array<Pass, 4> passes;
};

// Leagues in the order they draw, each dealing its categories highest first.
// Every league deals exactly as many categories as it has clubs.
constexpr std::array<LeagueDraw, 6> kCategoryDraw = {{
    {5, {{{3, 15}, {3, 14}, {6, 13}, {4, 12}}}},
    {4, {{{3, 12}, {5, 11}, {5, 10}, {3, 9}}}},
    {3, {{{3, 9}, {5, 8}, {5, 7}, {3, 6}}}},
    {2, {{{4, 6}, {4, 5}, {4, 4}, {4, 3}}}},
    {0, {{{1, 4}, {5, 3}, {5, 2}, {3, 1}}}},
    {1, {{{1, 4}, {5, 3}, {5, 2}, {3, 1}}}},
}};

// The draw only stops on a club still without a category; when none can be
// reached it would never stop, so such a deal is skipped.
bool open_club_left(const Db& db, int league, int reachable) {
  for (int c = 0; c < reachable; ++c)
    if (db.champ_from_team(c) == league && db.cat_from_team(c) == 0) return true;
  return false;
}

void deal_category(Game& g, int league, int cat) {
  Db& db = g.db;
  const int reachable = std::min(count_of(db.tot_team), db.grid_team.height());
  if (!open_club_left(db, league, reachable)) return;
  while (true) {
    const double c = g.rng.random_round(db.tot_team);
    if (c < db.tot_team && c < db.grid_team.height() && db.champ_from_team(c) == league &&
        db.cat_from_team(c) == 0) {
      db.grid_team.set(TeamCol::cat, static_cast<int>(c), cat);
      return;
    }
  }
}

}  // namespace

void Team_Line_Db7(Game& g) {
  Db& db = g.db;
  const SeedTsv seed(kClubsTsv, kClubsTsv_size);
  const int name = seed.column("name"), pres = seed.column("pres"), champ = seed.column("champ"),
            colours = seed.column("col_sociali"), backdrop = seed.column("coloresfondo"),
            finanze = seed.column("finanze"), fama = seed.column("fama");

  TeamTable& t = db.grid_team;
  t.create(seed.rows());
  for (int r = 0; r < seed.rows(); ++r) {
    // Every other column of a seed row is 0, as the table was created.
    t.set(TeamCol::id, r, r);
    t.set(TeamCol::name, r, seed.text(r, name));
    t.set(TeamCol::pres, r, seed.text(r, pres));
    t.set(TeamCol::coach, r, r);  // club r starts with seed coach r
    t.set(TeamCol::champ, r, seed.number(r, champ));
    t.set(TeamCol::col_sociali, r, seed.text(r, colours));
    t.set(TeamCol::coloresfondo, r, seed.number(r, backdrop));
    t.set(TeamCol::finanze, r, seed.number(r, finanze));
    t.set(TeamCol::fama, r, seed.number(r, fama));
  }
  for (int r = 0; r < t.height(); ++r) t.set(TeamCol::fiducia, r, 5.0);
  for (int r = 0; r < t.height(); ++r) t.set(TeamCol::sponsor, r, kNoClub);

  for (const LeagueDraw& d : kCategoryDraw)
    for (const Pass& p : d.passes)
      for (int k = 0; k < p.clubs; ++k) deal_category(g, d.league, p.cat);

  LineupTable& l = db.grid_lineup;
  l.create(count_of(db.tot_lineup));
  for (int r = 0; r < l.height(); ++r)
    for (int c = static_cast<int>(LineupCol::starter1); c < LineupTable::columns; ++c)
      l.Table::set(c, r, static_cast<double>(kNoPlayer));
}

}  // namespace tarvolin
