#include "season/promotion.h"

namespace tarvolin {
namespace {

struct Move {
  double up_to, floor;      // with right 1; League A stays in League A
  double down_to, ceiling;  // with right 2; League D's destination depends on the place
};

// By championship 0..5.
constexpr Move kMoves[6] = {
    {2, 3, 0, 0}, {2, 3, 1, 0}, {3, 5, 0, 5}, {4, 6, 2, 10}, {5, 10, 3, 12}, {5, 13, 4, 14},
};

void apply(Db& db, int club) {
  TeamTable& t = db.grid_team;
  const int champ = row_of(db.champ_from_team(club));
  const double right = db.diritto_from_team(club);
  if (champ < 0 || champ > 5 || (right != 1 && right != 2)) return;
  const Move& m = kMoves[champ];
  double cat = db.cat_from_team(club);
  double to;
  if (right == 1) {
    if (cat != 15) cat += 1;
    if (cat < m.floor) cat = m.floor;
    to = m.up_to;
  } else {
    if (champ <= 1) {  // the First Division groups have no relegation
      t.set(TeamCol::diritto, club, 0.0);
      return;
    }
    if (cat != 1) cat -= 1;
    if (cat > m.ceiling) cat = m.ceiling;
    const double place = db.pos_from_team(club);
    to = champ == 2 ? (place == 14 || place == 16 ? 0 : 1) : m.down_to;
  }
  t.set(TeamCol::cat, club, cat);
  t.set(TeamCol::champ, club, to);
  t.set(TeamCol::diritto, club, 0.0);
  t.set(TeamCol::pos, club, 0.0);
}

}  // namespace

void Promozioni_Retrocessioni(Game& g) {
  Db& db = g.db;
  // One pass per level, the two First Division groups together; a club moved in an earlier
  // pass holds right 0 by then, so none moves twice.
  constexpr double kPasses[5][2] = {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  for (const auto& pass : kPasses)
    for (int club = 0; club < count_of(db.tot_team); ++club) {
      const double champ = db.champ_from_team(club);
      if (champ == pass[0] || champ == pass[1]) apply(db, club);
    }
}

}  // namespace tarvolin
