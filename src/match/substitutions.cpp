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

// How well a player suits a starting slot, for the bench decisions.
double fit(const MatchPlayer& p, int slot) { return p.fit(slot); }

bool managed(const Db& db, double club) {
  return club != db.squadra_id || db.simulazione == 1 || db.questalasimulo != 0;
}

// Conditions of a starting slot and of a reserve slot of a side.
double court(const MatchState& st, int side, int slot) { return st.rows.cond[side * 5 + slot - 1]; }
double bench(const MatchState& st, int side, int slot) {
  return st.rows.cond[SlotRows::kRows + side * 5 + slot - 6];
}

// The direct backup is missing or fouled out: the bench search's choice for starting slot i,
// the best of the bench by role and condition (the last of equals), or 0 for nobody.
int chosen_reserve(const MatchState& st, int side, int i, unsigned may) {
  int w = 0;
  double best = 0;
  for (unsigned left = may; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    const double value = st.at(side, k).bench_share(i) * bench(st, side, k) / 100;
    if (w == 0 || value >= best) {
      w = k;
      best = value;
    }
  }
  return w;
}

// After the bench search of starting slot i found nobody fit enough, how many more ticks it
// certainly finds nobody while nothing but the ticks moves the rows. The bars (the slot row's,
// its rested bar only for a reserve who fits better) fall only when the starter's condition
// passes tired_below or 50, which it does by its step a tick; a reserve's condition rises by
// at most his gain a tick and never falls below where it is or his cap. So until the first of
// those edges, a reserve is brought on only once he passes his own bar, and, if not the one
// chosen now, once he could match the choice's value. Margins as in tire_and_rest; anything
// not a number gives no ticks.
double futile_for(const MatchState& st, int side, int i) {
  constexpr double kMargin = 1e-6;
  const auto at_least_0 = [](double x) { return x >= 0 ? x : 0.0; };
  const auto row_of_reserve = [side](int k) { return side * 5 + k - 6; };
  const SlotRows& r = st.rows;
  const unsigned may = st.candidates[side];
  const int w = chosen_reserve(st, side, i, may);
  if (w == 0) return SlotRows::kNever;
  const int row = side * 5 + i - 1;
  const double sc = r.cond[row];
  const double line = r.tired_below[row];
  const double edge = sc >= line ? line : sc >= 50 ? 50 : -SlotRows::kNever;
  double ticks = at_least_0((sc - edge - kMargin) / r.court_step[row]);
  const double starter_fit = st.at(side, i).fit(i);
  // The choice's condition never falls below where it is or his cap, unless his gain is less
  // than nothing.
  const double chosen_low = r.bench_gain[row_of_reserve(w)] >= 0
                                ? std::min(bench(st, side, w), r.bench_cap[row_of_reserve(w)])
                                : -SlotRows::kNever;
  const double chosen_value = st.at(side, w).bench_share(i) * chosen_low;
  for (unsigned left = may; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    const MatchPlayer& p = st.at(side, k);
    const double gain = std::max(r.bench_gain[row_of_reserve(k)], 0.0);
    const double from = std::max(bench(st, side, k), 5.0);
    const double bar = sc < 50                  ? r.bar_spent[row]
                       : sc < line              ? r.bar_tired[row]
                       : p.fit(i) > starter_fit ? r.bar_rested[row]
                                                : SlotRows::kNever;
    double wait = at_least_0((bar - from - kMargin) / gain);
    if (k != w && p.bench_share(i) > 0)
      wait = std::max(wait, at_least_0((chosen_value / p.bench_share(i) - from - kMargin) / gain));
    ticks = std::min(ticks, wait);
  }
  return ticks;
}

// The rule of one starting slot, with `may` the side's reserves who may come on (bit k for
// reserve slot k); the reserve slot it brought a player on from, or 0.
int substitute_slot(MatchState& st, int side, int i, unsigned may) {
  const MatchPlayer& s = st.at(side, i);
  const double sc = court(st, side, i);
  if ((may >> (i + 5)) & 1) {
    const MatchPlayer& b = st.at(side, i + 5);
    const double bc = bench(st, side, i + 5);
    if (((fit(b, i) > fit(s, i)) & (bc > 88)) | ((sc < 75) & (bc > 80)) | ((sc < 50) & (bc > 51))) {
      Sostituisci_Diretto_Gioc(st, side, i);
      return i + 5;
    }
    return 0;
  }
  const int w = chosen_reserve(st, side, i, may);
  if (w == 0) return 0;
  const MatchPlayer& c = st.at(side, w);
  const double cc = bench(st, side, w);
  if (((fit(c, i) > fit(s, i)) & (cc > 81)) | ((sc < 70) & (cc > 75)) | ((sc < 50) & (cc > 51))) {
    Sostituisci_Gioc(st, side, i, w);
    return w;
  }
  return 0;
}

// Every tick of a live match: the reserves are looked at afresh for each slot, as each
// substitution changes them.
void substitute_side(MatchState& st, int side) {
  for (int i = 1; i <= 5; ++i) substitute_slot(st, side, i, st.reserves_who_may_come_on(side));
}

// Whether a slot's rule may hold, without its work, as tire_and_rest works it out for the
// line-up the tick began with: its direct rule exactly, by the rows' bars; for a bench search,
// whether the best condition among the reserves who may come on passes the search's bars (the
// search chooses by more than condition, so it may be that none holds).
struct RuleLook {
  const MatchState& st;
  int side;
  bool looked = false;  // whether best is worked out yet
  double best = -SlotRows::kNever;

  bool may_hold(int i) {
    const int row = side * 5 + i - 1;
    double value = st.rows.cond[SlotRows::kRows + row];
    if ((st.search[side] >> i) & 1) {
      if (!looked) {
        looked = true;
        best = -SlotRows::kNever;
        for (int k = 6; k <= 10; ++k)
          if ((st.candidates[side] >> k) & 1) best = std::max(best, bench(st, side, k));
      }
      value = best;
    }
    const double sc = st.rows.cond[row];
    const double bar = sc < 50                         ? st.rows.bar_spent[row]
                       : sc < st.rows.tired_below[row] ? st.rows.bar_tired[row]
                                                       : st.rows.bar_rested[row];
    return value > bar;
  }
};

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

void follow_management(const Db& db, MatchState& st) {
  for (int side = kHome; side <= kAway; ++side) st.set_managed(side, managed(db, st.club(side)));
}

void Auto_Sostituzione_Rapida(MatchState& st, unsigned due) {
  bool changed = false;
  for (int side = kHome; side <= kAway; ++side) {
    // Slots in order, as Auto_Sostituzione, only those whose rule may hold. Once a substitution
    // has changed the side's line-up, the later slots whose rules it changed are looked at
    // afresh.
    const unsigned bits = ((due >> (side * 5)) & 0x1f) << 1;
    if (bits == 0 || !st.managed[side]) continue;
    RuleLook look{st, side};
    // The slots whose bit is still worked out for the line-up as it stands: a direct rule's
    // bit is the rule itself (conditions are always numbers) and a bench search's is
    // may_hold; the search itself still decides.
    unsigned exact = 0x3e;
    unsigned todo = bits;
    while (todo != 0) {
      const int i = std::countr_zero(todo);
      todo &= todo - 1;
      int w = i + 5;
      if (((exact >> i) & 1) && !((st.search[side] >> i) & 1)) {
        if (!((bits >> i) & 1)) continue;
        Sostituisci_Diretto_Gioc(st, side, i);
      } else if ((!((exact >> i) & 1) && !look.may_hold(i)) ||
                 (w = substitute_slot(st, side, i, st.candidates[side])) == 0) {
        continue;
      }
      // A direct rule keeps its bit unless its backup was the one moved; the bench searches'
      // reserves have changed.
      exact &= ~(st.search[side] | 1u << (w - 5));
      todo = (bits | ~exact) & 0x3eu & ~((2u << i) - 1);
      changed = true;
      look.looked = false;
    }
  }
  if (changed) return;
  // Every slot of `due` was a bench search that found nobody fit enough: they are left out
  // for as long as they certainly find nobody, with those left out already.
  SlotRows& r = st.rows;
  double ticks = r.futile_ticks > 0 ? r.futile_ticks : SlotRows::kNever;
  for (unsigned left = due; left != 0; left &= left - 1) {
    const int bit = std::countr_zero(left);
    ticks = std::min(ticks, futile_for(st, bit / 5, bit % 5 + 1));
  }
  if (ticks >= 1) {
    r.futile = (r.futile_ticks > 0 ? r.futile : 0) | due;
    r.futile_ticks = ticks < kRegulationTicks ? static_cast<int>(ticks) : kRegulationTicks;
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
  st.exchange_with_backup(side, slot);
}

void Sostituisci_Gioc(MatchState& st, int side, int slot, int w) { st.exchange(side, slot, w); }

}  // namespace tarvolin
