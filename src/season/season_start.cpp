/*
 * Moves the game into a new season by working on the tables of the one Game it is given.
 * Inizializzazione_Anno drives the rest: it sorts the standings and settles the season that ended,
 * then zeroes points and statistics, and after that makes fixtures and new players and checks the
 * squads. The order matters because the steps hand results on through those tables: a step moved
 * below Azzera_Punti would find points and places already at zero.
 */
#include "season/season_start.h"

#include <algorithm>

#include "core/favourites.h"
#include "core/player_generation.h"
#include "market/computer_signings.h"
#include "market/offer_answers.h"
#include "season/club_finances.h"
#include "season/league_calendar.h"
#include "season/objectives.h"
#include "season/promotion.h"
#include "season/sponsors.h"
#include "season/squad_upkeep.h"
#include "season/standings.h"
#include "season/summer_cup.h"
#include "season/wages.h"

namespace tarvolin {

void Inizializzazione_Anno(Game& g) {
  Db& db = g.db;
  const bool later = db.anno_curr != db.anno_partenza;
  Azzera_Indici(g);
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  if (later) {
    Pulizia_Annuale(g);
    Diritti_Sicuri(g);
    Controllo_Obiettivo(g);
    // Judges each club by the place it finished in, so it has to run before Azzera_Punti sets the
    // places to 0.
    Controllo_Sponsor(g);
    Regola_Fama(g);
  }
  Assegnazione_Obiettivi(g);
  if (later) {
    Promozioni_Retrocessioni(g);
    Nuovi_Soldi(g);
    Elimina_Scarsi_Inutili(g);
    Aggiorna_Prezzi(g);
  }
  Azzera_Punti(g);
  Azzera_Stats(g);
  Calcola_Budget(g);
  if (later) Rinnova_Giornata(g);
  Generazione_Cale14S(g, 0);
  Generazione_Cale14S(g, 1);
  for (int c = 2; c <= 5; ++c) Generazione_Cale(g, c);
  Generazione_Cale_CoppaGenerale(g);
  // These ten free agents are made after Elimina_Scarsi_Inutili, so this season's trimming cannot
  // take them away again.
  for (int k = 0; k < 10; ++k) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, k < 5 ? 0 : 1);
  Stipendi_Correnti(g);
  Controlla_Numero_Giocatori_Squadre(g);
  sign_at_drawn_clubs(g, 10);
}

void Azzera_Indici(Game& g) {
  Db& db = g.db;
  NewTable& t = db.grid_new;
  const int n = std::min(count_of(db.tot_news), t.height());
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    if (t.num(NewCol::arrivo, i) != 1 || t.num(NewCol::archiviata, i) != 0 ||
        t.num(NewCol::letta, i) != 0)
      continue;
    // kept never runs ahead of i, so moving a row up never overwrites one still to be read. If
    // rows 0 and 1 are dropped and row 2 stays, row 2 is copied to row 0. Only texts and links
    // need copying, as the other columns are written below.
    if (kept != i) {
      for (NewCol c : {NewCol::title, NewCol::msg, NewCol::rif1, NewCol::rif2})
        t.Table::set(static_cast<int>(c), kept, t.at(c, i));
    }
    t.set(NewCol::id, kept, kept);
    t.set(NewCol::giorno, kept, db.giorno_curr);
    t.set(NewCol::mese, kept, db.mese_curr);
    t.set(NewCol::anno, kept, db.anno_curr);
    t.set(NewCol::arrivo, kept, 1.0);
    t.set(NewCol::archiviata, kept, 0.0);
    t.set(NewCol::letta, kept, 0.0);
    ++kept;
  }
  db.tot_news = kept;
  if (t.present() && t.height() > kept) t.resize(t.width(), kept);
  db.tot_match = 0;
}

void Pulizia_Annuale(Game& g) {
  Db& db = g.db;
  db.grid_match.create(0);
  db.grid_lineup.create(count_of(db.tot_lineup));
  for (int club = 0; club < count_of(db.tot_lineup); ++club)
    for (int slot = 1; slot <= 10; ++slot)
      db.grid_lineup.Table::set(slot, club, static_cast<double>(kNoPlayer));
  Pulisci_grid_acquisto(g);
}

namespace {

// A date as one number that orders like the date.
double date_key(double d, double m, double y) { return (y * 100 + m) * 100 + d; }

// A signing offer still to be answered for a row that no longer exists is cancelled: its
// answer date is set to none, so no day ever answers it.
void cancel_offers_beyond(Db& db, int players) {
  IngaggioTable& t = db.grid_ingaggio;
  const double today = date_key(db.giorno_curr, db.mese_curr, db.anno_curr);
  for (int r = 0; r < std::min(count_of(db.tot_ingaggio), t.height()); ++r) {
    if (t.num(IngaggioCol::player, r) < players) continue;
    const double due = date_key(t.num(IngaggioCol::giorno, r), t.num(IngaggioCol::mese, r),
                                t.num(IngaggioCol::anno, r));
    if (due < today) continue;  // answered already: kept as history
    // A cleared date gives the key 0, which is below today, so a later pass skips this row.
    t.set(IngaggioCol::giorno, r, 0.0);
    t.set(IngaggioCol::mese, r, 0.0);
    t.set(IngaggioCol::anno, r, 0.0);
  }
}

}  // namespace

void Elimina_Scarsi_Inutili(Game& g) {
  Db& db = g.db;
  int n = std::min(count_of(db.tot_player), db.grid_player.height());
  // Only the tail is cut, because an id is a row number and removing a row in the middle would
  // shift the players after it. With 10 rows, where 9 and 8 are free agents rated 25 and 29 and 7
  // has a club, n goes from 10 to 8; a weak free agent in row 5 stays.
  const int before = n;
  while (n - 1 >= 1 && db.team_from_player(n - 1) == kNoClub && db.ovr_from_player(n - 1) < 30) --n;
  if (n == before) return;
  db.tot_player = n;
  db.grid_player.resize(PlayerTable::columns, n);
  // The freed ids go to the next players made: nothing may still point at them.
  for (int id = before - 1; id >= n; --id) Elimina_Selezionati(g, id);
  cancel_offers_beyond(db, n);
}

void Aggiorna_Prezzi(Game& g) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (db.team_from_player(id) != kNoClub)
      p.set(PlayerCol::prezzo, id, p.num(PlayerCol::valore_reale, id));
}

void Azzera_Punti(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club)
    for (TeamCol c :
         {TeamCol::pti, TeamCol::wins, TeamCol::loses, TeamCol::point_diff, TeamCol::pos})
      db.grid_team.set(c, club, 0.0);
}

void Azzera_Stats(Game& g) {
  Db& db = g.db;
  // The row count follows the player table, so this belongs after Elimina_Scarsi_Inutili has
  // shortened it.
  db.tot_stat = db.tot_player;
  db.grid_stat.resize(StatTable::columns, count_of(db.tot_stat));
  db.grid_stat.clear();
}

void Rinnova_Giornata(Game& g) {
  Db& db = g.db;
  for (int day = 0; day < db.grid_gior.height(); ++day) db.grid_gior.add(GiorCol::anno, day, 1);
}

}  // namespace tarvolin
