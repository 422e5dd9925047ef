// The career the loader's fuzzing starts from: a real new career cut down to a few players,
// sponsors and fixtures, so that its save is small enough to mutate quickly, yet holds a row
// of every saved table and every key the game writes.
#pragma once

#include "core/game.h"
#include "core/news.h"
#include "core/startup.h"
#include "season/career_start.h"
#include "season/league_calendar.h"

namespace tarvolin::fuzzing {

inline void make_small_career(Game& g) {
  g.rng.set_fixed_seed(11);
  Create_Db(g);
  New_Career_Load(g);
  g.db.squadra_id = 70;
  Inizio_Partita(g);
  Generazione_Cale14S(g, 1);
  Db& db = g.db;
  constexpr int kPlayers = 24, kSponsors = 12, kFixtures = 10;
  db.grid_player.resize(PlayerTable::columns, kPlayers);
  db.grid_stat.resize(StatTable::columns, kPlayers);
  db.tot_player = db.tot_stat = kPlayers;
  db.grid_sponsor.resize(SponsorTable::columns, kSponsors);
  db.tot_sponsor = kSponsors;
  db.grid_match.resize(MatchTable::columns, kFixtures);
  db.tot_match = kFixtures;
  for (int slot = 1; slot <= 10; ++slot) db.grid_lineup.set(slot, 70, static_cast<double>(slot));
  db.grid_match.set(MatchCol::pti_casa, 0, 81.0);
  db.grid_match.set(MatchCol::pti_ospiti, 0, 77.0);
  db.grid_match.set(MatchCol::svolta, 0, 1.0);
  Crea_News(g, "A cup", "Body#two lines", 2, 7, 2017, kLinkInfernoCup, kLinkNoClub);
  db.grid_ingaggio.create(1);
  db.tot_ingaggio = 1;
  for (IngaggioCol c : {IngaggioCol::giorno, IngaggioCol::mese, IngaggioCol::anno})
    db.grid_ingaggio.set(c, 0, c == IngaggioCol::anno ? 2017.0 : 7.0);
  db.grid_acquisto.create(1);
  db.tot_acquisto = 1;
  for (AcquistoCol c : {AcquistoCol::giorno, AcquistoCol::mese, AcquistoCol::anno})
    db.grid_acquisto.set(c, 0, c == AcquistoCol::anno ? 2017.0 : 7.0);
  db.grid_acquisto.set(AcquistoCol::seller_team, 0, 3.0);
  db.lista_selezionati[0] = 2;
  db.lista_selezionati[1] = 5;
  db.lista_selezionati[2] = 9;
  db.PROPOSTA = 1;
  db.opz1 = 12;
  db.opz2 = 40;
  db.dmds = 25;
  db.soldi = 31000;
}

}  // namespace tarvolin::fuzzing
