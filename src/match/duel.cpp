/*
 * Turns some live passes over to the side's preferred scorer.
 */
#include "match/duel.h"

#include "match/draws.h"

namespace tarvolin {

int favour_preferred_scorer(Game& g, const MatchState& st, int passer, int receiver) {
  const int side = st.players[passer].side;
  const double pr = side == kHome ? st.pr_off_c : st.pr_off_o;
  const int slot = pr >= 1 && pr <= 5 ? to_int(pr) : 1;
  const int favourite = st.lineup[side][slot];
  // Draws below 2.5 of 10 round to at most 2, hence a quarter; a passing favourite uses no draw.
  if (passer != favourite && rr(g, 10) <= 2) return favourite;
  return receiver;
}

}  // namespace tarvolin
