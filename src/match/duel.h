// The rules every action shares: role fit with the user's handicap, the player picks, and
// the duel frame that turns four terms into a made or failed action.
#pragma once

#include <array>

#include "core/game.h"
#include "match/commentary.h"
#include "match/draws.h"
#include "match/match_state.h"

namespace tarvolin {

// The share of PENALIZ that a simulated match of the user's club carries, by calendar year.
inline double user_handicap_share(double year) {
  if (year == 2017) return 0.45;
  if (year == 2018) return 0.47;
  if (year == 2019) return 0.50;
  if (year == 2020) return 0.52;
  if (year == 2021) return 0.57;
  return 0.60;
}

// Role fit: rows are the starting slot a player stands in, columns his role.
inline constexpr double kRoleFit[6][6] = {
    {1, 1, 1, 1, 1, 1},
    {1, 1, 0.93, 0.88, 0.80, 0.75},
    {1, 0.93, 1, 0.93, 0.85, 0.78},
    {1, 0.85, 0.93, 1, 0.93, 0.85},
    {1, 0.80, 0.85, 0.93, 1, 0.93},
    {1, 0.75, 0.80, 0.85, 0.93, 1},
};

// What the user's players lose of their role fit: all of PENALIZ in the match he watches, the
// year's share of it in one that is simulated.
inline double user_handicap(const Db& db) {
  const bool simulated = db.simulazione != 0 || db.questalasimulo != 0;
  return simulated ? db.PENALIZ * user_handicap_share(db.anno_curr) : db.PENALIZ;
}

// The handicap of each side from the Db as it stands: the user's on his club's side, 0 on the
// other. Followed at every tick, so an action subtracts it without reading the Db; x - 0 is x
// to the last bit for every fit the table holds.
inline void follow_handicap(const Db& db, MatchState& st) {
  for (int side = kHome; side <= kAway; ++side)
    st.handicap[side] = st.club(side) == db.squadra_id ? user_handicap(db) : 0.0;
}

// Role-fit factor of a match player: the table entry of the starting slot he stands in for his
// role (1 on the bench or in his own slot), less his side's handicap.
inline double Controllo_Fuoriruolo(const MatchState& st, int player) {
  const MatchPlayer& p = st.players[player];
  return p.role_fit[p.slot] - st.handicap[p.side];
}

// Carrier of a new possession: a slot 1..5 of the side, the middle three twice as likely.
inline void Palla_Giocatore_Altra(Game& g, MatchState& st, int side) {
  const int slot = rr_index<4>(g) + 1;
  st.gioc_poss = st.lineup[side][slot];
  st.palla = side + 1;
}
// The holder's marker: the opponent in the same slot, a reserve slot counting as the one it
// backs up.
inline int Difesa_Blocco_Altra(const MatchState& st, int player) {
  const MatchPlayer& p = st.players[player];
  return st.lineup[1 - p.side][p.marked_in];
}
inline void Senza_Palla_Altra(MatchState& st, int holder) {
  st.gioc_senza = Difesa_Blocco_Altra(st, holder);
}
// A teammate of `player` in slots 1..5 other than him: 1..20 drawn with the two ends half as
// likely, four values to a slot, and drawn again on his own slot. Inline, as the pass and the
// screen of every possession make it.
inline int other_teammate(Game& g, const MatchState& st, int player) {
  const std::array<int, 11>& line = st.lineup[st.players[player].side];
  int mate;
  do {
    const unsigned v = rr_index<19>(g) + 1;  // unsigned: the quarter is a shift
    mate = line[(v + 3) / 4];
  } while (mate == player);
  return mate;
}
// Live only: the preferred scorer takes a quarter of the passes of the others.
int favour_preferred_scorer(Game& g, const MatchState& st, int passer, int receiver);
// The receiver of a completed pass, never the passer; live, the preferred scorer gets a
// quarter of the passes of the others.
inline void A_Chi_Passo_Altra(Game& g, MatchState& st, int passer) {
  const int receiver = other_teammate(g, st, passer);
  st.gioc_poss = st.live ? favour_preferred_scorer(g, st, passer, receiver) : receiver;
}
// The screener: a teammate in slots 1..5 other than the handler.
inline int Chi_Blocca_Altra(Game& g, MatchState& st, int handler) {
  return other_teammate(g, st, handler);
}

// The closer's late factors count from the 562nd tick on.
inline bool is_late(const MatchState& st) { return st.minuti_rimanenti > kLateTick; }
inline bool closer_now(const MatchState& st, const MatchPlayer& p) {
  return p.ab == 7 && is_late(st);
}

// The frame's last steps over terms already bent by abilities, role fit and condition: the
// equalisers e1 and e2 (e1 first), the home bonus and coach terms on A1 and B1, then the
// threshold with its own draw. The action succeeds when threshold <= attack.
struct DuelOutcome {
  double threshold = 0;
  double attack = 0;  // A1 + A2 + e1
  bool success() const { return threshold <= attack; }
};
inline DuelOutcome Duello(Game& g, const MatchState& st, const MatchPlayer& attacker,
                          const MatchPlayer& defender, double a1, double a2, double b1, double b2) {
  // The three draws in a row, of sizes doubled once a match.
  const std::array<double, 3> u = g.rng.next_units<3>();
  const double e1 = rounded_draw(u[0], st.twice_equaliser) + 1;
  const double e2 = rounded_draw(u[1], st.twice_equaliser) + 1;
  a1 += st.attack_term[attacker.side];
  b1 += st.defence_term[defender.side];
  DuelOutcome out;
  out.threshold = rounded_draw(u[2], st.twice_difficulty) + cut_third((b1 + b2) / 2) + e2;
  out.attack = a1 + a2 + e1;
  return out;
}

// Live only: one report to the commentary, players by their index in the match.
inline void comment(Game& g, MatchState& st, int situation, int p1 = kNobody, int p2 = kNobody,
                    double made = -1, double attempts = -1) {
  if (st.live)
    COMMENTATORE(g, st, situation, p1 == kNobody ? -1 : st.id_of(p1),
                 p2 == kNobody ? -1 : st.id_of(p2), made, attempts);
}

}  // namespace tarvolin
