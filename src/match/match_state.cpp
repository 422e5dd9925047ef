#include "match/match_state.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

#include "match/duel.h"

namespace tarvolin {

namespace {

constexpr LineupCol kSlots[11] = {LineupCol::spare0,   LineupCol::starter1, LineupCol::starter2,
                                  LineupCol::starter3, LineupCol::starter4, LineupCol::starter5,
                                  LineupCol::reserve1, LineupCol::reserve2, LineupCol::reserve3,
                                  LineupCol::reserve4, LineupCol::reserve5};

// Returns the player's condition, which the state keeps in its slot rows. p is fresh.
double load_player(const Db& db, MatchPlayer& p, double id) {
  const PlayerTable& t = db.grid_player;
  const int row = row_of(id);
  // An empty slot's stand-in sits at 5, where neither fatigue nor recovery moves him.
  if (id == kNoPlayer || row < 0 || row >= t.height()) return 5;
  // The row is the table's: its cells are read without a range check each.
  const auto num = [&t, row](PlayerCol c) { return t.numbers(c)[row]; };
  p.id = id;
  p.ruolo = num(PlayerCol::ruolo);
  p.ovr = num(PlayerCol::ovr);
  const double altezza = num(PlayerCol::altezza);
  p.peso = num(PlayerCol::peso);
  p.tirolibero = num(PlayerCol::tirolibero);
  p.tiroinside = num(PlayerCol::tiroinside);
  p.tirooutside = num(PlayerCol::tirooutside);
  p.tiro3 = num(PlayerCol::tiro3);
  p.palleggio = num(PlayerCol::palleggio);
  p.passaggio = num(PlayerCol::passaggio);
  p.difesa = num(PlayerCol::difesa);
  p.velocita = num(PlayerCol::velocita);
  p.elevazione = num(PlayerCol::elevazione);
  p.intelligenza = num(PlayerCol::intelligenza);
  p.visione = num(PlayerCol::visione);
  p.intuito = num(PlayerCol::intuito);
  p.reach = num(PlayerCol::stoppata) / 2 + p.elevazione / 4 + altezza / 32;
  p.post_body = altezza / 2.5 / 3 + p.peso / 1.5 / 2;
  p.rebound_body = altezza / 15 + p.peso / 15;
  p.ab = to_int(num(PlayerCol::ab));
  p.box_out = num(PlayerCol::tagliafuori);
  if (p.ab == 1) p.box_out = round_nonneg(p.box_out * 1.195);
  p.resistenza = num(PlayerCol::resistenza);
  p.inj = num(PlayerCol::inj);
  p.dd_inj = num(PlayerCol::dd_inj);
  return num(PlayerCol::cond);
}

// The steps are worked out with the stamina the fatigue and the recovery use (0 counts as 5).
void derive(MatchPlayer& p) {
  p.fatigue_step = 9.09 / p.stamina();
  p.bench_gain = 0.06 * p.stamina() / (p.side == kHome ? 9 : 8);
  const int role = to_int(p.ruolo);
  for (int slot = 1; slot <= 5; ++slot)
    p.role_fit[slot] = role >= 1 && role <= 5 ? kRoleFit[slot][role] : 1;
  for (int slot = 1; slot <= 5; ++slot) {
    const double steps = std::fabs(p.ruolo - slot);
    p.slot_fit[slot - 1] = p.ovr * (1 - steps * 0.06);
    p.bench_fit[slot - 1] = p.ovr * (1 - steps * 0.07);
  }
}

}  // namespace

SkillSums skill_sums(const MatchPlayer& p) {
  SkillSums s{};
  s.drive = p.palleggio / 2 + p.velocita / 2;
  s.read_play = p.visione / 2 + p.intuito / 2;
  s.body = p.peso / 2;
  s.read_screen = p.intelligenza / 2 + p.intuito / 2;
  s.fight = p.difesa / 2.55 + p.velocita / 2.55 + p.peso / 1.3 / 5;
  s.recover = p.intuito / 2 + p.velocita / 2;
  s.help = p.intelligenza / 2 + p.visione / 2;
  // Big men reach further.
  s.block_margin = 13 + 7 * ((p.ruolo == 4) | (p.ruolo == 5));
  s.assist_reach = p.visione * 1.99 * (p.ruolo == 1 ? 3.99 : 1);
  const bool man_marker = p.ab == 4;
  s.pass_guard = man_marker ? round_nonneg(p.difesa * 1.18) : p.difesa;
  s.dribble_guard = man_marker ? round_nonneg(p.difesa * 1.11) : p.difesa;
  s.dribble_chase = man_marker ? round_nonneg(p.velocita * 1.11) : p.velocita;
  s.shot = {p.tiroinside, p.tirooutside, p.tiro3};
  return s;
}

namespace {

int row_index(const MatchPlayer& p) { return p.side * 5 + (p.slot <= 5 ? p.slot - 1 : p.slot - 6); }

constexpr double kNoLimit = -1;  // below every condition: no gain

}  // namespace

double MatchState::minutes(int idx) const {
  const MatchPlayer& p = players[idx];
  return p.stats[kStatMinutes] + (p.slot <= 5 ? spell_minutes(row_index(p)) : 0);
}

void MatchState::set_cond(int idx, double value) {
  const MatchPlayer& p = players[idx];
  rows.cond[p.cond_row] = value;
  rows.written();
}

void MatchState::place(int idx) {
  const MatchPlayer& p = players[idx];
  if (p.slot <= 5) {
    place_on_court(p, row_index(p));
  } else {
    place_on_bench(p, row_index(p));
  }
}

void MatchState::place_on_court(const MatchPlayer& p, int k) {
  const double s = surcharge[p.side];
  rows.court_step[k] = !p.is_player() ? 0 : s == 0 ? p.fatigue_step : (9.09 + s) / p.stamina();
  rows.written();
}

void MatchState::place_on_bench(const MatchPlayer& p, int k) {
  rows.written();
  // The bench rule in one line: cond := min(cond < limit ? cond + gain : cond, cap), after
  // the floor of 5. A tired player gains while below his call-up condition (and 100) and never
  // ends above it; an available one up to 100; anyone else gains nothing.
  rows.bench_gain[k] = p.is_player() ? p.bench_gain : 0;
  if (p.is_player() && p.inj == kAvailable) {
    rows.bench_limit[k] = 100;
    rows.bench_cap[k] = 100;
  } else if (p.is_player() && p.inj == kCalledUpTired) {
    rows.bench_limit[k] = std::min(p.dd_inj, 100.0);
    rows.bench_cap[k] = std::min(p.dd_inj, 100.0);
  } else {
    rows.bench_limit[k] = kNoLimit;
    rows.bench_cap[k] = 100;
  }
}

void MatchState::rule_of_slot(int side, int i) {
  const std::array<int, 11>& line = lineup[side];
  const double starter_fit = players[line[i]].fit(i);
  const unsigned may = candidates[side];
  const unsigned bit = 1u << i;
  double rested = SlotRows::kNever, tired = SlotRows::kNever, spent = SlotRows::kNever;
  double tired_below = 75;
  int64_t searched = 0;
  search[side] &= ~bit;
  search_fit[side] &= ~bit;
  if ((may >> (i + 5)) & 1) {
    // A better fit comes on above 88; any backup above 80 for a starter below 75, and above 51
    // for one below 50.
    rested = players[line[i + 5]].fit(i) > starter_fit ? 88 : SlotRows::kNever;
    tired = std::min(rested, 80.0);
    spent = std::min(rested, 51.0);
  } else if (managed[side]) {
    // The bench search chooses by more than condition, but it brings nobody on unless the one
    // it chooses, and so the best condition among its reserves, passes these bars: above 81
    // when a reserve fits better, above 75 for a starter below 70 and above 51 below 50.
    search[side] |= bit;
    for (unsigned left = may; left != 0; left &= left - 1)
      if (players[line[std::countr_zero(left)]].fit(i) > starter_fit) search_fit[side] |= bit;
    rested = (search_fit[side] & bit) != 0 ? 81 : SlotRows::kNever;
    tired = std::min(rested, 75.0);
    spent = std::min(rested, 51.0);
    tired_below = 70;
    searched = -1;
  }
  const int row = side * 5 + i - 1;
  rows.bar_rested[row] = rested;
  rows.bar_tired[row] = tired;
  rows.bar_spent[row] = spent;
  rows.tired_below[row] = tired_below;
  rows.searched[row] = searched;
  rows.written();
}

void MatchState::set_candidate(int side, int k, bool may) {
  candidates[side] = (candidates[side] & ~(1u << k)) | static_cast<unsigned>(may) << k;
  rows.candidate_off[side * 5 + k - 6] = may ? 0 : -SlotRows::kNever;
  rows.written();
}

void MatchState::set_candidates(int side, unsigned may) {
  for (int k = 6; k <= 10; ++k) set_candidate(side, k, (may >> k) & 1);
}

unsigned MatchState::reserves_who_may_come_on(int side) const {
  unsigned may = 0;
  for (int k = 6; k <= 10; ++k) may |= static_cast<unsigned>(at(side, k).may_come_on()) << k;
  return may;
}

void MatchState::refresh_rules(int side) {
  set_candidates(side, managed[side] ? reserves_who_may_come_on(side) : 0);
  for (int i = 1; i <= 5; ++i) rule_of_slot(side, i);
}

void MatchState::set_managed(int side, bool engine) {
  if (managed[side] == engine) return;
  managed[side] = engine;
  refresh_rules(side);
}

void MatchState::seat(int idx, int slot) {
  MatchPlayer& p = players[idx];
  p.slot = slot;
  p.marked_in = slot > 5 ? slot - 5 : slot;
  p.cond_row = row_index(p) + (slot <= 5 ? 0 : SlotRows::kRows);
}

void MatchState::fill_side_terms() {
  side_club = {id_c, id_o};
  attack_term = {bonus_casa + att_casa, att_ospiti};
  defence_term = {bonus_casa + dif_casa, dif_ospiti};
  twice_equaliser = (11 + difficolta) + (11 + difficolta);
  twice_difficulty = difficolta + difficolta;
}

void MatchState::meet_stamina() {
  for (MatchPlayer& p : players)
    if (p.is_player() && p.resistenza == 0) p.resistenza = 5;
  stamina_met = true;
}

void MatchState::set_status(int idx, double inj) {
  players[idx].inj = inj;
  place(idx);
  refresh_rules(players[idx].side);
}

void MatchState::set_surcharge(int side, double s) {
  surcharge[side] = s;
  for (int slot = 1; slot <= 5; ++slot) place(lineup[side][slot]);
}

namespace {

// Only a general on court or a defence's anchor moving changes the side's flags.
bool leads(const MatchPlayer& p) { return p.ab == kGeneralOnCourt || p.ab == kDefensesAnchor; }

}  // namespace

// Flattened: nearly every substitution is a direct exchange, and the calls of its helpers
// (place, rule_of_slot, the flags) cost more than much of their work. Apart from the general
// exchange, it needs none of the general case's tests and addresses.
[[gnu::flatten]] void MatchState::exchange_with_backup(int side, int slot) {
  // Both slots are row k of their kind, so the two change their rows' conditions, and their
  // markers stay.
  const int backup = slot + 5;
  const int a = lineup[side][slot];
  const int b = lineup[side][backup];
  MatchPlayer& pa = players[a];
  MatchPlayer& pb = players[b];
  const int k = side * 5 + slot - 1;
  pa.stats[kStatMinutes] += spell_minutes(k);
  rows.court_since[k] = minute_ticks;
  pa.slot = backup;
  pb.slot = slot;
  std::swap(pa.cond_row, pb.cond_row);
  std::swap(rows.cond[k], rows.cond[SlotRows::kRows + k]);
  place_on_court(pb, k);
  place_on_bench(pa, k);
  lineup[side][slot] = b;
  lineup[side][backup] = a;
  if (leads(pa) || leads(pb)) refresh_lineup_flags(*this, side);
  rules_after_move(side, slot, backup);
}

void MatchState::exchange(int side, int slot_a, int slot_b) {
  if (slot_a <= 5 && slot_b == slot_a + 5) return exchange_with_backup(side, slot_a);
  const int a = lineup[side][slot_a];
  const int b = lineup[side][slot_b];
  MatchPlayer& pa = players[a];
  MatchPlayer& pb = players[b];
  const double cond_a = cond(a);
  const double cond_b = cond(b);
  // Whoever leaves the court takes his spell's minutes with him; a new spell starts at 0.
  for (MatchPlayer* p : {&pa, &pb}) {
    if (p->slot > 5) continue;
    const int k = row_index(*p);
    p->stats[kStatMinutes] += spell_minutes(k);
    rows.court_since[k] = minute_ticks;
  }
  seat(b, slot_a);
  seat(a, slot_b);
  set_cond(a, cond_a);
  set_cond(b, cond_b);
  place(a);
  place(b);
  lineup[side][slot_a] = b;
  lineup[side][slot_b] = a;
  if (leads(pa) || leads(pb)) refresh_lineup_flags(*this, side);
  if (slot_a > 5 || slot_b <= 5) {
    refresh_rules(side);
    return;
  }
  rules_after_move(side, slot_a, slot_b);
}

void MatchState::rules_after_move(int side, int slot, int reserve) {
  set_candidate(side, reserve, at(side, reserve).may_come_on() && managed[side]);
  rule_of_slot(side, slot);
  if (reserve - 5 != slot) rule_of_slot(side, reserve - 5);
  for (unsigned left = search[side] & ~(1u << slot); left != 0; left &= left - 1)
    rule_of_slot(side, std::countr_zero(left));
}

int MatchState::index_of(double player_id) const {
  if (player_id == kNoPlayer) return kNobody;
  for (int i = 0; i < static_cast<int>(players.size()); ++i)
    if (players[i].id == player_id) return i;
  return kNobody;
}

double difficolta_for(double competition) {
  switch (to_int(competition)) {
    case 0:
    case 1:
    case 501:
    case 502:
    case 1003:
      return 49;
    case 2:
    case 503:
    case 510:
    case 1002:
      return 59;
    case 3:
    case 504:
    case 511:
      return 70;
    case 4:
    case 505:
    case 512:
    case 1000:
    case 1001:
      return 81;
    case 5:
    case 506:
    case 513:
      return 91;
    default:
      return 49;
  }
}

const char* competition_name(double competition, double language) {
  const int l = language == 1 ? 1 : language == 2 ? 2 : 0;
  struct Names {
    int code;
    const char* text[3];
  };
  static constexpr Names kNames[] = {
      {0, {"First Division Gir.A", "Prima Divisione Gir.A", "Primera Division Gir.A"}},
      {1, {"First Division Gir.B", "Prima Divisione Gir.B", "Primera Division Gir.B"}},
      {2, {"League D", "Serie D", "Liga D"}},
      {3, {"League C", "Serie C", "Liga C"}},
      {4, {"League B", "Serie B", "Liga B"}},
      {5, {"League A", "Serie A", "Liga A"}},
      {501, {"Playoff First Div.Gr.A", "Playoff Prima Div.Gir.A", "Playoff Primera Div.Gir.A"}},
      {502, {"Playoff First Div.Gr.B", "Playoff Prima Div.Gir.B", "Playoff Primera Div.Gir.B"}},
      {503, {"Playoff League D", "Playoff Serie D", "Playoff Liga D"}},
      {504, {"Playoff League C", "Playoff Serie C", "Playoff Liga C"}},
      {505, {"Playoff League B", "Playoff Serie B", "Playoff Liga B"}},
      {506, {"Playoff League A", "Playoff Serie A", "Playoff Liga A"}},
      {510, {"Playout League D", "Playout Serie D", "Playout Liga D"}},
      {511, {"Playout League C", "Playout Serie C", "Playout Liga C"}},
      {512, {"Playout League B", "Playout Serie B", "Playout Liga B"}},
      {513, {"Playout League A", "Playout Serie A", "Playout Liga A"}},
      {1000, {"Universal Cup", "Universal Cup", "Universal Cup"}},
      {1001, {"Paradiso Cup", "Paradiso Cup", "Paradiso Cup"}},
      {1002, {"Purgatorio Cup", "Purgatorio Cup", "Purgatorio Cup"}},
      {1003, {"Inferno Cup", "Inferno Cup", "Inferno Cup"}},
  };
  for (const Names& n : kNames)
    if (n.code == competition) return n.text[l];
  return "";
}

void init_match_state(Game& g, MatchState& st, int row) {
  const Db& db = g.db;
  // Made afresh where it stands: no temporary of the whole state to copy in. Default-made,
  // not value-made: every member has its own starting value, and value-making would first
  // clear all ten kilobytes once more.
  std::destroy_at(&st);
  ::new (static_cast<void*>(&st)) MatchState;
  st.match_curr = row;
  st.id_c = db.grid_match.num(MatchCol::casa, row);
  st.id_o = db.grid_match.num(MatchCol::ospiti, row);
  st.COCC = db.coach_from_team(st.id_c);
  st.COCO = db.coach_from_team(st.id_o);
  st.difficolta = difficolta_for(db.champ_from_match(row));
  if (st.COCC != kNoClub) {
    st.att_casa = db.att_from_coach(st.COCC) / 100;
    st.dif_casa = db.dif_from_coach(st.COCC) / 100;
  }
  if (st.COCO != kNoClub) {
    st.att_ospiti = db.att_from_coach(st.COCO) / 100;
    st.dif_ospiti = db.dif_from_coach(st.COCO) / 100;
  }
  st.fill_side_terms();
  follow_handicap(db, st);
  for (int side = kHome; side <= kAway; ++side) {
    const int club = row_of(st.club(side));
    for (int slot = 1; slot <= 10; ++slot) {
      const int idx = side * 10 + slot - 1;
      MatchPlayer& p = st.players[idx];
      const double cond = load_player(db, p, db.grid_lineup.num(kSlots[slot], club));
      p.side = side;
      st.sums[idx] = skill_sums(p);  // a stand-in's skills are all 0
      st.seat(idx, slot);
      if (p.is_player()) derive(p);
      st.lineup[side][slot] = idx;
      st.set_cond(idx, cond);
      st.place(idx);
    }
    refresh_lineup_flags(st, side);
    st.refresh_rules(side);
  }
}

void sync_match_to_tables(Game& g, const MatchState& st) {
  Db& db = g.db;
  // The four columns are taken once and each player's row checked once, not each cell.
  PlayerTable& t = db.grid_player;
  Table::ColumnWriter resistenza = t.writer(PlayerCol::resistenza),
                      cond = t.writer(PlayerCol::cond), inj = t.writer(PlayerCol::inj),
                      dd_inj = t.writer(PlayerCol::dd_inj);
  for (int i = 0; i < static_cast<int>(st.players.size()); ++i) {
    const MatchPlayer& p = st.players[i];
    if (!p.is_player()) continue;
    const int row = row_of(p.id);
    if (row < 0 || row >= t.height()) continue;
    resistenza.set(row, p.resistenza);
    cond.set(row, st.cond(i));
    inj.set(row, p.inj);
    dd_inj.set(row, p.dd_inj);
  }
  for (int side = kHome; side <= kAway; ++side) {
    const int club = row_of(st.club(side));
    for (int slot = 1; slot <= 10; ++slot)
      db.grid_lineup.set(kSlots[slot], club, st.at(side, slot).id);
  }
}

void refresh_lineup_flags(MatchState& st, int side) {
  bool general = false, anchor = false;
  for (int slot = 1; slot <= 5; ++slot) {
    const MatchPlayer& p = st.at(side, slot);
    if (!p.is_player()) continue;
    general = general || p.ab == kGeneralOnCourt;
    anchor = anchor || p.ab == kDefensesAnchor;
  }
  st.general[side] = general;
  st.anchor[side] = anchor;
}

}  // namespace tarvolin
