/*
 * Finds a player's offers still to be answered in the contract and purchase tables and blanks them
 * in place. withdraw_from makes the same pass over each table, and the sum of the two counts
 * decides whether the player's flag is cleared.
 */
#include "core/pending_offers.h"

#include <algorithm>

namespace tarvolin {

namespace {

// Strictly later: an answer due today does not count, and its row is left alone.
bool after_today(const Db& db, double giorno, double mese, double anno) {
  if (anno != db.anno_curr) return anno > db.anno_curr;
  if (mese != db.mese_curr) return mese > db.mese_curr;
  return giorno > db.giorno_curr;
}

// The two request tables name their date and player columns alike.
template <class Col>
int withdraw_from(Grid<Col>& t, double rows, const Db& db, int player) {
  int withdrawn = 0;
  for (int r = 0; r < std::min(count_of(rows), t.height()); ++r) {
    if (t.num(Col::player, r) != player ||
        !after_today(db, t.num(Col::giorno, r), t.num(Col::mese, r), t.num(Col::anno, r)))
      continue;
    for (Col c : {Col::giorno, Col::mese, Col::anno}) t.set(c, r, 0.0);
    t.set(Col::player, r, kNoPlayer);
    ++withdrawn;
  }
  return withdrawn;
}

}  // namespace

int withdraw_pending_offers(Game& g, int player) {
  Db& db = g.db;
  const int withdrawn = withdraw_from(db.grid_ingaggio, db.tot_ingaggio, db, player) +
                        withdraw_from(db.grid_acquisto, db.tot_acquisto, db, player);
  if (withdrawn > 0) db.grid_player.set(PlayerCol::impegnato, player, 0.0);
  return withdrawn;
}

}  // namespace tarvolin
