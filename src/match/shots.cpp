#include "match/shots.h"

#include "match/draws.h"
#include "match/duel.h"
#include "match/substitutions.h"

namespace tarvolin {

void Fallo_Personale(Game& g, MatchState& st, int fouler, int situation, int p1, int p2) {
  MatchPlayer& f = st.players[fouler];
  if (f.stats[kStatFouls] != 4) {
    if (situation != 0) comment(g, st, situation, p1, p2);
    f.stats[kStatFouls] += 1;
    return;
  }
  if (Esiste_Sostituto(st, f.side) == kNobody) return;
  f.stats[kStatFouls] = 5;
  comment(g, st, kFifthFoul, kNobody, fouler);
  Cambio_Forzato_Altra(g, st, fouler);
}

void Tiro_Altra(Game& g, MatchState& st) {
  const int si = st.gioc_poss;
  const int mi = st.gioc_senza;
  MatchPlayer& shooter = st.players[si];
  MatchPlayer& marker = st.players[mi];
  const int cls = st.distanza;
  st.palla = shooter.side + 1;

  double block = marker.reach;
  if (st.anchor[marker.side]) block = round_nonneg(block * 1.05);
  if (closer_now(st, marker)) block = round_nonneg(block * 1.4);

  // Shooting foul: one shot in nine at most, won on intelligence.
  // Its three draws in a row (of 10, 25 and 9).
  const std::array<double, 3> fu = g.rng.next_units<3>();
  const double i1 = rounded_draw(fu[0], 20);
  const double i2 = rounded_draw(fu[1], 50);
  const bool c3 = rounded_of_unit(fu[2], 18) == 3;
  // The rare draw first: the compiler makes a branch of each part, and the contest of
  // intelligence is a coin no branch could guess.
  if (c3 && shooter.intelligenza + i1 > marker.intelligenza + i2) {
    if (cls == 2) {
      shooter.stats[kStatThreeTried] += 1;
      st.situazione = 13;
    } else {
      shooter.stats[kStatTwoTried] += 1;
      st.situazione = 12;
    }
    comment(g, st, kDefensiveFoul, si, mi);
    Fallo_Personale(g, st, mi, 0, kNobody, kNobody);
    return;
  }

  // The equalisers and the threshold's draw, in a row, of sizes doubled once a match.
  const std::array<double, 3> u = g.rng.next_units<3>();
  const double d = st.difficolta;
  const double e1 = rounded_draw(u[0], st.twice_equaliser) + 1;
  const double e2 = rounded_draw(u[1], st.twice_equaliser) + 1;

  // The distance is a draw: what hangs on it is looked up or counted, not branched on.
  static constexpr double kPoints[3] = {2, 2, 3};
  const double points = kPoints[cls];
  double s = st.sums[si].shot[cls];
  if (st.general[shooter.side]) s = round_nonneg(s * 1.05);
  if (closer_now(st, shooter)) s = round_nonneg(s * 1.4);
  // A sniper (3) from the three-point line, a shooter (2) from mid-range and beyond: one test
  // of the pair, which is rare, where the compiler would test the distance, a coin, first.
  static constexpr unsigned kSharpAt[3] = {0, 1u << 2, (1u << 2) | (1u << 3)};
  const auto ab = static_cast<unsigned>(shooter.ab);
  if (ab < 32 && ((kSharpAt[cls] >> ab) & 1)) s = round_nonneg(s * (ab == 3 ? 1.21 : 1.12));

  s *= Controllo_Fuoriruolo(st, si);
  block *= Controllo_Fuoriruolo(st, mi);
  s *= st.cond(si) / 100;
  block *= st.cond(mi) / 100;
  s += st.attack_term[shooter.side];
  block += st.defence_term[marker.side];

  const double threshold =
      rounded_draw(u[2], st.twice_difficulty) + cut_third(block) + cls + e2 + 14;
  const double attack = s + e1;
  if (threshold <= attack) {
    // The side is a coin: both scores take a sum, the other side's 0 (x + 0 is x for a score).
    const bool home = st.palla == 1;
    st.pti_casa += home * points;
    st.pti_ospiti += !home * points;
    shooter.stats[kStatPoints] += points;
    const int pi = st.gioc_pass;
    if (pi != kNobody && st.players[pi].is_player() && st.players[pi].side == shooter.side) {
      const double a = rr(g, 20) + 1;
      if (a < 20) {
        const double b = rr(g, 30) + 1;
        // A playmaker's passes count nearly four times as far.
        if (st.sums[pi].assist_reach + b >= d) st.players[pi].stats[kStatAssists] += 1;
      }
    }
    if (cls == 2) {
      shooter.stats[kStatThreeMade] += 1;
      comment(g, st, kThreeMade, si);
      shooter.stats[kStatThreeTried] += 1;
    } else {
      shooter.stats[kStatTwoMade] += 1;
      comment(g, st, cls == 0 ? kInsideMade : kMidrangeMade, si);
      shooter.stats[kStatTwoTried] += 1;
    }
    st.situazione = 5;
    return;
  }

  // A narrow miss is the marker's block. Counted, not branched on: the two ways of missing
  // differ only in the count and the comment.
  const bool blocked = threshold < attack + st.sums[mi].block_margin;
  marker.stats[kStatBlocks] += blocked;
  if (st.live) {
    if (blocked) {
      const int code = cls == 2 ? kThreeBlocked : cls == 0 ? kInsideBlocked : kMidrangeBlocked;
      comment(g, st, code, si, mi);
    } else {
      comment(g, st, cls == 2 ? kThreeMissed : cls == 0 ? kInsideMissed : kMidrangeMissed, si);
    }
  }
  shooter.stats[kStatTwoTried + 2 * (cls == 2)] += 1;
  st.situazione = 9;
}

void Tiri_Liberi_Altra(Game& g, MatchState& st, int throws) {
  const int si = st.gioc_poss;
  MatchPlayer& shooter = st.players[si];
  const int n = throws == 0 ? 2 : 3;
  double f = shooter.tirolibero;
  if (closer_now(st, shooter)) f = round_nonneg(f * 1.4);
  if (shooter.side == kHome) f += st.bonus_casa;
  int made = 0;
  for (int i = 0; i < n; ++i) {
    if (rr(g, st.difficolta) + 20 < f) ++made;
    shooter.stats[kStatFreeTried] += 1;
  }
  (st.palla == 1 ? st.pti_casa : st.pti_ospiti) += made;
  shooter.stats[kStatPoints] += made;
  shooter.stats[kStatFreeMade] += made;
  if (made > 0) {
    comment(g, st, kFreeThrowsMade, si, kNobody, made, n);
    st.situazione = 5;
  } else {
    comment(g, st, kFreeThrowsMissed, si, kNobody, 0, n);
    st.situazione = 9;
  }
}

}  // namespace tarvolin
