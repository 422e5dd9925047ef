/*
 * Looks after squads and players through the year with routines that do not call one another but
 * share the tables of the Game. Controlla_Numero_Giocatori_Squadre fills short squads, Compleanno
 * makes the young grow and Incrementa_PENALIZ raises one capped value. Basket_Mercato and Ritiro
 * read the current date themselves and do nothing on other days, so they can be called daily,
 * though a second call on a matching day would repeat their effects. Changes reach the whole
 * player table, while news about players is written for the user's club alone.
 */
#include "season/squad_upkeep.h"

#include <span>
#include <string>

#include "core/favourites.h"
#include "core/news.h"
#include "core/player_generation.h"
#include "market/computer_signings.h"
#include "platform/rounding.h"

namespace tarvolin {

void Controlla_Numero_Giocatori_Squadre(Game& g) {
  Db& db = g.db;
  const int clubs = count_of(db.tot_team);
  // The counts before any club is topped up, read at once: a club's fillers and weak players
  // change only its own count, after its turn.
  const std::span<const ClubRosters::Count> counts =
      db.rosters.counts(db.grid_player, count_of(db.tot_player), clubs);
  for (int t = 0; t < clubs; ++t) {
    const ClubRosters::Count& n = counts[t];
    // Stored for the user's club as well, and taken before the steps below, so players they add
    // are not in this number.
    db.grid_team.set(TeamCol::numgioc, t, n.players);
    const bool computer = t != db.squadra_id;
    // Both fillers go by the count taken before either signs.
    if (computer && n.fit < 8) Rimpingua_Avv(g, t);
    if (computer && n.fit < 9) Rimpingua_Avv_Scarsissimo(g, t);
    // Applies to the user's club too. With 3 fit players the loop runs for k = 3 and 4 and makes
    // two; with 5 or more it makes none. A computer club with 3 has also been through both fillers
    // by then.
    for (int k = n.fit; k < 5; ++k) Creazione_Giocatore(g, t, 0, 0, 0, 1, 0);
  }
}

void Compleanno(Game& g) {
  Db& db = g.db;
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    const double age = db.age_from_player(id);
    // Left without a value on purpose: each branch either draws it or skips the player, so an age
    // below 10 or above 18 never reaches the lines that use it.
    double n;
    if (age >= 10 && age <= 14) {
      n = g.rng.random_round(4) + 1;
    } else if (age >= 15 && age <= 17) {
      n = g.rng.random_round(3) + 1;
    } else if (age == 18) {
      n = g.rng.random_round(2) + 1;
    } else {
      continue;
    }
    // The same draw goes to height and weight, so a player who grows by 3 also gains 3 in weight.
    db.grid_player.add(PlayerCol::altezza, id, n);
    db.grid_player.add(PlayerCol::peso, id, n);
    if (db.team_from_player(id) != db.squadra_id) continue;
    const std::string s = db.surname_from_player(id), f = db.name_from_player(id);
    const std::string cm = number_text(n);
    std::string title, body;
    if (db.language == 1) {
      title = "Salgono i centimetri di " + s;
      body = s + " " + f + " ha sviluppato ulteriori " + cm + " centimetri alla sua lunghezza.";
    } else if (db.language == 2) {
      title = "Aumentan los centimetros de " + s;
      body = s + " " + f + " ha desanrollado ulteriores " + cm + " cm de su altura.";
    } else {
      title = s + " increased his centimeters";
      body = s + " " + f + " added " + cm + " cm to his height.";
    }
    news_today(g, std::move(title), std::move(body), id, db.squadra_id);
  }
}

void Incrementa_PENALIZ(Game& g) {
  // Steps of 0.01 from 0.06 reach 0.15 with a rounding error either way: count it as reached.
  constexpr double kLimit = 0.15, kTolerance = 1e-9;
  // From 0.06, nine steps lead to about 0.15 and the tenth call adds nothing. Without the
  // tolerance, a sum a hair below 0.15 would pass the test and end near 0.16.
  if (g.db.PENALIZ < kLimit - kTolerance) g.db.PENALIZ += 0.01;
}

void Basket_Mercato(Game& g) {
  const Db& db = g.db;
  const double d = db.giorno_curr, m = db.mese_curr;
  // January has both an opening on the 1st and a closing on the 31st, so the month alone does not
  // tell which news is due. Below, each branch tests for the summer month and its else can only
  // mean January.
  const bool opens = d == 1 && (m == 7 || m == 1);
  const bool closes = d == 31 && (m == 8 || m == 1);
  if (!opens && !closes) return;
  // Each opening also brings one new player without a club, so a repeated call on that day would
  // add another.
  if (opens) Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, 0);
  std::string title, body;
  if (opens) {
    title =
        by_language(db, "Basket-Market is open!", "Apre il Basket mercato!", "Se abre el mercado!");
    if (m == 7) {
      body = by_language(
          db,
          "Today Basket-Market is opening officially, Teams could do market operations (trades, "
          "buy, sales) between them.#Basket-Market will close on 31th August.",
          "Oggi apre ufficialmente il basket mercato, le squadre potranno effettuare operazioni "
          "(scambi, acquisti, vendite) tra loro.#Il Basket mercato chiuderà il 31 Agosto.",
          "Hoy el mercado del baloncesto abre oficialmente, los equipos podran hacer "
          "transacciones (cambios, compras, etc.) entre ellos.#El mercado cerrarà el 31 Agosto.");
    } else {
      body = by_language(
          db,
          "Today Basket-Market is opening officially, Teams could do market operations (trades, "
          "buy, sales) between them.##Basket-Market will close on 31th January.",
          "Oggi apre ufficialmente il basket mercato, le squadre potranno effettuare operazioni "
          "(scambi, acquisti, vendite) tra loro.##Il Basket mercato chiuderà il 31 Gennaio",
          "Hoy el mercado del baloncesto abre oficialmente, los equipos podran hacer "
          "transacciones (cambios, compras, etc.) entre ellos.##El mercado cerrarà el 31 Enero.");
    }
  } else {
    title = by_language(db, "Basket-Market is about closing!", "Chiude il Basket mercato!",
                        "Mercado Cerrado!");
    if (m == 8) {
      body = by_language(db,
                         "Today Basket-Market is closing officially for the Teams.##Basket-Market "
                         "will open again on 1st January.",
                         "Oggi chiude ufficialmente il Basket mercato per le squadre.##Il Basket "
                         "mercato aprirà nuovamente il 1 Gennaio.",
                         "Hoy cierra oficialmente el mercado de baloncesto de los equipos.##El "
                         "mercado se abrirà otra vez el 1 Enero.");
    } else {
      body = by_language(db,
                         "Today Basket-Market is closing officially for the Teams.##Basket-Market "
                         "will open again on 1st July.",
                         "Oggi chiude ufficialmente il Basket mercato per le squadre.##Il Basket "
                         "mercato aprirà nuovamente il 1 Luglio.",
                         "Hoy cierra oficialmente el mercado de baloncesto de los equipos.##El "
                         "mercado se abrirà otra vez el 1 Julio.");
    }
  }
  news_today(g, std::move(title), std::move(body), kLinkNoPlayer, kLinkNoClub);
}

namespace {

// A veteran's news: the title is his surname and a tail, the body his full name and a tail.
struct VeteranNews {
  // language_index picks the entry, so this order must match the numbers it returns. The tails
  // open with a blank because they are joined straight onto the name.
  const char* title[3];  // English, Italian, Spanish
  const char* body[3];
};

constexpr VeteranNews kAnnouncement = {
    {" is thinking about close his career", " annuncia il suo ritiro", " anuncia su retiro"},
    {" He declared his intention to quit basket at the end of this season.#He guess that now "
     "is better to give more space to younger players",
     " ha dichiarato di voler smettere a fine stagione.#Pensa sia il momento di lasciare spazio "
     "ai giocatori più giovani",
     " declarò su intencion de terminar su carrera al final de la temporada.#Cree que es el "
     "momento de dejar espacio a los jugadores mas jovenes"}};

constexpr VeteranNews kRetirement = {
    {" retired", " si ritira", " se retira"},
    {" retired.#He declared that his career was at the end",
     " si è ritirato.#Ha dichiarato che ormai la sua carriera era arrivata al termine",
     " se retirò.#Declarò que su carrera estaba acabada"}};

void file_veteran_news(Game& g, int id, const VeteranNews& n, double rif1, double rif2) {
  const Db& db = g.db;
  const int l = language_index(db);
  const std::string s = db.surname_from_player(id), f = db.name_from_player(id);
  news_today(g, s + n.title[l], f + " " + s + n.body[l], rif1, rif2);
}

}  // namespace

void Ritiro(Game& g) {
  Db& db = g.db;
  const double d = db.giorno_curr, m = db.mese_curr;
  // On these two days only news is written. The draw is not remembered, so a player who announced
  // his retirement may still be there after 30 June, and one who never did may go.
  if ((d == 1 && m == 9) || (d == 1 && m == 2)) {
    for (int id = 0; id < count_of(db.tot_player); ++id) {
      if (db.team_from_player(id) != db.squadra_id) continue;
      // The draw comes before the age test, so each player of the squad uses one whatever his age.
      // Swapping the two conditions would change the random numbers that later code gets.
      if (g.rng.random(3) < 2 && db.age_from_player(id) > 34)
        file_veteran_news(g, id, kAnnouncement, id, db.team_from_player(id));
    }
  } else if (d == 30 && m == 6) {
    for (int id = 0; id < count_of(db.tot_player); ++id) {
      // Here each row of the table uses a draw, free agents included. After it, a player of 34
      // stays, one of 35 with a club retires, and one without a club is left alone.
      if (!(g.rng.random(3) < 2)) continue;
      const double club = db.team_from_player(id);
      if (db.age_from_player(id) <= 34 || club == kNoClub) continue;
      // The replacement below is made without a club, so the old club is one player short.
      db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
      // The row is about to hold another player: the retirement news links none.
      if (club == db.squadra_id) file_veteran_news(g, id, kRetirement, kLinkNoPlayer, club);
      // Done while the id still means the retired player; otherwise selections made for him would
      // pass to the newcomer.
      Elimina_Selezionati(g, id);
      // Comes last because the news above reads the name from this row. The newcomer takes over
      // the same id, so the other players keep theirs, and the loop has already passed his row.
      Rimpiazzo_Giocatore(g, kNoClub, 1, 0, 0, 0, 1, id);
    }
  }
}

}  // namespace tarvolin
