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
  r.written();  // these ticks are not counted off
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
// k's direct rule holds, or when its bench search may find someone (see SlotRows' bars).
// Written with vectors of four, which the compiler keeps whole where the processor has them:
// worked out as numbers, the rule of every row costs a few operations, where branching on it
// would cost a guess on every row. Inline, for tire_and_rest to be the one call a tick makes
// for it.
using Fours = double __attribute__((vector_size(32)));
using FourBits = int64_t __attribute__((vector_size(32)));

// Four rows of a kind from row k (by reference: a vector passed by value would change the
// calling convention between the builds).
template <size_t N>
[[gnu::always_inline]] inline void load(Fours& v, const std::array<double, N>& a, int k) {
  std::memcpy(&v, &a[k], sizeof v);
}

// The largest of each side's rows 0..4 (home) and 5..9 (away), by halving, in every lane of
// that side's rows: lanes [home, away, home, away] after the halvings.
[[gnu::always_inline]] inline void side_max(const Fours (&v)[3], Fours (&out)[3]) {
  constexpr double kOff = -SlotRows::kNever;
  const Fours row4 = v[1] + Fours{0, kOff, kOff, kOff};
  const Fours rows5to7 = v[1] + Fours{kOff, 0, 0, 0};
  const Fours home = v[0] < row4 ? row4 : v[0];
  const Fours away = v[2] < rows5to7 ? rows5to7 : v[2];
  Fours pairs = __builtin_shufflevector(home, away, 0, 4, 2, 6);
  const Fours other = __builtin_shufflevector(home, away, 1, 5, 3, 7);
  pairs = pairs < other ? other : pairs;
  const Fours swapped = __builtin_shufflevector(pairs, pairs, 2, 3, 0, 1);
  const Fours sides = pairs < swapped ? swapped : pairs;
  out[0] = __builtin_shufflevector(sides, sides, 0, 0, 0, 0);
  out[1] = __builtin_shufflevector(sides, sides, 0, 1, 1, 1);
  out[2] = __builtin_shufflevector(sides, sides, 1, 1, 1, 1);
}

// After a tick whose rules all fail, how many more ticks certainly see them fail while nothing
// but the ticks moves the rows. A court condition only falls, by its step, and a row's bar
// only falls when it passes tired_below or 50; the value a rule compares only rises, by at most
// its gain a tick (for a bench search, the largest gain among the side's candidates). So no
// rule holds before the first row's condition could pass the edge below it where its bar
// falls, or its value its bar. The margin is far above the rounding of a match's additions;
// anything not a number gives no ticks.
template <bool searching>
[[gnu::always_inline]] inline int quiet_ticks(const SlotRows& r, const Fours (&court)[3],
                                              const Fours (&lines)[3], const Fours (&bars)[3],
                                              const Fours (&values)[3]) {
  constexpr double kMargin = 1e-6;
  constexpr int kLongest = 1 << 20;
  const Fours zero{}, five = zero + 5, spent = zero + 50, nowhere = zero - SlotRows::kNever;
  Fours gains[3], rates[3];
  for (int j = 0; j < 3; ++j) load(gains[j], r.bench_gain, 4 * j);
  if constexpr (searching) {
    Fours offered[3];
    for (int j = 0; j < 3; ++j) {
      load(offered[j], r.candidate_off, 4 * j);
      offered[j] += gains[j];
    }
    side_max(offered, rates);
  }
  Fours least = zero + SlotRows::kNever;
#pragma GCC unroll 3
  for (int j = 0; j < 3; ++j) {
    const int k = 4 * j;
    Fours step, bar_rested, bar_tired, bar_spent;
    load(step, r.court_step, k);
    load(bar_rested, r.bar_rested, k);
    load(bar_tired, r.bar_tired, k);
    load(bar_spent, r.bar_spent, k);
    const Fours c = court[j];
    const Fours edge = ((c >= lines[j]) & (bar_tired < bar_rested))  ? lines[j]
                       : ((c >= spent) & (bar_spent < bar_tired)) ? spent
                                                                  : nowhere;
    Fours rate = gains[j];
    if constexpr (searching) {
      FourBits searched;
      std::memcpy(&searched, &r.searched[k], sizeof searched);
      rate = searched < 0 ? rates[j] : rate;
    }
    rate = rate < zero ? zero : rate;  // a value that falls stays under its bar
    const Fours from = values[j] < five ? five : values[j];  // the floor of 5 lifts it at once
    Fours falls = (c - edge - kMargin) / step;
    Fours passes = (bars[j] - from - kMargin) / rate;
    falls = falls >= zero ? falls : zero;
    passes = passes >= zero ? passes : zero;
    least = least < falls ? least : falls;
    least = least < passes ? least : passes;
  }
  least = least < __builtin_shufflevector(least, least, 2, 3, 0, 1)
              ? least
              : __builtin_shufflevector(least, least, 2, 3, 0, 1);
  const double ticks = std::min(least[0], least[1]);
  return ticks < kLongest ? static_cast<int>(ticks) : kLongest;
}

// Whether any lane is set, by two halvings in the vector: cheaper than taking out each lane.
[[gnu::always_inline]] inline bool any_lane(const FourBits& lanes) {
  FourBits v = lanes | __builtin_shufflevector(lanes, lanes, 2, 3, 0, 1);
  v |= __builtin_shufflevector(v, v, 1, 0, 3, 2);
  return v[0] != 0;
}

// A tick's recovery of four bench rows from b.
[[gnu::always_inline]] inline void rest_four(Fours& out, const Fours& b, const SlotRows& r, int k) {
  Fours limit, gain, cap;
  load(limit, r.bench_limit, k);
  load(gain, r.bench_gain, k);
  load(cap, r.bench_cap, k);
  const Fours five = Fours{} + 5;
  const Fours rest = b < five ? five : b;
  const Fours gained = rest < limit ? rest + gain : rest;
  out = cap < gained ? cap : gained;
}

// What a tick works out of the rows: the conditions only (while the rules are known to fail),
// and on every eighth such tick whether the bench's stand still (a look at every tick cost
// more than it saved), those on court only (while the bench's conditions stand still too), or
// the conditions with the rules of direct backups only, or with bench searches among them.
enum class Rules { none, still, court, direct, searching };

template <Rules rules>
[[gnu::always_inline]] inline unsigned condition_rows_and_rules(SlotRows& r) {
  constexpr bool searching = rules == Rules::searching;
  constexpr int kBench = SlotRows::kRows, kFours = SlotRows::kRows / 4;
  const Fours five = Fours{} + 5, spent = Fours{} + 50;
  Fours court[kFours], bench[kFours], offered[kFours];
  FourBits moved{};  // lanes of bench rows whose condition this tick changed
#pragma GCC unroll 3
  for (int j = 0; j < kFours; ++j) {
    const int k = 4 * j;
    Fours c, step;
    load(c, r.cond, k);
    load(step, r.court_step, k);
    court[j] = c > five ? c - step : five;
    std::memcpy(&r.cond[k], &court[j], sizeof c);
    if constexpr (rules != Rules::court) {
      Fours b;
      load(b, r.cond, kBench + k);
      rest_four(bench[j], b, r, k);
      if constexpr (rules != Rules::none) moved |= bench[j] != b;
      if constexpr (searching) {
        load(offered[j], r.candidate_off, k);
        offered[j] += bench[j];
      }
      std::memcpy(&r.cond[kBench + k], &bench[j], sizeof c);
    }
  }
  if constexpr (rules == Rules::none || rules == Rules::court) {
    return 0;
  } else if constexpr (rules == Rules::still) {
    // A quiet tick that left the bench where it was leaves it there for the rest of the
    // stretch, which then moves the court only.
    r.bench_still = !any_lane(moved);
    return 0;
  } else {
    // The best condition among each side's candidates.
    Fours best[kFours];
    if constexpr (searching) side_max(offered, best);
    const Fours tired = Fours{} + 75;
    FourBits due{}, bit = {1, 2, 4, 8};
    Fours lines[kFours], bars[kFours], values[kFours];
#pragma GCC unroll 3
    for (int j = 0; j < kFours; ++j) {
      const int k = 4 * j;
      Fours bar_rested, bar_tired, bar_spent;
      load(bar_rested, r.bar_rested, k);
      load(bar_tired, r.bar_tired, k);
      load(bar_spent, r.bar_spent, k);
      const Fours c = court[j];
      if constexpr (searching) {
        // A bench search's row compares the side's best condition where a direct rule's
        // compares its backup's.
        FourBits searched;
        load(lines[j], r.tired_below, k);
        std::memcpy(&searched, &r.searched[k], sizeof searched);
        values[j] = searched < 0 ? best[j] : bench[j];
      } else {
        // No row is a bench search's: every one is set at 75.
        lines[j] = tired;
        values[j] = bench[j];
      }
      bars[j] = c < spent ? bar_spent : c < lines[j] ? bar_tired : bar_rested;
      due |= (values[j] > bars[j]) & bit;
      bit <<= 4;
    }
    // The lanes' bits joined by two halvings in the vector, cheaper than taking out each lane.
    due |= __builtin_shufflevector(due, due, 2, 3, 0, 1);
    due |= __builtin_shufflevector(due, due, 1, 0, 3, 2);
    if (due[0] == 0) {
      r.quiet = quiet_ticks<searching>(r, court, lines, bars, values);
      r.futile_ticks = 0;  // the quiet ticks do not count it off
      // Whether the bench's conditions stand still: a tick that left each where it was leaves
      // it there again, and so do all the quiet ticks after it.
      r.bench_still = !any_lane(moved);
      return 0;
    }
    unsigned may = static_cast<unsigned>(due[0]);
    if (r.futile_ticks > 0) {
      --r.futile_ticks;
      may &= ~r.futile;
    }
    return may;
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

namespace {

// The ticks that work the rules out, apart: their many vectors need room on the stack, which
// the ticks that only move the conditions then do without.
[[gnu::noinline]] TARVOLIN_WIDE_LOOP unsigned tire_and_rest_with_rules(MatchState& st) {
  return (st.search[kHome] | st.search[kAway]) != 0
             ? condition_rows_and_rules<Rules::searching>(st.rows)
             : condition_rows_and_rules<Rules::direct>(st.rows);
}

}  // namespace

// Built for each processor kind as a whole: the tick calls the build of its processor
// straight away.
TARVOLIN_WIDE_LOOP unsigned tire_and_rest(MatchState& st) {
  SlotRows& r = st.rows;
  // Until some rule could hold again, only the conditions move.
  if (r.quiet > 0) {
    --r.quiet;
    if (r.bench_still) return condition_rows_and_rules<Rules::court>(r);
    return r.quiet % 8 != 0 ? condition_rows_and_rules<Rules::none>(r)
                            : condition_rows_and_rules<Rules::still>(r);
  }
  return tire_and_rest_with_rules(st);
}

}  // namespace tarvolin
