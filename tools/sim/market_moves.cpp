/*
 * Looks at the current day and month and makes at most one transfer move for the user's club. Each
 * dated branch filters the player rows, ranks the survivors through the shared scan, and hands the
 * winning row to the game routine that carries out the move. When no row qualifies, nothing is
 * called and nothing is logged. Counters rise once the routine has been called, so they count
 * attempts and not outcomes.
 */
#include "market_moves.h"

#include <cmath>

#include "market/market_rules.h"
#include "market/trades.h"
#include "market/user_transfers.h"
#include "platform/rounding.h"

namespace tarvolin::sim {
namespace {

bool on(const Db& db, double d, double m) { return db.giorno_curr == d && db.mese_curr == m; }

// The player of the rows 0..tot_player-1 that `better` ranks first among those `fits` accepts;
// -1 for none.
template <class Fits, class Better>
int best(const Db& db, Fits fits, Better better) {
  int chosen = -1;
  // The first accepted row is taken without a comparison, so better never receives -1. With a
  // strict comparison such as those below, ties keep the lowest row: overalls 70, 75, 75 choose
  // row 1.
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (fits(id) && (chosen < 0 || better(id, chosen))) chosen = id;
  return chosen;
}

}  // namespace

void market_moves(Game& g, MarketLog& log) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  // Read once before any move, so the roster tests below see the size at the start of the call.
  const double players = db.numgioc_from_team(user);
  const auto higher_overall = [&](int a, int b) {
    return db.ovr_from_player(a) > db.ovr_from_player(b);
  };
  const auto lower_overall = [&](int a, int b) {
    return db.ovr_from_player(a) < db.ovr_from_player(b);
  };
  const auto own = [&](int id) { return db.team_from_player(id) == user; };
  if (on(db, 5, 7) && players < 15) {
    const double limit = signing_limit(db);
    const int id = best(
        db,
        [&](int id) {
          return db.team_from_player(id) == kNoClub && db.impegnato_from_player(id) == 0 &&
                 db.inj_from_player(id) == kAvailable &&
                 db.grid_player.num(PlayerCol::ingaggio_voluto, id) <= limit;
        },
        higher_overall);
    if (id >= 0) {
      Ingaggia(g, game_round(db.grid_player.num(PlayerCol::ingaggio_voluto, id)), id, kNoClub, 2);
      ++log.contract_offers;
    }
  } else if (on(db, 6, 7) && transfer_window(db) && players < 15) {
    const double limit = purchase_limit(db);
    const int id = best(
        db,
        [&](int id) {
          const double club = db.team_from_player(id);
          // The filter uses the same 1.3 markup as the offer below: a price of 100 needs a limit
          // of at least 130.
          return club != kNoClub && club != user && db.impegnato_from_player(id) == 0 &&
                 db.prezzo_from_player(id) * 1.3 <= limit;
        },
        higher_overall);
    if (id >= 0) {
      Compra(g, game_round(db.prezzo_from_player(id) * 1.3), id, db.team_from_player(id));
      ++log.purchase_offers;
    }
  } else if (on(db, 7, 7) && transfer_window(db) && players > 5) {
    // Passing the reversed comparison makes best return the lowest overall.
    const int id = best(db, own, lower_overall);
    if (id >= 0) {
      Offri_Mercato(g, id, user);
      ++log.market_offers;
    }
  } else if (on(db, 8, 7) && transfer_window(db)) {
    const TradeInterest interest(db);  // the clubs' bars read once, not once a candidate
    const int id = best(
        db,
        [&](int id) {
          const double club = db.team_from_player(id);
          // The cheap club test comes first, so the partner search runs just for players who pass
          // the other checks.
          return is_computer_club(db, club) && db.impegnato_from_player(id) == 0 &&
                 interest.of(db, club, id) == 1 && Scegli_Scambio(g, club, id, 1) != kNoPlayer;
        },
        higher_overall);
    if (id >= 0) {
      // Must be set before the Scambio call; db refers to g.db, so the routine gets this selection
      // through g.
      db.selected[2] = id;  // the card the request starts from
      Scambio(g, db.team_from_player(id), id);
      ++log.trade_requests;
    }
  } else if (on(db, 1, 9)) {
    const int id = best(
        db, [&](int id) { return own(id) && db.scadenza_from_player(id) <= 1095; },
        [&](int a, int b) { return db.scadenza_from_player(a) < db.scadenza_from_player(b); });
    if (id >= 0) {
      // The renewal screen's wish, held to its limit.
      const double wanted = game_round(db.grid_player.num(PlayerCol::ingaggio_voluto, id));
      const double current = db.stip_from_player(id);
      // With a current wage of 90, a wanted 100 gives 101 and a wanted 80 gives 90; a limit of
      // 95.7 then cuts 101 to 95.
      const double wish = wanted >= current ? wanted + 1 : current;
      Rinnova(g, std::min(wish, std::floor(renewal_limit(db, id))), id, 1);
      ++log.renewals;
    }
  } else if (on(db, 2, 9) && players > 12) {
    const int id = best(db, own, lower_overall);
    if (id >= 0) {
      Taglia(g, user, id);
      ++log.releases;
      log.released.push_back(id);
    }
  }
}

bool accepts_bid(const Game& g, double player, double fee, bool asked_for) {
  // A fee equal to the price is enough; a requested bid skips the price check, however low.
  return asked_for || fee >= g.db.prezzo_from_player(player);
}

}  // namespace tarvolin::sim
