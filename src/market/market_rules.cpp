/*
 * Derives the computer clubs' market decisions from the roster, coach and contract tables. The two
 * role pickers share one head count per role and one scan for a missing role, and part ways only
 * when no role is missing. The contract days are the only table value written here.
 */
#include "market/market_rules.h"

#include <algorithm>
#include <array>

namespace tarvolin {
namespace {

std::array<int, 6> role_counts(Game& g, int club) {
  Db& db = g.db;
  return db.rosters.count(db.grid_player, count_of(db.tot_player), club).roles;
}

// Scans downwards, so a club lacking roles 2 and 4 gets 4; 0 means none is missing.
int highest_missing(const std::array<int, 6>& n) {
  for (int r = 5; r >= 1; --r)
    if (n[r] == 0) return r;
  return 0;
}

}  // namespace

bool transfer_window(const Db& db) {
  return db.mese_curr == 7 || db.mese_curr == 8 || db.mese_curr == 1;
}

double market_skill_factor(const Db& db, int club) {
  double coach = db.coach_from_team(club);
  if (coach == kNoClub) return 3;
  return db.mercato_from_coach(coach) / 15.0;
}

int Ruolo_Vuoto_Avv(Game& g, int club) {
  std::array<int, 6> n = role_counts(g, club);
  if (int missing = highest_missing(n)) return missing;
  int chosen = n[1] < n[2] ? 1 : 2;
  for (int r = 3; r <= 5; ++r)
    if (n[r] < n[chosen]) chosen = r;
  return chosen;
}

int Ruolo_Vuoto_Avv0(Game& g, int club) { return highest_missing(role_counts(g, club)); }

double Decidi_Durata_Contratto(Game& g, double room, double salary, double player,
                               double fallback) {
  // With room 100 and salary 1,500, months is 2,400: not above 3,000 but above 2,250, so 1,095
  // days.
  const double months = 24 * room;
  double days;
  if (months > 2 * salary) {
    days = 1460;
  } else if (months > 1.5 * salary) {
    days = 1095;
  } else if (months > salary) {
    days = 730;
  } else if (months == salary) {
    days = 365;
  } else {
    return fallback;
  }
  g.db.grid_player.set(PlayerCol::scadenza, row_of(player), days);
  return player;
}

bool in_favourites(const Db& db, double player) {
  const auto& list = db.lista_selezionati;
  // Entry 0 holds the count and ids start at 1; the cap keeps an oversized count inside the array.
  const int n = std::min(count_of(list[0]), static_cast<int>(list.size()) - 1);
  return std::find(list.begin() + 1, list.begin() + 1 + n, player) != list.begin() + 1 + n;
}

int coin(Game& g) { return g.rng.random_round(1) == 1 ? 1 : 0; }

}  // namespace tarvolin
