// A career as the game makes it, for the tests of the save slot: the seed world
// and a club, days played through the daily tick, and the records a save holds.
#pragma once

#include <cstdint>
#include <vector>

#include "career_support.h"
#include "core/game.h"
#include "core/news.h"
#include "core/offers.h"
#include "season/daily_tick.h"
#include "season/sponsors.h"

namespace tarvolin::testing {

// Plays one whole day through the daily tick: every fixture of today, then the date moves on.
// The 3 July gate waits for the user's sponsor: he signs the first on his list, as the choice
// screen would.
inline void play_day(Game& g) {
  const double day = g.db.giorno_curr;
  for (int call = 0; call < 1000 && g.db.giorno_curr == day; ++call) {
    Giorno_Avanti(g);
    if (g.db.giorno_curr != day || g.db.sponsor_from_team(g.db.squadra_id) != kNoClub) continue;
    const std::vector<int> list = Sponsor_Disponibili(g);
    if (!list.empty()) Firma_Sponsor(g, list.front());
  }
}

// An offer of the user's as the market files it: answered on Data_Risposta's day.
inline void file_offer(Game& g, double player, double seller, double fee, bool accepted) {
  Db& db = g.db;
  const DayMonthYear answer = Data_Risposta(db.giorno_curr, db.mese_curr, db.anno_curr);
  const int c = count_of(db.tot_ingaggio);
  db.tot_ingaggio += 1;
  db.grid_ingaggio.resize(IngaggioTable::columns, c + 1);
  const double cells[] = {static_cast<double>(c),
                          answer.giorno,
                          answer.mese,
                          answer.anno,
                          player,
                          seller,
                          4200,
                          fee,
                          accepted ? 1.0 : 0.0,
                          accepted ? 2.0 : 0.0};
  for (int k = 0; k < IngaggioTable::columns; ++k) db.grid_ingaggio.Table::set(k, c, cells[k]);
  if (seller == kNoClub) return;
  const int a = count_of(db.tot_acquisto);
  db.tot_acquisto += 1;
  db.grid_acquisto.resize(AcquistoTable::columns, a + 1);
  const double bought[] = {
      static_cast<double>(a), answer.giorno, answer.mese, answer.anno, player, seller, fee,
      accepted ? 1.0 : 0.0};
  for (int k = 0; k < AcquistoTable::columns; ++k) db.grid_acquisto.Table::set(k, a, bought[k]);
  db.selected[8] = a;
}

// A new career at `club` with a fixed seed (the career start draws the calendars), `days` days
// played, and the records no stand-in day files yet: news of every link
// kind, offers, favourites, a standing job offer, money and diamonds.
inline void play_real_career(Game& g, uint64_t seed, int club, int days) {
  start_season(g, seed, club);
  for (int d = 0; d < days; ++d) play_day(g);

  Db& db = g.db;
  db.coachname = "Aldo";
  db.coachsurname = "D'Arco";
  db.coachface = 97;
  Crea_News(g, "A player", "Body#line", db.giorno_curr, db.mese_curr, db.anno_curr, 12, club);
  Crea_News(g, "A coach", "Body", db.giorno_curr, db.mese_curr, db.anno_curr,
            coach_link(db.id_allenatore), kLinkFreeAgents);
  Crea_News(g, "No coach", "Body", db.giorno_curr, db.mese_curr, db.anno_curr, kLinkNoCoach,
            kLinkNoClub);
  Crea_News(g, "A cup", "Body", db.giorno_curr, db.mese_curr, db.anno_curr, kLinkInfernoCup,
            kLinkNoClub);
  file_offer(g, 40, db.team_from_player(40), 150000, true);
  file_offer(g, 41, db.team_from_player(41), 90000, false);
  file_offer(g, 1200, kNoClub, 0, true);
  db.lista_selezionati[0] = 3;
  db.lista_selezionati[1] = 7;
  db.lista_selezionati[2] = 1100;
  db.lista_selezionati[3] = db.tot_player - 1;
  db.PROPOSTA = 1;
  db.opz1 = 33;
  db.opz2 = 61;
  db.dmds = 123456789;
  db.soldi = 9876543210.0;
  db.selected[2] = 40;
  db.selected[13] = db.id_allenatore;
  db.trainin[4] = 3;
  db.autosave = 1;
}

}  // namespace tarvolin::testing
