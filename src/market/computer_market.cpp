/*
 * Walks the clubs in id order and lets random draws decide which computer clubs act and how.
 * Script_Avversari hands a short roster to roster_fill, then may pass a second drawn number to
 * market_action, which turns its range into one routine. The fill comes first, so the action works
 * on the roster it left behind.
 */
#include "market/computer_market.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "market/computer_offers.h"
#include "market/computer_sales.h"
#include "market/computer_signings.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Ordinary signings tried in turn, each only when the one before signed nobody; true when one
// signed.
bool first_signing(Game& g, int club, std::initializer_list<std::pair<double, double>> tries) {
  for (auto [base, share] : tries)
    if (Ingaggia_Avv(g, club, base, share) != kNoPlayer) return true;
  return false;
}

}  // namespace

void roster_fill(Game& g, int club, int n) {
  if (n <= 4) {
    // Runs 7 - n fillers: 3 for a club of 4 players, 7 for an empty one. A negative count is taken
    // as zero.
    for (int k = 0; k < 7 - std::max(n, 0); ++k) Rimpingua_Avv(g, club);
  } else if (n == 5) {
    Rimpingua_Avv(g, club);
  } else if (n <= 7) {
    if (!first_signing(g, club, {{66, 1}, {56, 0.75}})) Rimpingua_Avv(g, club);
  } else if (n <= 9) {
    first_signing(g, club, {{66, 1}, {58, 0.89}, {56, 0.75}});
  } else if (n <= 11) {
    first_signing(g, club, {{66, 1}, {58, 0.89}});
  } else if (n == 12) {
    first_signing(g, club, {{66, 1}});
  }
}

void market_action(Game& g, int club, int k) {
  if (k <= 3) {
    Taglia_Avv(g, club);
  } else if (k <= 9) {
    Acquisto_Conveniente_Avv(g, club);
  } else if (k <= 12) {
    Offerta_Pesa_Avv(g, club);
  } else if (k <= 19) {
    Offri_Mercato_Avv(g, club);
  } else if (k <= 24) {
    Offerta_Conveniente_Avv(g, club);
  } else if (k <= 30) {
    Ingaggia_Avv(g, club, 58, 0.89);
  } else if (k <= 38) {
    Ingaggia_Avv(g, club, 66, 1);
  } else if (k <= 45) {
    Ingaggia_Avv(g, club, 56, 0.75);
  } else if (k <= 47) {
    Offerta_Avv(g, club);
  } else if (k <= 80) {
    In_Vendita_Avv(g, club);
  }
}

void Script_Avversari(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    // Drawn before the user's club is passed over, so his row uses up a random number too; testing
    // the club first would shift the later draws.
    const bool acts = g.rng.random(100) < 29;
    if (!acts || club == db.squadra_id) continue;
    const int n = to_int(db.numgioc_from_team(club));
    if (n < 13) roster_fill(g, club, n);
    // A number above 80 matches no branch of market_action, so the club then does nothing more.
    if (g.rng.random(100) < 80) market_action(g, club, to_int(g.rng.random_round(100)));
  }
}

}  // namespace tarvolin
