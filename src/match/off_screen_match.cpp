#include "match/off_screen_match.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/experience.h"
#include "match/call_ups.h"
#include "match/duel.h"
#include "match/fatigue.h"
#include "match/possession.h"
#include "match/substitutions.h"

namespace tarvolin {

namespace {

void call_up_both(Game& g, int row) {
  Db& db = g.db;
  db.selected[4] = row;
  Convoca_Entrambe(g, row_of(db.grid_match.num(MatchCol::casa, row)),
                   row_of(db.grid_match.num(MatchCol::ospiti, row)));
}

// The other-courts panel: a result is shown by the next runner of the day, so the first
// off-screen fixture of a day only switches the panel on, unless it is the user's.
void write_panel(Game& g, const MatchState& st) {
  Db& db = g.db;
  if (st.id_c == db.squadra_id || st.id_o == db.squadra_id) db.risultati_off = 1;
  if (db.risultati_off != 1) {
    db.risultati_off = 1;
    return;
  }
  const bool overtime = db.grid_match.num(MatchCol::overtime, st.match_curr) == 1;
  const char* mark = !overtime ? " " : db.language == 0 ? "OT" : "dts";
  // Written into the texts already there, bit by bit: they keep their room from one result to
  // the next (and assigning a literal into a field trips a false warning).
  std::string& head = db.risultati2;
  head.clear();
  head += competition_name(db.champ_from_match(st.match_curr), db.language);
  head += "#########";
  head += mark;
  std::string& n1 = db.risultati_n1;
  n1.assign(1, '#');
  n1 += db.name_from_team(st.id_c);
  n1 += '#';
  n1 += number_text(st.pti_casa);
  std::string& n2 = db.risultati_n2;
  n2.assign(6, '#');
  n2 += db.name_from_team(st.id_o);
  n2 += '#';
  n2 += number_text(st.pti_ospiti);
  db.risultati_c1 = st.id_c;
  db.risultati_c2 = st.id_o;
}

}  // namespace

void play_tick(Game& g, MatchState& st) {
  Affaticamento(g, st);
  Defaticamento(g, st);
  Auto_Sostituzione(g, st);
  if (st.live) Auto_Priorita_Off(g, st);
  Conteggio_Minuti(g, st);
  follow_handicap(g.db, st);  // watched, the user may change how his match is played
  Azione_Altra(g, st);
  st.minuti_rimanenti += 1;
}

namespace {

// The quarter breaks come after these ticks; the second is half-time.
constexpr double kBreaks[3] = {160, 320, 480};

// The break lift due after the tick that brought the clock where it stands, if any.
inline void lift_at_break(Game& g, MatchState& st) {
  if (st.minuti_rimanenti == kBreaks[0] || st.minuti_rimanenti == kBreaks[2]) Fine_1Quarto(g, st);
  if (st.minuti_rimanenti == kBreaks[1]) Fine_2Quarto(g, st);
}

// Gioca_Tick_Rapido, but for the break lift, once the surcharges, the management and the
// handicap are followed and the stamina met.
inline void quick_step(Game& g, MatchState& st) {
  const unsigned due = tire_and_rest(st);
  if (due != 0) Auto_Sostituzione_Rapida(st, due);
  Conteggio_Minuti(g, st);
  Azione_Altra(g, st);
  st.minuti_rimanenti += 1;
}

}  // namespace

void Gioca_Tick(Game& g, MatchState& st) {
  play_tick(g, st);
  lift_at_break(g, st);
}

void Gioca_Tick_Rapido(Game& g, MatchState& st) {
  follow_surcharge(g.db, st);
  follow_management(g.db, st);
  follow_handicap(g.db, st);
  if (!st.stamina_met) st.meet_stamina();
  quick_step(g, st);
  lift_at_break(g, st);
}

namespace {

// Plays ticks until the clock reaches durata_match: true. False when a live match is halted
// first. The tables are left as they were.
bool run_clock(Game& g, MatchState& st) {
  // Nobody watches: the substitutions are looked at only when one could happen, which gives
  // the same match. The live match runs every routine every tick.
  if (!st.live) {
    // Nothing a tick does changes what the surcharges, the management and the handicap
    // follow (the instructions, the user's club and whether his match is simulated), so they
    // are followed once for the whole loop.
    follow_surcharge(g.db, st);
    follow_management(g.db, st);
    follow_handicap(g.db, st);
    while (st.minuti_rimanenti < st.durata_match) {
      // Up to the next break or the end, no tick but the last can bring a lift: the ticks
      // before it skip the look.
      double stop = st.durata_match;
      for (double b : kBreaks) {
        if (b > st.minuti_rimanenti) {
          stop = std::min(stop, b);
          break;
        }
      }
      // The first tick's fatigue meets the stamina first: once, before the ticks.
      if (!st.stamina_met) st.meet_stamina();
      while (st.minuti_rimanenti < stop) quick_step(g, st);
      lift_at_break(g, st);
    }
    return true;
  }
  // Watched, a time-out, a break or the pause halts the clock until the user taps on.
  while (st.minuti_rimanenti < st.durata_match) {
    if (st.finequarti != 0 || g.db.pause != 0) return false;
    Gioca_Tick(g, st);
  }
  return true;
}

// At the end of the clock: whether the match is decided, else its overtime is added.
bool decided_or_overtime(Game& g, MatchState& st) {
  if (st.pti_casa != st.pti_ospiti) return true;
  add_overtime(g, st);
  return false;
}

// A whole off-screen match at once: nothing outside the engine looks at the tables before
// the booking, which brings them up to date, so they are not written after each period.
void play_called_up(Game& g, int row, MatchState& st, BoxScoreSnapshot* snapshot) {
  init_match_state(g, st, row);
  do {
    run_clock(g, st);  // never halted: nobody watches
  } while (!decided_or_overtime(g, st));
  Chiudi_Partita_Altra(g, st, snapshot);
}

}  // namespace

bool Gioca_Fino_Al_Termine(Game& g, MatchState& st) {
  const bool ran = run_clock(g, st);
  sync_match_to_tables(g, st);
  return ran && decided_or_overtime(g, st);
}

bool Altra_Partita(Game& g, int row) {
  if (row < 0 || row >= std::min(count_of(g.db.tot_match), g.db.grid_match.height())) return false;
  call_up_both(g, row);
  if (g.screens && g.screens->start_off_screen_runner(g)) return true;
  MatchState st;
  play_called_up(g, row, st, nullptr);
  return false;
}

void add_overtime(Game& g, MatchState& st) {
  st.durata_match += kOvertimeTicks;
  g.db.grid_match.set(MatchCol::overtime, st.match_curr, 1.0);
  Aumenta_Esperienza(g, st.COCC, 2);
  Aumenta_Esperienza(g, st.COCO, 2);
}

void Chiudi_Partita_Altra(Game& g, MatchState& st, BoxScoreSnapshot* snapshot) {
  sync_match_to_tables(g, st);
  write_panel(g, st);
  Registra_Partita(g, st, true, snapshot);
}

void Chiudi_Partita_Live(Game& g, MatchState& st, BoxScoreSnapshot* snapshot) {
  sync_match_to_tables(g, st);
  Db& db = g.db;
  db.risultati2.clear();
  if (db.risultati_off == 1) {
    db.risultati_c1 = db.risultati_c2 = kNoClub;
  } else {
    db.risultati_off = 1;
  }
  Registra_Partita(g, st, false, snapshot);
}

BoxScoreSnapshot play_off_screen_fixture(Game& g, int row) {
  BoxScoreSnapshot snapshot;
  MatchState st;
  play_off_screen_fixture(g, row, st, &snapshot);
  return snapshot;
}

void play_off_screen_fixture(Game& g, int row, MatchState& st, BoxScoreSnapshot* snapshot) {
  if (row < 0 || row >= std::min(count_of(g.db.tot_match), g.db.grid_match.height())) return;
  call_up_both(g, row);
  play_called_up(g, row, st, snapshot);
}

}  // namespace tarvolin
