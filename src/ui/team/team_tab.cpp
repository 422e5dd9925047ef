/*
 * Removes tabs through their common base class, so the caller needn't know which one stands, and
 * checks a club's row against the tables before reading its players or its league's name.
 */
#include "ui/team/team_tab.h"

#include <algorithm>

namespace tarvolin {

void Delete_Team_Sons(Runtime& rt) { rt.destroy_all<TeamTab>(); }

std::vector<int> roster_order(Game& g, double club) {
  Db& db = g.db;
  std::vector<int> out;
  const int row = row_of(club);
  if (row < 0 || row >= count_of(db.tot_team) || row >= db.grid_team.height()) return out;
  const std::span<const int> ids = db.rosters.of(db.grid_player, count_of(db.tot_player), row);
  out.assign(ids.begin(), ids.end());
  // Must stay a stable sort: players of equal role keep the id order in which the roster supplies
  // them.
  std::stable_sort(out.begin(), out.end(), [&db](int a, int b) {
    return db.ruolo_from_player(a) < db.ruolo_from_player(b);
  });
  return out;
}

std::string league_of(const Db& db, double club) {
  const int champ = row_of(db.champ_from_team(club));
  if (!db.grid_team.in_range(0, row_of(club)) ||
      !db.grid_champ.in_range(static_cast<int>(ChampCol::name), champ))
    return "";
  return db.grid_champ.str(ChampCol::name, champ);
}

}  // namespace tarvolin
