/*
 * Each action pits the ball holder against his marker in a duel of two sums a side, built from
 * their ratings and then raised by bonuses. A won duel moves the match state on to the next action
 * or the shot; a lost one sets state 5, with a steal or a plain loss reported. The holder and
 * marker are read from the match state on entry, so both must be set before an action is called.
 * Role fit and fitness come in last, after the rounded bonuses.
 */
#include "match/ball_actions.h"

#include "match/draws.h"
#include "match/duel.h"

namespace tarvolin {

namespace {

// Press defence helps the user's marker in passes and dribbles, in the match he watches.
bool pressing(const Game& g, const MatchState& st, const MatchPlayer& marker) {
  return st.istruzione2 != 0 && st.club(marker.side) == g.db.squadra_id;
}

// The two counters move together, so a turnover is recorded here only when somebody is credited
// with the steal.
void turnover(MatchState& st, int holder, int thief) {
  st.players[holder].stats[kStatTurnovers] += 1;
  st.players[thief].stats[kStatSteals] += 1;
}

// A failed pass, dribble or post-up: stolen by the marker or simply lost; the ball changes
// hands either way.
void lose_ball(Game& g, MatchState& st, int holder, int marker, bool stolen, int stolen_comment,
               int lost_comment) {
  // A ball that is simply lost changes no player's statistics; only the comment differs, and state
  // 5 follows in both cases.
  if (stolen) {
    comment(g, st, stolen_comment, holder, marker);
    turnover(st, holder, marker);
  } else {
    comment(g, st, lost_comment, holder);
  }
  st.situazione = 5;
}

// The holder's and his marker's role fit, then their fitness, scale the four sums; then the duel.
[[gnu::always_inline]] inline DuelOutcome fit_duel(Game& g, MatchState& st, int hi, int mi,
                                                   double a1, double a2, double b1, double b2) {
  // Fit and fitness multiply both sums of their own player, without rounding. With a fit of 0.9
  // and a condition of 50, a sum of 80 enters the duel as 80 x 0.9 x 0.5 = 36.
  const double fa = Controllo_Fuoriruolo(st, hi);
  const double fb = Controllo_Fuoriruolo(st, mi);
  const double hc = st.cond(hi);
  const double mc = st.cond(mi);
  a1 *= fa;
  a2 *= fa;
  b1 *= fb;
  b2 *= fb;
  a1 *= hc / 100;
  a2 *= hc / 100;
  b1 *= mc / 100;
  b2 *= mc / 100;
  return Duello(g, st, st.players[hi], st.players[mi], a1, a2, b1, b2);
}

}  // namespace

// Some results are themselves keys, so a play can need several won actions: 20 leads to 21, then
// 22, and the next success falls to the default, the shot. A state added without a case here goes
// straight to the shot.
int next_state_after(int situazione) {
  switch (situazione) {
    case 3:
      return 4;
    case 6:
      return 7;
    case 14:
      return 15;
    case 16:
      return 17;
    case 18:
      return 19;
    case 20:
      return 21;
    case 21:
      return 22;
    case 23:
      return 24;
    case 25:
      return 26;
    case 27:
      return 28;
    case 28:
      return 29;
    default:
      return 8;  // the shot
  }
}

void Passaggio_Altra(Game& g, MatchState& st) {
  const int hi = st.gioc_poss;
  const int mi = st.gioc_senza;
  const MatchPlayer& h = st.players[hi];
  const MatchPlayer& m = st.players[mi];
  st.palla = h.side + 1;

  double a1 = h.passaggio;
  // Each bonus is rounded before the next is applied, so merging the factors could change the
  // result: 60 becomes 63, then 81.9, rounded to 82.
  if (st.general[h.side]) a1 = round_nonneg(a1 * 1.05);
  if (closer_now(st, h)) a1 = round_nonneg(a1 * 1.3);
  double b1 = st.sums[mi].pass_guard;
  if (st.anchor[m.side]) b1 = round_nonneg(b1 * 1.05);
  if (closer_now(st, m)) b1 = round_nonneg(b1 * 1.3);
  double a2 = h.visione;
  double b2 = m.intuito;
  if (pressing(g, st, m)) b1 = round_nonneg(b1 * 1.1);

  const DuelOutcome out = fit_duel(g, st, hi, mi, a1, a2, b1, b2);
  if (out.success()) {
    // The receiver is chosen first, because the comment below reads the holder from the match
    // state again. The passer is still known through the index copied on entry.
    A_Chi_Passo_Altra(g, st, hi);
    st.gioc_pass = hi;
    comment(g, st, kPassCompleted, hi, st.gioc_poss);
    st.situazione = next_state_after(st.situazione);
    return;
  }
  // A clear miss is the steal: with an attack of 50, a failed pass against a threshold of 53 is
  // stolen, while one against 50.5 is only lost.
  lose_ball(g, st, hi, mi, out.threshold > out.attack + 1, kPassStolen, kPassLost);
}

void Blocco_Altra(Game& g, MatchState& st) {
  const int hi = st.gioc_poss;
  const int mi = st.gioc_senza;
  // The screener is picked first, since the helping defender is looked up from him. Four players
  // then feed the duel: the handler's and screener's sums are added on one side. On the other, the
  // marker supplies three of the four and the screener's defender only the help.
  const int si = Chi_Blocca_Altra(g, st, hi);
  const int smi = Difesa_Blocco_Altra(st, si);
  const MatchPlayer& h = st.players[hi];
  const MatchPlayer& m = st.players[mi];
  const MatchPlayer& s = st.players[si];
  const MatchPlayer& sm = st.players[smi];
  st.palla = h.side + 1;

  double p1 = st.sums[hi].drive;
  if (st.general[h.side]) p1 = round_nonneg(p1 * 1.05);
  double r1 = st.sums[hi].read_play;
  if (closer_now(st, h)) r1 = round_nonneg(r1 * 1.3);
  const double p2 = st.sums[si].body;
  double r2 = st.sums[si].read_screen;
  if (closer_now(st, s)) r2 = round_nonneg(r2 * 1.3);
  double q1 = st.sums[mi].fight;
  if (st.anchor[m.side]) q1 = round_nonneg(q1 * 1.05);
  double s1 = st.sums[mi].read_screen;
  if (closer_now(st, m)) s1 = round_nonneg(s1 * 1.3);
  const double q2 = st.sums[mi].recover;
  double s2 = st.sums[smi].help;
  if (closer_now(st, sm)) s2 = round_nonneg(s2 * 1.3);

  // Only the handler's and his marker's role fit and fitness scale the four sums.
  const DuelOutcome out = fit_duel(g, st, hi, mi, p1 + p2, r1 + r2, q1 + q2, s1 + s2);
  if (out.success()) {
    comment(g, st, kScreenWorks, hi, si);
    st.situazione = next_state_after(st.situazione);
    return;
  }
  // This doesn't go through the shared loss routine because the comments name the screener, while
  // the turnover is charged to the handler.
  if (out.threshold > out.attack + 1) {
    comment(g, st, kScreenStolen, si, mi);
    turnover(st, hi, mi);
  } else {
    comment(g, st, kScreenFails, hi, si);
  }
  st.situazione = 5;
}

void Palleggio_Altra(Game& g, MatchState& st) {
  const int hi = st.gioc_poss;
  const int mi = st.gioc_senza;
  const MatchPlayer& h = st.players[hi];
  const MatchPlayer& m = st.players[mi];

  double a1 = h.palleggio;
  if (st.general[h.side]) a1 = round_nonneg(a1 * 1.05);
  double b1 = st.sums[mi].dribble_guard;
  if (st.anchor[m.side]) b1 = round_nonneg(b1 * 1.05);
  double a2 = h.velocita;
  if (closer_now(st, h)) a2 = round_nonneg(a2 * 1.3);
  double b2 = st.sums[mi].dribble_chase;
  if (closer_now(st, m)) b2 = round_nonneg(b2 * 1.3);
  st.palla = h.side + 1;
  // Pressing comes after the anchor bonus and touches only the guarding sum, not the chase: 60
  // becomes 63, then 69.3, rounded to 69.
  if (pressing(g, st, m)) b1 = round_nonneg(b1 * 1.1);

  const DuelOutcome out = fit_duel(g, st, hi, mi, a1, a2, b1, b2);
  if (out.success()) {
    comment(g, st, kDribbleBeatsMan, hi);
    st.situazione = next_state_after(st.situazione);
    return;
  }
  // Only the narrowest miss is a steal, the reverse of the pass and the screen.
  lose_ball(g, st, hi, mi, out.threshold < out.attack + 1, kDribbleStolen, kDribbleLost);
}

void Post_Basso_Altra(Game& g, MatchState& st) {
  const int hi = st.gioc_poss;
  const int mi = st.gioc_senza;
  const MatchPlayer& h = st.players[hi];
  const MatchPlayer& m = st.players[mi];

  double a1 = h.palleggio;
  if (st.general[h.side]) a1 = round_nonneg(a1 * 1.05);
  if (closer_now(st, h)) a1 = round_nonneg(a1 * 1.3);
  double b1 = m.difesa;
  if (st.anchor[m.side]) b1 = round_nonneg(b1 * 1.05);
  if (closer_now(st, m)) b1 = round_nonneg(b1 * 1.3);
  // Size is size: no factor of any kind touches the bodies.
  const double a2 = h.post_body;
  const double b2 = m.post_body;
  st.palla = h.side + 1;

  // The shared duel helper would scale all four sums, so fit and fitness are applied here by hand
  // to the skill sums alone.
  a1 *= Controllo_Fuoriruolo(st, hi);
  b1 *= Controllo_Fuoriruolo(st, mi);
  const double hc = st.cond(hi);
  const double mc = st.cond(mi);
  a1 *= hc / 100;
  b1 *= mc / 100;

  const DuelOutcome out = Duello(g, st, h, m, a1, a2, b1, b2);
  if (out.success()) {
    comment(g, st, kPostMoveWorks, hi, mi);
    // A won post-up always leads to the shot, whatever state it started from, so the table of next
    // states is not consulted.
    st.situazione = 8;
    return;
  }
  lose_ball(g, st, hi, mi, out.threshold < out.attack + 1, kPostStolen, kPostLost);
}

}  // namespace tarvolin
