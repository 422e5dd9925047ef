#include "match/substitutions.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/table.h"
#include "match/draws.h"
#include "match/fatigue.h"

namespace tarvolin {

namespace {

// The tests here are joined with & and | rather than && and ||: each is a cheap comparison,
// and one branch on the whole guesses better than a branch on every part.
bool may_come_on(const MatchPlayer& p) {
  return p.is_player() & ((p.inj == kAvailable) | (p.inj == kCalledUpTired));
}

// How well a player suits a starting slot, for the bench decisions.
double fit(const MatchPlayer& p, int slot) { return p.slot_fit[slot]; }

bool managed(const Db& db, double club) {
  return club != db.squadra_id || db.simulazione == 1 || db.questalasimulo != 0;
}

// Conditions of a starting slot and of a reserve slot of a side.
double court(const MatchState& st, int side, int slot) { return st.rows.cond[side * 5 + slot - 1]; }
double bench(const MatchState& st, int side, int slot) {
  return st.rows.cond[SlotRows::kRows + side * 5 + slot - 6];
}

// The rule of one starting slot; the reserve slot it brought a player on from, or 0.
int substitute_slot(MatchState& st, int side, int i) {
  const MatchPlayer& s = st.at(side, i);
  const MatchPlayer& b = st.at(side, i + 5);
  const double sc = court(st, side, i);
  if (may_come_on(b)) {
    const double bc = bench(st, side, i + 5);
    if (((fit(b, i) > fit(s, i)) & (bc > 88)) | ((sc < 75) & (bc > 80)) | ((sc < 50) & (bc > 51))) {
      Sostituisci_Diretto_Gioc(st, side, i);
      return i + 5;
    }
    return 0;
  }
  // The direct backup is missing or fouled out: the best of the bench by role and condition.
  int w = 0;
  double best = 0;
  for (int k = 6; k <= 10; ++k) {
    const MatchPlayer& r = st.at(side, k);
    if (!may_come_on(r)) continue;
    const double value = r.bench_fit[i] * bench(st, side, k) / 100;
    if (w == 0 || value >= best) {
      w = k;
      best = value;
    }
  }
  if (w == 0) return 0;
  const MatchPlayer& c = st.at(side, w);
  const double cc = bench(st, side, w);
  if (((fit(c, i) > fit(s, i)) & (cc > 81)) | ((sc < 70) & (cc > 75)) | ((sc < 50) & (cc > 51))) {
    Sostituisci_Gioc(st, side, i, w);
    return w;
  }
  return 0;
}

void substitute_side(MatchState& st, int side) {
  for (int i = 1; i <= 5; ++i) substitute_slot(st, side, i);
}

// How many more ticks certainly leave a rule false. Conditions move by one step a tick: a
// starter's falls by his fatigue step (never below 5), a reserve's rises by his bench gain
// (never above his cap), so a count a little short of the exact one is safe.
constexpr int kNever = 1 << 20;
constexpr double kSlack = 1e-6;
constexpr double kNeverTicks = kNever;

// Quotients for these counts are taken by multiplying with the step's reciprocal, shrunk by a
// hair so that the product never exceeds the true quotient: a division costs several times
// more, and a count one short only looks at a rule once more.
constexpr double kShrink = 1 - 1e-12;

struct Falling {
  double cond, step, per_step;
  // Ticks he certainly stays at or above the bound. Worked out as choices between numbers
  // (per_step is 0 without a step), which compile without branches.
  int stays_above(double bound) const {
    const double margin = cond - bound - kSlack;
    // Cutting a number that is not negative is taking its whole part.
    const int k = to_int(std::min(std::max(margin, 0.0) * per_step * kShrink, kNeverTicks));
    const int ticks = step <= 0 ? kNever : k;
    return margin < 0 ? 0 : ticks;
  }
};

struct Rising {
  double cond, from, top, gain, per_gain;
  // Ticks he certainly stays at or below the bound (per_gain is 0 without a gain).
  int stays_below(double bound) const {
    const double q = std::max((bound - from - kSlack) * per_gain * kShrink, 0.0);
    const int k = gain <= 0 ? 0 : to_int(std::min(q, kNeverTicks));
    const int ticks = top <= bound ? kNever : k;
    return cond > bound ? 0 : ticks;
  }
};

Falling falling(const MatchState& st, int side, int slot) {
  const int row = side * 5 + slot - 1;
  return {st.rows.cond[row], st.rows.court_step[row], st.rows.court_per_step[row]};
}

Rising rising(const MatchState& st, int side, int slot) {
  const int row = side * 5 + slot - 6;
  const double cond = st.rows.cond[SlotRows::kRows + row];
  const double from = std::max(cond, 5.0);
  const double top =
      from < st.rows.bench_limit[row] ? std::max(from, st.rows.bench_cap[row]) : from;
  return {cond, from, top, st.rows.bench_gain[row], st.rows.bench_per_gain[row]};
}

// The three clauses of a rule between a starter and a reserve: the fit clause with its bar,
// then (starter below s1, reserve above r1) and (starter below s2, reserve above r2). The
// starter's counts below s1 and s2 come in worked out, as a bench search shares them.
int rule_quiet(int starter_s1, int starter_s2, const Rising& r, bool better_fit, double bar,
               double r1, double r2) {
  int quiet = better_fit ? r.stays_below(bar) : kNever;
  quiet = std::min(quiet, std::max(starter_s1, r.stays_below(r1)));
  quiet = std::min(quiet, std::max(starter_s2, r.stays_below(r2)));
  return quiet;
}

int quiet_ticks(const MatchState& st, int side, int i) {
  const MatchPlayer& s = st.at(side, i);
  const Falling fs = falling(st, side, i);
  const MatchPlayer& b = st.at(side, i + 5);
  if (may_come_on(b)) {
    return rule_quiet(fs.stays_above(75), fs.stays_above(50), rising(st, side, i + 5),
                      fit(b, i) > fit(s, i), 88, 80, 51);
  }
  // The bench search takes its best candidate; the clauses of all candidates bound it.
  const int s1 = fs.stays_above(70), s2 = fs.stays_above(50);
  int quiet = kNever;
  for (int k = 6; k <= 10 && quiet > 0; ++k) {
    const MatchPlayer& r = st.at(side, k);
    if (may_come_on(r))
      quiet = std::min(quiet,
                       rule_quiet(s1, s2, rising(st, side, k), fit(r, i) > fit(s, i), 81, 75, 51));
  }
  return quiet;
}

const char* time_out_left_text(double language) {
  if (language == 1) return "#(RIMASTI: ";
  if (language == 2) return "#(QUEDAN: ";
  return "#(LEFT: ";
}

const char* time_out_closing_text(double language) {
  if (language == 1) return ") - CLICCA QUA PER CONTINUARE...";
  if (language == 2) return ") - CLICK AQUI PARA CONTINUAR...";
  return ") - CLICK HERE TO CONTINUE...";
}

void computer_time_out(Game& g, MatchState& st) {
  const Db& db = g.db;
  const int side = st.id_c != db.squadra_id ? kHome : kAway;
  double& left = side == kHome ? st.time_c : st.time_o;
  if (left <= 0 || st.finequarti != 0) return;
  bool tired = false;
  for (int slot = 1; slot <= 5; ++slot) {
    if (st.at(side, slot).is_player() && court(st, side, slot) < 60) tired = true;
  }
  if (!tired) return;
  left -= 1;
  st.finequarti = 1;
  st.commento = "TIME OUT: " + db.name_from_team(st.club(side)) + time_out_left_text(db.language) +
                number_text(left) + time_out_closing_text(db.language);
  Fine_1Quarto(g, st);
}

}  // namespace

void Auto_Sostituzione(Game& g, MatchState& st) {
  const Db& db = g.db;
  if (managed(db, st.id_c)) substitute_side(st, kHome);
  if (managed(db, st.id_o)) substitute_side(st, kAway);
  if (st.live) computer_time_out(g, st);
}

void Auto_Sostituzione_Rapida(Game& g, MatchState& st) {
  const Db& db = g.db;
  const int tick = to_int(st.minuti_rimanenti);
  for (int side = kHome; side <= kAway; ++side) {
    // A local copy: every exchange clears the state's own (invalidate_checks).
    std::array<int, 6> next = st.next_check[side];
    if (tick < next[0] || !managed(db, st.club(side))) continue;
    // Slots in order, as every tick: a slot whose rule certainly stays false is passed over.
    // Bit i of due: slot i's first possible tick has come. Bit i of stale: its rule may have
    // changed since its count was made (a count of 0: the match began, or a break or a status
    // moved the conditions; or a substitution this tick). A stale slot gets its count first and
    // is looked at only when the count says the rule may hold already.
    unsigned due = 0, stale = 0;
    for (int i = 1; i <= 5; ++i) {
      due |= (static_cast<unsigned>(next[i] != 0) & static_cast<unsigned>(tick >= next[i])) << i;
      stale |= static_cast<unsigned>(next[i] == 0) << i;
    }
    unsigned recount = 0;  // slots whose count is made once the tick's changes are done
    // The slots to look at, lowest first; a substitution adds the later ones it reaches.
    for (unsigned todo = due | stale; todo != 0; todo &= todo - 1) {
      const int i = std::countr_zero(todo);
      const unsigned bit = 1u << i;
      if (!(due & bit)) {
        recount &= ~bit;
        const int q = quiet_ticks(st, side, i);
        if (q > 0) {
          next[i] = tick + 1 + q;
          continue;
        }
      }
      recount |= bit;
      const int w = substitute_slot(st, side, i);
      if (w == 0) continue;
      // The rules of the slot whose backup moved and of every slot that searches the whole
      // bench have changed.
      unsigned changed = 1u << (w - 5);
      for (int j = 1; j <= 5; ++j)
        changed |= static_cast<unsigned>(!may_come_on(st.at(side, j + 5))) << j;
      recount |= changed;
      todo |= changed & ~((bit << 1) - 1);
    }
    for (unsigned left = recount; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      next[i] = tick + 1 + quiet_ticks(st, side, i);
    }
    next[0] = *std::min_element(next.begin() + 1, next.end());
    st.next_check[side] = next;
  }
}

void Auto_Priorita_Off(Game& g, MatchState& st) {
  const int side = st.id_c != g.db.squadra_id ? kHome : kAway;
  int best_slot = 1;
  double best = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const MatchPlayer& p = st.at(side, slot);
    const double value = p.tiroinside + p.tirooutside + p.tiro3 + std::trunc(p.ovr / 2);
    if (slot == 1 || value > best) {
      best_slot = slot;
      best = value;
    }
  }
  (side == kHome ? st.pr_off_c : st.pr_off_o) = best_slot;
}

void Cambio_Forzato_Altra(Game&, MatchState& st, int player) {
  MatchPlayer& p = st.players[player];
  // A ball holder changed while he held the ball can foul from the bench: he stays there, but
  // fouled out, so no rule ever brings him back with five fouls.
  if (p.slot < 1 || p.slot > 5) {
    st.set_status(player, kFouledOut);
    return;
  }
  for (int k = 6; k <= 10; ++k) {
    if (st.at(p.side, k).is_player() && st.at(p.side, k).inj == kAvailable) {
      Sostituisci_Gioc(st, p.side, p.slot, k);
      st.set_status(player, kFouledOut);
      return;
    }
  }
}

int Esiste_Sostituto(const MatchState& st, int side) {
  int found = kNobody;
  for (int k = 6; k <= 10; ++k) {
    const MatchPlayer& r = st.at(side, k);
    if (r.is_player() && r.inj == kAvailable) found = st.lineup[side][k];
  }
  return found;
}

void Sostituisci_Diretto_Gioc(MatchState& st, int side, int slot) {
  st.exchange(side, slot, slot + 5);
}

void Sostituisci_Gioc(MatchState& st, int side, int slot, int w) { st.exchange(side, slot, w); }

}  // namespace tarvolin
