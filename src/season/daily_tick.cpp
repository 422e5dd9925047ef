/*
 * Moves the season forward one fixture or one day at a time. Giorno_Avanti starts a chain and
 * continue_day_after_match resumes it; both lead to run_calls, which repeats one_call until it
 * reports something other than a fixture played at once. one_call first passes the gates that may
 * need the user, then plays a fixture, or closes the day when none is left, so a chain closes one
 * day at most. close_day moves the date before it walks kEvents, so an event's day and month name
 * the day being entered, not the one just finished.
 */
#include "season/daily_tick.h"

#include <algorithm>

#include "core/news.h"
#include "core/ratings.h"
#include "core/save_file.h"
#include "market/computer_market.h"
#include "market/computer_signings.h"
#include "market/offer_answers.h"
#include "match/call_ups.h"
#include "match/off_screen_match.h"
#include "platform/rounding.h"
#include "season/awards.h"
#include "season/boards.h"
#include "season/coach_career.h"
#include "season/coach_levels.h"
#include "season/dated_stories.h"
#include "season/fans.h"
#include "season/financial_crisis.h"
#include "season/player_pass.h"
#include "season/playoffs.h"
#include "season/random_stories.h"
#include "season/season_start.h"
#include "season/sponsors.h"
#include "season/squad_upkeep.h"
#include "season/standings.h"
#include "season/summer_cup.h"
#include "season/wages.h"
#include "season/winter_cups.h"
#include "core/dates.h"

namespace tarvolin {

namespace {

// Stands ahead of Ingaggio_News and Acquisto_News in the table, so both start each day with
// max_news at zero.
void reset_signing_news(Game& g) { g.db.max_news = 0; }
// Runs on entering 2 July, after the coach proposal events of 22 and 29 June, so a value they
// leave in PROPOSTA does not outlast that day.
void job_offers_lapse(Game& g) { g.db.PROPOSTA = 0; }

void mega_signings(Game& g) {
  for (int club = 0; club < count_of(g.db.tot_team); ++club)
    if (club != g.db.squadra_id) Ingaggia_Mega_Avv(g, club);
}

void twenty_signings(Game& g) { sign_at_drawn_clubs(g, 20); }

// clang-format off
constexpr DatedEvent kEvents[] = {
    {"Compleanno", 1, 1, Compleanno},
    {"Inizializzazione_Anno", 1, 7, Inizializzazione_Anno},
    {"Skill_Calcolo", 1, 7, Skill_Calcolo},
    {"Generazione_Cale_Coppe", 20, 12, Generazione_Cale_Coppe},
    {"Quarti_Coppe", 15, 1, Quarti_Coppe},
    {"Semifinali_Coppe", 4, 2, Semifinali_Coppe},
    {"Finale_Coppe", 26, 2, Finale_Coppe},
    {"Fine_Coppe", 17, 3, Fine_Coppe},
    {"Sedicesimi_CoppaGenerale", 13, 7, Sedicesimi_CoppaGenerale},
    {"Ottavi_CoppaGenerale", 20, 7, Ottavi_CoppaGenerale},
    {"Quarti_CoppaGenerale", 27, 7, Quarti_CoppaGenerale},
    {"Semifinali_CoppaGenerale", 3, 8, Semifinali_CoppaGenerale},
    {"Finale_CoppaGenerale", 10, 8, Finale_CoppaGenerale},
    {"Fine_CoppaGenerale", 17, 8, Fine_CoppaGenerale},
    {"Inizializzazione_Playoff", 1, 5, Inizializzazione_Playoff},
    {"Playoff_Gara3Turno1", 13, 5, Playoff_Gara3Turno1},
    {"Playoff_Turno2", 18, 5, Playoff_Turno2},
    {"Playoff_Gara3Turno2", 28, 5, Playoff_Gara3Turno2},
    {"Playoff_Turno3", 2, 6, Playoff_Turno3},
    {"Playoff_Fine_A", 7, 6, Playoff_Fine_A},
    {"Playoff_Fine_Fine", 7, 6, Playoff_Fine_Fine},
    {"max_news", 0, 0, reset_signing_news},
    {"Scadenza_Sponsor", 28, 6, Scadenza_Sponsor},
    {"Contributo_Sponsor", 30, 12, Contributo_Sponsor},
    {"Tifoseria", 8, 0, Tifoseria},
    {"Ingaggio_News", 0, 0, Ingaggio_News},
    {"Acquisto_News", 0, 0, Acquisto_News},
    {"Script_Avversari", 0, 0, Script_Avversari},
    {"Morte", 0, 0, Morte},
    {"Notizia_Ganza", 0, 0, Notizia_Ganza},
    {"Notizia_Ganza_Coach", 0, 0, Notizia_Ganza_Coach},
    {"Easter_Eggs", 16, 0, Easter_Eggs},
    {"Squalifiche_Varie", 0, 0, Squalifiche_Varie},
    {"Squadre_Unico", 0, 0, Squadre_Unico},
    {"Script_Accorpato", 0, 0, Script_Accorpato},
    {"Meta_Stagione", 24, 12, Meta_Stagione},
    {"Ritiro", 1, 9, Ritiro},
    {"Ritiro", 1, 2, Ritiro},
    {"Ritiro", 30, 6, Ritiro},
    {"Stipendi_Giocatori", 10, 0, Stipendi_Giocatori},
    {"Aggiorna_Ingaggio_Coach", 10, 0, Aggiorna_Ingaggio_Coach},
    {"Stipendi_Coach", 10, 0, Stipendi_Coach},
    {"Premi_Campionato", 1, 5, Premi_Campionato},
    {"MVP_Campionato", 1, 5, MVP_Campionato},
    {"Miglior_Realizzatore", 1, 5, Miglior_Realizzatore},
    {"Miglior_Rimbalzista", 1, 5, Miglior_Rimbalzista},
    {"Miglior_Assistman", 1, 5, Miglior_Assistman},
    {"Miglior_Difensore", 1, 5, Miglior_Difensore},
    {"Crisi_Finanziaria", 0, 0, Crisi_Finanziaria},
    {"Proposta_Coach", 22, 6, Proposta_Coach},
    {"Proposta_Coach2", 29, 6, Proposta_Coach2},
    {"PROPOSTA", 2, 7, job_offers_lapse},
    {"Incrementa_PENALIZ", 4, 12, Incrementa_PENALIZ},
    {"Incrementa_PENALIZ", 4, 6, Incrementa_PENALIZ},
    {"Ingaggia_Mega_Avv", 2, 7, mega_signings},
    {"Ingaggia_Mega_Avv", 2, 1, mega_signings},
    {"Ingaggia_Mega_Avv", 2, 6, mega_signings},
    {"Ingaggia_Avv", 30, 6, twenty_signings},
    {"Ingaggia_Avv", 3, 7, twenty_signings},
    {"Basket_Mercato", 0, 0, Basket_Mercato},
};
// clang-format on

enum class CallEnd { stopped, played, day_closed };

// Without screens the answer is kRoomNone, so the coach levels check in one_call still runs.
Room current_room(const Game& g) { return g.screens ? g.screens->current_room(g) : kRoomNone; }

// Without screens nothing moves, but the callers still end their call, so the chain stops there
// all the same.
void go_to(Game& g, Room room) {
  if (g.screens) g.screens->go_to(g, room);
}

// The first unplayed fixture of today in row order, or -1.
int todays_fixture(Db& db) {
  return db.todays_fixtures.first_unplayed(db.grid_match, count_of(db.tot_match), db.grid_gior,
                                           db.giorno_curr, db.mese_curr, db.anno_curr);
}

// 3 July: the computer clubs take their sponsors, and the user must choose his before the day
// goes on. True when the call ends here.
bool sponsor_gate(Game& g) {
  Db& db = g.db;
  if (db.giorno_curr != 3 || db.mese_curr != 7) return false;
  db.tot_sponsor = 217;
  // This runs again at each call of the tick on 3 July, since the gate comes before the search for
  // a fixture.
  Assegnazione_Sponsor(g);
  if (db.sponsor_from_team(db.squadra_id) != kNoClub) return false;
  // A list with nothing to choose would hold the date here for ever: the season goes on
  // without a sponsor.
  if (Sponsor_Disponibili(g).empty()) return false;
  db.selected[1] = db.squadra_id;
  // A pause holds back only the change of room. The call ends either way, so the date stays on 3
  // July until the user's club has a sponsor or the list is empty.
  if (db.pause == 0) go_to(g, kRoomSponsorChoice);
  return true;
}

void autosave(Game& g) {
  Room room = current_room(g);
  if (!is_saved_room(room)) room = kRoomHub;  // the tick runs with the hub showing
  settle_rewards(g);                          // the day's rewards belong in the day's save
  // Handed to the writer: the day goes on while the disk takes the file.
  if (save_game_later(g, room).ok()) return;
  const Db& db = g.db;
  message_box(g, by_language(db, "The game could not be saved.",
                             "Non è stato possibile salvare la partita.",
                             "No se pudo guardar el partido."));
}

// The six championships' places. A sort writes only what it wrote last time when the clubs,
// their points, their differences and the places are as the last sort left them (no result
// since, no place written by anyone else), so then none runs.
void sort_standings(Game& g) {
  Db& db = g.db;
  const TeamTable& t = db.grid_team;
  const auto read = [&t] {
    return StampMemo<4>::Stamps{t.stamp(TeamCol::champ), t.stamp(TeamCol::pti),
                                t.stamp(TeamCol::point_diff), t.stamp(TeamCol::pos)};
  };
  if (db.standings_sorted.same(read())) return;
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  // The stamps are read again after the sorts, because writing the places may move the stamp of
  // that column. Remembering the reading made before them would then make the next comparison fail
  // and sort again for nothing.
  db.standings_sorted.remember(read());
}

void close_day(Game& g) {
  Db& db = g.db;
  AdsG_Banner(g);
  db.risultati_c1 = db.risultati_c2 = 92;
  db.risultati2.clear();
  db.risultati_n1.clear();
  db.risultati_n2.clear();
  db.risultati_off = 0;
  NewTable& news = db.grid_new;
  for (int i = 0; i < std::min(count_of(db.tot_news), news.height()); ++i)
    news.set(NewCol::arrivo, i, 0.0);
  Aumenta_Giorno_Data(g);
  // The month is that of the new day: closing 31 May enters June and sorts nothing, while closing
  // 31 August enters September and sorts. It comes before the events because some read the places,
  // as Meta_Stagione does on 24 December.
  if (db.mese_curr < 6 || db.mese_curr > 8) sort_standings(g);
  Archivia(g);
  // A zero matches any day or month, so {8, 0} runs on the 8th of each month and {0, 0} daily.
  // Events that share a date run in table order: on 1 July Inizializzazione_Anno comes before
  // Skill_Calcolo. Moving a row can therefore change what a later event finds.
  for (const DatedEvent& e : kEvents)
    if ((e.day == 0 || e.day == db.giorno_curr) && (e.month == 0 || e.month == db.mese_curr))
      e.run(g);
  // While this flag is set, one_call sends the user's own fixture down the same path as the
  // others. Clearing it here limits that to one day.
  db.questalasimulo = 0;
  db.Ads_Partita = 0;
  g.hub_menu.coloredelladata = kDateWhite;
  AdsG_Die(g);
  // Saved after the date and the events, so the file holds a day whose events have already run.
  if (db.autosave == 1) autosave(g);
  if (db.giorno_curr == 8 && db.mese_curr == 6) Offerta_TShirt(g);
  if (db.match_score != -1 && g.screens) g.screens->open_box_score(g);
  end_of_day_advert_roll(g);
}

CallEnd one_call(Game& g) {
  Db& db = g.db;
  load_interstitial(g);
  g.hub_menu.coloredelladata = kDateYellow;
  if (g.screens) g.screens->remove_video_offer(g);
  Ads_Cosa(g);
  db.tm_opz_sel = db.cl_offset = db.cl_height = 0;
  Controlla_Numero_Giocatori_Squadre(g);
  if (sponsor_gate(g)) return CallEnd::stopped;
  // A true answer from Livelli_Coach ends the call before any fixture is looked for. It is not
  // asked while the sponsor choice is showing.
  if (current_room(g) != kRoomSponsorChoice && Livelli_Coach(g)) return CallEnd::stopped;

  const int row = todays_fixture(db);
  if (row < 0) {
    close_day(g);
    return CallEnd::day_closed;
  }
  const MatchTable& m = db.grid_match;
  const double home = m.num(MatchCol::casa, row), away = m.num(MatchCol::ospiti, row);
  // The user's fixture stops the chain for his call-ups unless one of the two simulation flags is
  // set; then it is played like the rest.
  if ((home == db.squadra_id || away == db.squadra_id) && db.simulazione == 0 &&
      db.questalasimulo == 0) {
    db.selected[4] = row;
    // The opponent is whichever side is not the user's: with club 12 away to club 40, the
    // automatic call-ups are made for 40.
    Auto_Convocazioni(g, row_of(home == db.squadra_id ? away : home));
    go_to(g, kRoomCallUp);
    return CallEnd::stopped;
  }
  AdsG_Banner(g);
  db.selected[4] = row;
  db.selected[17] = m.num(MatchCol::gior, row);
  // True means the match is still to be played by a runner, which resumes the chain later; false
  // means it is already done and run_calls may go straight on.
  return Altra_Partita(g, row) ? CallEnd::stopped : CallEnd::played;
}

// Calls of the tick one after another while each plays its fixture at once.
void run_calls(Game& g) {
  // While this is set, both entry points return at once, so a call made from inside the loop
  // cannot nest a second one.
  g.tick_running = true;
  // A fixture reported as played must no longer count as unplayed, or the next call would find the
  // same row and the loop would not end.
  while (one_call(g) == CallEnd::played) {
  }
  g.tick_running = false;
}

}  // namespace

std::span<const DatedEvent> dated_events() { return kEvents; }

void Giorno_Avanti(Game& g) {
  if (g.tick_running) return;
  if (g.screens && g.screens->off_screen_runner_exists(g)) return;
  // A coach out of work answers his offer before the days go on without him.
  if (offer_job_if_out_of_work(g)) return;
  run_calls(g);
}

void continue_day_after_match(Game& g) {
  // Unlike Giorno_Avanti, this does not test for an off-screen runner, since a runner is what
  // calls it and may still exist.
  if (!g.tick_running) run_calls(g);
}

void Aumenta_Giorno_Data(Game& g) {
  Db& db = g.db;
  // The date must be a real one, because month ends are matched exactly and any other day just
  // gains one.
  const int d = to_int(db.giorno_curr);
  const int m = to_int(db.mese_curr);
  const int y = to_int(db.anno_curr);
  if (d == 31 && m == 12) {
    db.anno_curr = y + 1;
    db.mese_curr = 1;
    // December is settled here, which is why 12 is absent from the list of 31-day months below.
    db.giorno_curr = 1;
  } else if (d == 31 && (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10)) {
    db.mese_curr = m + 1;
    db.giorno_curr = 1;
  } else if (d == 30 && (m == 4 || m == 6 || m == 9 || m == 11)) {
    db.mese_curr = m + 1;
    // February asks for the year's own length: 28 February leads to 1 March in 2023, but to the
    // 29th in 2024.
    db.giorno_curr = 1;
  } else if (m == 2 && d == days_in_month(2, y)) {
    db.mese_curr = 3;
    db.giorno_curr = 1;
  } else {
    db.giorno_curr = d + 1;
  }
}

}  // namespace tarvolin
