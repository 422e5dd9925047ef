#include "match/duel.h"

#include "match/draws.h"

namespace tarvolin {

namespace {

// 1..20 with the two ends half as likely, four values to a slot.
int slot_of_twenty(Game& g) {
  const int v = to_int(rr(g, 19)) + 1;
  return (v + 3) / 4;
}

}  // namespace

void A_Chi_Passo_Altra(Game& g, MatchState& st, int passer) {
  const int side = st.players[passer].side;
  int receiver;
  do {
    receiver = st.lineup[side][slot_of_twenty(g)];
  } while (receiver == passer);
  if (st.live) {
    const double pr = side == kHome ? st.pr_off_c : st.pr_off_o;
    const int slot = pr >= 1 && pr <= 5 ? to_int(pr) : 1;
    const int favourite = st.lineup[side][slot];
    if (passer != favourite && rr(g, 10) <= 2) receiver = favourite;
  }
  st.gioc_poss = receiver;
}

int Chi_Blocca_Altra(Game& g, MatchState& st, int handler) {
  const int side = st.players[handler].side;
  int screener;
  do {
    screener = st.lineup[side][slot_of_twenty(g)];
  } while (screener == handler);
  return screener;
}

}  // namespace tarvolin
