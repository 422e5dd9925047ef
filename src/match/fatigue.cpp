#include "match/fatigue.h"

#include "platform/wide_loops.h"

namespace tarvolin {

namespace {

// Fatigue of the ten on court. A stamina of 0 was made 5 when the state was filled; an empty
// slot's stand-in sits at 5 with no step and never moves. The floor looks at the condition
// before this tick's loss, so it acts a tick late.
TARVOLIN_WIDE_CHOICE_LOOP void fatigue_rows(SlotRows& r) {
  for (int k = 0; k < 10; ++k) {
    const double c = r.court_cond[k];
    const double step = r.court_step[k];
    const double next = c > 5 ? c - step : c;
    r.court_cond[k] = c < 5 ? 5.0 : next;
  }
}

// Recovery of the ten on the bench: cond := min(cond < limit ? cond + gain : cond, cap) after
// the floor of 5 (see MatchState::place).
TARVOLIN_WIDE_CHOICE_LOOP void recovery_rows(SlotRows& r) {
  for (int k = 0; k < 10; ++k) {
    const double c = r.bench_cond[k] < 5 ? 5.0 : r.bench_cond[k];
    const double limit = r.bench_limit[k], gain = r.bench_gain[k], cap = r.bench_cap[k];
    const double next = c < limit ? c + gain : c;
    r.bench_cond[k] = next > cap ? cap : next;
  }
}

bool simulated(const Db& db) { return db.simulazione != 0 || db.questalasimulo != 0; }

void break_lift(MatchState& st, double base) {
  for (int side = kHome; side <= kAway; ++side) {
    for (int slot = 1; slot <= 10; ++slot) {
      const int idx = st.lineup[side][slot];
      const MatchPlayer& p = st.players[idx];
      if (!p.is_player()) continue;
      st.set_cond(idx, recovered(st.cond(idx), p.inj, p.dd_inj, base + p.resistenza / 20));
    }
  }
  st.invalidate_checks(kHome);
  st.invalidate_checks(kAway);
}

}  // namespace

void Affaticamento(Game& g, MatchState& st) {
  const Db& db = g.db;
  for (int side = kHome; side <= kAway; ++side) {
    // The user's own instructions tire his five, only in the match he watches.
    double s = 0;
    if (st.club(side) == db.squadra_id && !simulated(db)) {
      if (st.istruzione2 != 0) s += 2.19;
      if (st.istruzione1 != 0) s += 2.19;
    }
    if (s != st.surcharge[side]) st.set_surcharge(side, s);
  }
  fatigue_rows(st.rows);
}

// The gain is 0.06 x stamina / 9 on the home bench and / 8 on the away one.
void Defaticamento(Game&, MatchState& st) { recovery_rows(st.rows); }

// Into the spell of each starting slot (MatchState::minutes); sixteenths add up exactly. An
// empty slot's stand-in counts minutes too; nothing ever reads them.
void Conteggio_Minuti(Game&, MatchState& st) {
  for (double& m : st.rows.court_minutes) m += 0.0625;
}

void Fine_1Quarto(Game&, MatchState& st) { break_lift(st, 2); }

void Fine_2Quarto(Game&, MatchState& st) { break_lift(st, 10); }

}  // namespace tarvolin
