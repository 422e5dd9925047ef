#include "match/fouls_rebounds.h"

#include "match/draws.h"
#include "match/duel.h"
#include "match/shots.h"

namespace tarvolin {

namespace {

// 1..20 with the two ends half as likely; the big men's slots take more of it: 1..2 slot 1,
// 3..5 slot 2, 6..9 slot 3, 10..14 slot 4, 15..20 slot 5. A table, as the draw is a coin
// no branch could guess.
constexpr int kReboundSlot[21] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
int rebound_slot(double unit) { return kReboundSlot[rounded_of_unit(unit, 38) + 1]; }

// Box-out + jumping + body + positioning of one rebounder.
[[gnu::always_inline]] inline double rebound_total(const Game& g, MatchState& st, int idx,
                                                   double positioning) {
  const MatchPlayer& p = st.players[idx];
  double box = p.box_out;
  double jump = p.elevazione;
  if (closer_now(st, p)) jump = round_nonneg(jump * 1.4);
  const double body = p.rebound_body;
  if (st.istruzione1 != 0 && st.club(p.side) == g.db.squadra_id) {
    box = round_nonneg(box * 1.1);
    jump = round_nonneg(jump * 1.1);
  }
  const double fit = Controllo_Fuoriruolo(st, idx);
  box *= fit;
  jump *= fit;
  const double cond = st.cond(idx);
  box *= cond / 100;
  jump *= cond / 100;
  return box + jump + body + positioning;
}

}  // namespace

void Fallo_Altra(Game& g, MatchState& st, int holder, int marker) {
  const double d = st.difficolta;
  const double d1 = rr(g, 25);
  const double d2 = rr(g, 20);
  const double e1 = rr(g, 6 + d) + 1;
  const double e2 = rr(g, 6 + d) + 1;
  MatchPlayer& h = st.players[holder];
  const MatchPlayer& m = st.players[marker];
  int fouler;
  if (h.intelligenza + d1 + e1 > m.intelligenza + d2 + e2) {
    fouler = marker;
    Fallo_Personale(g, st, fouler, kDefensiveFoul, holder, marker);
  } else {
    // An offensive foul is always a lost ball, even when the foul itself is not counted.
    fouler = holder;
    h.stats[kStatTurnovers] += 1;
    Fallo_Personale(g, st, fouler, kOffensiveFoul, holder, marker);
  }
  st.palla = st.players[fouler].side + 1;
}

void Rimbalzo_Altra(Game& g, MatchState& st) {
  const int shooter = st.gioc_poss;
  const int shooting_side = st.players[shooter].side;
  st.palla = shooting_side + 1;

  // The two slots' draws of 19, then the positioning draws of 25, home first, then away, in a
  // row; the shooter's side starts 2 up on its positioning draw, the other side 6.
  const std::array<double, 4> u = g.rng.next_units<4>();
  const int h = st.lineup[kHome][rebound_slot(u[0])];
  const int w = st.lineup[kAway][rebound_slot(u[1])];
  // The side is a coin: the starts are looked up rather than branched on.
  constexpr double kStart[2] = {2, 6};  // by whether the side is not the shooter's
  const double pos_home = kStart[shooting_side != kHome] + rounded_draw(u[2], 50);
  const double pos_away = kStart[shooting_side != kAway] + rounded_draw(u[3], 50);

  double home = rebound_total(g, st, h, pos_home);
  double away = rebound_total(g, st, w, pos_away);
  if (home == away) {
    if (uniform(g, 1) > 0.5) {
      away += 1;
    } else {
      home += 1;
    }
  }
  const int winner = home > away ? h : w;
  st.gioc_poss = winner;
  st.players[winner].stats[kStatRebounds] += 1;
  if (st.players[winner].side == shooting_side) {
    comment(g, st, kOffensiveRebound, winner);
    st.situazione = 10;
  } else {
    st.palla = st.players[winner].side + 1;
    comment(g, st, kDefensiveRebound, winner, shooter);
    st.situazione = 1;
  }
}

}  // namespace tarvolin
