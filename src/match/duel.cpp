#include "match/duel.h"

#include "match/draws.h"

namespace tarvolin {

namespace {

// 1..20 with the two ends half as likely, four values to a slot.
int slot_of_twenty(Game& g) {
  const int v = static_cast<int>(rr(g, 19)) + 1;
  return (v + 3) / 4;
}

}  // namespace

void Palla_Giocatore_Altra(Game& g, MatchState& st, int side) {
  const int slot = static_cast<int>(rr(g, 4)) + 1;
  st.gioc_poss = st.lineup[side][slot];
  st.palla = side + 1;
}

int Difesa_Blocco_Altra(const MatchState& st, int player) {
  const MatchPlayer& p = st.players[player];
  const int slot = p.slot > 5 ? p.slot - 5 : p.slot;
  return st.lineup[1 - p.side][slot];
}

void Senza_Palla_Altra(MatchState& st, int holder) {
  st.gioc_senza = Difesa_Blocco_Altra(st, holder);
}

void A_Chi_Passo_Altra(Game& g, MatchState& st, int passer) {
  const int side = st.players[passer].side;
  int receiver;
  do {
    receiver = st.lineup[side][slot_of_twenty(g)];
  } while (receiver == passer);
  if (st.live) {
    const double pr = side == kHome ? st.pr_off_c : st.pr_off_o;
    const int slot = pr >= 1 && pr <= 5 ? static_cast<int>(pr) : 1;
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

DuelOutcome Duello(Game& g, const MatchState& st, const MatchPlayer& attacker,
                   const MatchPlayer& defender, double a1, double a2, double b1, double b2) {
  const double d = st.difficolta;
  const double e1 = rr(g, 11 + d) + 1;
  const double e2 = rr(g, 11 + d) + 1;
  a1 += attacker.side == kHome ? st.bonus_casa + st.att_casa : st.att_ospiti;
  b1 += defender.side == kHome ? st.bonus_casa + st.dif_casa : st.dif_ospiti;
  DuelOutcome out;
  out.threshold = rr(g, d) + cut_third(cut((b1 + b2) / 2)) + e2;
  out.attack = a1 + a2 + e1;
  return out;
}

}  // namespace tarvolin
