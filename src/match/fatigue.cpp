#include "match/fatigue.h"

#include <cstdint>
#include <cstring>

#include "platform/wide_loops.h"

namespace tarvolin {

namespace {

// Fatigue of the ten on court (tire), then recovery of the ten on the bench (rest); the two
// never meet, so one pass may do both.
//
// Fatigue: the steps count a stamina of 0 as 5 (MatchPlayer::stamina); an empty slot's
// stand-in sits at 5 with no step and never moves. The floor looks at the condition before this
// tick's loss, so it acts a tick late. Recovery: cond := min(cond < limit ? cond + gain : cond,
// cap) after the floor of 5 (see MatchState::place).
TARVOLIN_WIDE_CHOICE_LOOP void condition_rows(SlotRows& r, bool tire, bool rest) {
  if (tire) {
    for (int k = 0; k < SlotRows::kRows; ++k) {
      const double c = r.cond[k];
      r.cond[k] = c > 5 ? c - r.court_step[k] : 5.0;  // at 5 it stays, below it rises to 5
    }
  }
  if (rest) {
    for (int k = 0; k < SlotRows::kRows; ++k) {
      const double c = r.cond[SlotRows::kRows + k] < 5 ? 5.0 : r.cond[SlotRows::kRows + k];
      const double limit = r.bench_limit[k], gain = r.bench_gain[k], cap = r.bench_cap[k];
      const double next = c < limit ? c + gain : c;
      r.cond[SlotRows::kRows + k] = next > cap ? cap : next;
    }
  }
}

// Both passes of condition_rows in one, four rows a step, and with them the substitution rules
// of Auto_Sostituzione as the new conditions leave them: bit k of the result is set when row
// k's rule may hold (see SlotRows' bars). Written with vectors of four, which the compiler
// keeps whole where the processor has them: worked out as numbers, the rule of every row costs
// a few operations, where branching on it would cost a guess on every row. Inline, for
// tire_and_rest to be the one call a tick makes for it.
using Fours = double __attribute__((vector_size(32)));
using FourBits = int64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline unsigned condition_rows_and_rules(SlotRows& r) {
  constexpr int kBench = SlotRows::kRows;
  const Fours five = Fours{} + 5, tired = Fours{} + 75, spent = Fours{} + 50;
  FourBits due{}, bit = {1, 2, 4, 8};
  for (int k = 0; k < SlotRows::kRows; k += 4) {
    Fours c, step, b, limit, gain, cap, bar_rested, bar_tired, bar_spent;
    std::memcpy(&c, &r.cond[k], sizeof c);
    std::memcpy(&step, &r.court_step[k], sizeof c);
    std::memcpy(&b, &r.cond[kBench + k], sizeof c);
    std::memcpy(&limit, &r.bench_limit[k], sizeof c);
    std::memcpy(&gain, &r.bench_gain[k], sizeof c);
    std::memcpy(&cap, &r.bench_cap[k], sizeof c);
    std::memcpy(&bar_rested, &r.bar_rested[k], sizeof c);
    std::memcpy(&bar_tired, &r.bar_tired[k], sizeof c);
    std::memcpy(&bar_spent, &r.bar_spent[k], sizeof c);
    const Fours court = c > five ? c - step : five;
    const Fours rest = b < five ? five : b;
    const Fours gained = rest < limit ? rest + gain : rest;
    const Fours bench = cap < gained ? cap : gained;
    std::memcpy(&r.cond[k], &court, sizeof c);
    std::memcpy(&r.cond[kBench + k], &bench, sizeof c);
    const Fours bar = court < spent ? bar_spent : court < tired ? bar_tired : bar_rested;
    due |= (bench > bar) & bit;
    bit <<= 4;
  }
  return static_cast<unsigned>(due[0] | due[1] | due[2] | due[3]);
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
}

}  // namespace

void follow_surcharge(const Db& db, MatchState& st) {
  for (int side = kHome; side <= kAway; ++side) {
    // The user's own instructions tire his five, only in the match he watches.
    double s = 0;
    if (st.club(side) == db.squadra_id && !simulated(db)) {
      if (st.istruzione2 != 0) s += 2.19;
      if (st.istruzione1 != 0) s += 2.19;
    }
    if (s != st.surcharge[side]) st.set_surcharge(side, s);
  }
}

void Affaticamento(Game& g, MatchState& st) {
  if (!st.stamina_met) st.meet_stamina();
  follow_surcharge(g.db, st);
  condition_rows(st.rows, true, false);
}

// The gain is 0.06 x stamina / 9 on the home bench and / 8 on the away one.
void Defaticamento(Game&, MatchState& st) {
  if (!st.stamina_met) st.meet_stamina();
  condition_rows(st.rows, false, true);
}

void Fine_1Quarto(Game&, MatchState& st) { break_lift(st, 2); }

void Fine_2Quarto(Game&, MatchState& st) { break_lift(st, 10); }

// Built for each processor kind as a whole: the tick calls the build of its processor
// straight away, and it calls nothing.
TARVOLIN_WIDE_LOOP unsigned tire_and_rest(MatchState& st) {
  return condition_rows_and_rules(st.rows);
}

}  // namespace tarvolin
