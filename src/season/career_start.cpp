/*
 * Turns the user's confirmed choice of club into a running career. Inizio_Partita drives it: it
 * files the news, swaps the club's coach for the user's, charges the finances, then calls the
 * passes that work through whole tables. Ini_Coach and Azzera_Prezzo decide by the team column
 * alone, so the change of coach has to be finished before they run.
 */
#include "season/career_start.h"

#include <string>

#include "core/coaches.h"
#include "core/news.h"
#include "platform/rounding.h"
#include "season/season_start.h"
#include "season/squad_upkeep.h"
#include "season/wages.h"

namespace tarvolin {

// A coach without a club keeps his wanted wage but is paid 0, so a later hiring can copy
// ingaggio_voluto into stip, as Nuova_Assegnazione_Squadra does.
void Ini_Coach(Game& g) {
  CoachTable& c = g.db.grid_coach;
  for (int id = 0; id < count_of(g.db.tot_coach); ++id) {
    double wage = coach_wage(c.num(CoachCol::ab, id));
    c.set(CoachCol::ingaggio_voluto, id, wage);
    c.set(CoachCol::stip, id, c.num(CoachCol::team, id) == kNoClub ? 0.0 : wage);
  }
}

void Azzera_Prezzo(Game& g) {
  PlayerTable& p = g.db.grid_player;
  for (int id = 0; id < count_of(g.db.tot_player); ++id) {
    if (p.num(PlayerCol::team, id) != kNoClub) continue;
    p.set(PlayerCol::stato, id, 0.0);
    p.set(PlayerCol::prezzo, id, 0.0);
  }
}

// The counts go to 0 before the players are walked, so a second run gives the same result; free
// agents add to no club.
void N_Gioc(Game& g) {
  Db& db = g.db;
  for (int t = 0; t < count_of(db.tot_team); ++t) db.grid_team.set(TeamCol::numgioc, t, 0.0);
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    double club = db.team_from_player(id);
    if (club != kNoClub) db.grid_team.add(TeamCol::numgioc, row_of(club), 1);
  }
}

void Inizio_Partita(Game& g) {
  Db& db = g.db;
  const int club = row_of(db.squadra_id);
  const std::string first = db.coachname, last = db.coachsurname;
  const std::string age = number_text(db.coachage);
  const std::string name = db.name_from_team(club);
  std::string title, body;
  if (db.language == 1) {
    title = "Si chiama " + first + " " + last + " e ha " + age + " anni, il nuovo allenatore di " +
            name;
    body = first + " " + last + ", il nuovo allenatore di " + name +
           " promette grandi cose per la squadra, e spera di raggiungere gli obiettivi ambiti dal "
           "Presidente della società";
  } else if (db.language == 2) {
    title = "Se llama " + first + " " + last + " y tiene " + age +
            " anos, el nuevo entrenador de " + name;
    body = first + " " + last + ", el nuevo entrenador de " + name +
           " promete grandes cosas para el equipo, y espera alcanzar los objetivos deseados por el "
           "Presidente";
  } else {
    title = "His name is " + first + " " + last + " and he's " + age + " years old. He's new " +
            name + "'s Coach";
    body = first + " " + last + ", new " + name +
           "'s Coach, promises big results for the team, and he hopes to reach given goals";
  }
  Crea_News(g, title, body, db.giorno_curr, db.mese_curr, db.anno_curr, -db.tot_coach, club);

  // Read before the club's coach column is overwritten below; after that nothing here would tell
  // whom to free.
  const double previous = db.coach_from_team(club);
  if (previous != kNoClub) {
    db.grid_coach.set(CoachCol::team, row_of(previous), static_cast<double>(kNoClub));
    db.grid_coach.set(CoachCol::stip, row_of(previous), 0.0);
  }
  // The club, id_allenatore and the news link above take the number from tot_coach before
  // Crea_Coach runs, so that they agree on one coach.
  db.grid_team.set(TeamCol::coach, club, db.tot_coach);
  db.id_allenatore = db.tot_coach;
  Crea_Coach(g, db.coachsurname, db.coachname, 1, club, 25);
  // With finances of 2,000,000 the club pays 200,000 and keeps 1,800,000.
  db.grid_team.add(TeamCol::finanze, club, -game_round(db.finanze_from_team(club) * 0.1));
  Ini_Coach(g);
  Stipendi_Correnti(g);
  Controlla_Numero_Giocatori_Squadre(g);
  Azzera_Prezzo(g);
  Inizializzazione_Anno(g);
  Aggiungi(g, 1, kRewardDiamonds);
}

}  // namespace tarvolin
