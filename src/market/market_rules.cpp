#include "market/market_rules.h"

#include <array>

namespace tarvolin {
namespace {

std::array<int, 6> role_counts(const Db& db, int club) {
  std::array<int, 6> n{};
  for (int p = 0; p < count_of(db.tot_player); ++p) {
    if (db.team_from_player(p) != club) continue;
    double r = db.ruolo_from_player(p);
    if (r >= 1 && r <= 5) ++n[to_int(r)];
  }
  return n;
}

int highest_missing(const std::array<int, 6>& n) {
  for (int r = 5; r >= 1; --r)
    if (n[r] == 0) return r;
  return 0;
}

}  // namespace

double market_skill_factor(const Db& db, int club) {
  double coach = db.coach_from_team(club);
  if (coach == kNoClub) return 3;
  return db.mercato_from_coach(coach) / 15.0;
}

int Ruolo_Vuoto_Avv(const Game& g, int club) {
  std::array<int, 6> n = role_counts(g.db, club);
  if (int missing = highest_missing(n)) return missing;
  int chosen = n[1] < n[2] ? 1 : 2;
  for (int r = 3; r <= 5; ++r)
    if (n[r] < n[chosen]) chosen = r;
  return chosen;
}

int Ruolo_Vuoto_Avv0(const Game& g, int club) { return highest_missing(role_counts(g.db, club)); }

}  // namespace tarvolin
