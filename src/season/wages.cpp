/*
 * Keeps each club's wage bill in the stip column and takes the monthly salaries out of club
 * finances. Players are paid from that stored column, not from a fresh count, so it must be up to
 * date before payday. Coaches are paid one by one from their own rows, after the user's coach has
 * had his salary raised to the floor. Both payments report to the user what his balance lost.
 */
#include "season/wages.h"

#include <algorithm>
#include <string>

#include "core/experience.h"
#include "core/money.h"
#include "core/news.h"

namespace tarvolin {
namespace {

// The user's payroll news: "This month <club> payed <amount> Denarius" and a tail.
struct Payroll {
  const char* title[3];  // English, Italian, Spanish
  const char* tail[3];
};

constexpr Payroll kPlayersPayroll = {
    {"Monthly total amount players salaries", "Spesa mensile per gli stipendi dei giocatori",
     "Presupuesto mensual para los salarios de los jugadores"},
    {" Denarius for players salaries.", " Denarius per gli stipendi mensili dei giocatori.",
     " Denarius parar los salarios mensuales de los jugadores."}};

constexpr Payroll kCoachPayroll = {
    {"Monthly total amount Coach's Salary", "Spesa mensile per lo stipendio del Coach",
     "Presupuesto mensual para el salario del Entrenador"},
    {" Denarius as coach's salary.", " Denarius per lo stipendio mensili del proprio allenatore.",
     " Denarius por el salario mensual del Entrenador."}};

// The index l picks the same language in all four text arrays, so their order must stay English,
// Italian, Spanish.
void payroll_news(Game& g, const Payroll& p, double amount, double rif1) {
  const Db& db = g.db;
  const int l = language_index(db);
  static constexpr const char* kOpening[3] = {"This month ", "Questo mese ", "Este mes "};
  static constexpr const char* kPaid[3] = {" payed ", " ha speso la cifra di ", " pagò "};
  const int user = row_of(db.squadra_id);
  news_today(
      g, p.title[l],
      kOpening[l] + db.name_from_team(user) + kPaid[l] + string_thousands(amount) + p.tail[l], rif1,
      user);
}

}  // namespace

void Stipendi_Correnti(Game& g) {
  Db& db = g.db;
  const int clubs = count_of(db.tot_team);
  // The loop below only adds, so without this reset each call would pile a new bill on the old
  // one. A club with no players ends at 0.
  for (int t = 0; t < clubs; ++t) db.grid_team.set(TeamCol::stip, t, 0.0);
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    const double club = db.team_from_player(id);
    if (club != kNoClub) db.grid_team.add(TeamCol::stip, row_of(club), db.stip_from_player(id));
  }
}

double club_wage_sum(const Db& db, double club) {
  double bill = 0;
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (db.team_from_player(id) == club) bill += db.stip_from_player(id);
  return bill;
}

// Scans every player for one club; to refresh all clubs, Stipendi_Correnti does it in a single
// pass.
void Stipendi_Correnti_Single(Game& g, int club) {
  g.db.grid_team.set(TeamCol::stip, club, club_wage_sum(g.db, club));
}

void Stipendi_Giocatori(Game& g) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  // Taken before the deductions so that the news can report the difference: a balance going from
  // 50000 to 38000 is announced as 12000.
  const double before = db.finanze_from_team(user);
  for (int t = 0; t < count_of(db.tot_team); ++t)
    db.grid_team.add(TeamCol::finanze, t, -db.stip_from_team(t));
  payroll_news(g, kPlayersPayroll, before - db.finanze_from_team(user), kLinkNoPlayer);
}

void Aggiorna_Ingaggio_Coach(Game& g) {
  Db& db = g.db;
  const double coach = db.coach_from_team(db.squadra_id);
  if (coach == kNoClub) return;
  // Below the threshold the salary becomes the floor; League D's floor is above its threshold.
  struct Floor {
    double below, becomes;
  };
  static constexpr Floor kFloors[6] = {{800, 800},   {800, 800},   {1000, 1300},
                                       {2000, 2000}, {3000, 3000}, {6000, 6000}};
  const int champ = row_of(db.champ_from_team(db.squadra_id));
  // The championship indexes the six-row table, so anything outside 0 to 5 leaves the salary
  // alone.
  if (champ < 0 || champ > 5) return;
  // In championship 2 a salary of 900 jumps to 1300, while one of 1100 stays, being above the
  // threshold of 1000.
  if (db.stip_from_coach(coach) < kFloors[champ].below)
    db.grid_coach.set(CoachCol::stip, row_of(coach), kFloors[champ].becomes);
}

void Stipendi_Coach(Game& g) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  const double before = db.finanze_from_team(user);
  for (int c = 0; c < count_of(db.tot_coach); ++c) {
    const double club = db.team_from_coach(c);
    if (club == kNoClub) continue;
    const double salary = db.stip_from_coach(c);
    db.grid_team.add(TeamCol::finanze, row_of(club), -salary);
    // The user's coach gets his experience and his salary as rewards through Aggiungi; the other
    // coaches gain experience only, and their pay just leaves the club.
    if (c == db.id_allenatore) {
      Aggiungi(g, 2, kRewardExperience);
      Aggiungi(g, salary, kRewardCoins);
    } else {
      Aumenta_Esperienza(g, c, 2);
    }
  }
  payroll_news(g, kCoachPayroll, before - db.finanze_from_team(user), club_coach_link(db, user));
}

}  // namespace tarvolin
