/*
 * Runs the boards of the clubs in one pass. A computer club without a coach hires one, a club
 * whose trust has sunk fires or warns its coach, crises are ended or begun, and the salary bill is
 * set to zero at the end of the club's turn. Two small predicates decide whether a club needs any
 * of this; the hiring and firing routines test them again, so calling them directly for a club
 * with nothing to do changes nothing.
 */
#include "season/boards.h"

#include "core/coaches.h"
#include "core/experience.h"
#include "core/news.h"
#include "platform/rounding.h"
#include "season/coach_career.h"
#include "season/financial_crisis.h"

namespace tarvolin {
namespace {

// Lies between the two thresholds of judges_coach: below 2, so the same warning is not repeated at
// the next pass, and above 1, so the warning alone does not lead to a dismissal.
constexpr double kWarned = 1.99;

constexpr Text3 kHiredTitle = {"{club} recruits a new coach, {coach}",
                               "{club} assume un nuovo allenatore, {coach}",
                               "{club} ficha a un nuevo entrenador, {coach}"};
constexpr Text3 kHiredText = {"CEO of {club} has recruited coach {coach}.",
                              "La dirigenza di {club} ha ingaggiato l'allenatore {coach}.",
                              "El ejecutivo de {club} ha fichado al entrenador {coach}."};

constexpr Text3 kFiredTitle = {"{club} fired Coach {surname}!",
                               "{club} esonera l'allenatore {surname}!",
                               "{club} despide al entrenador {surname}!"};
constexpr Text3 kFiredText = {
    "After last bad period, CEO of {club} has fired Coach {coach}, rescinding his contract.#Now "
    "{club} is looking for a new coach.",
    "Dopo l'ultimo periodo negativo, la dirigenza di {club} ha esonerato l'allenatore {coach}, "
    "rescindendo il suo contratto.#Ora {club} è alla ricerca di un nuovo allenatore.",
    "Tras el ultimo mal periodo, el ejecutivo de {club} ha despedido al entrenador {coach}, "
    "rescindiendo su contrato.#Ahora {club} busca un nuevo entrenador."};

constexpr Text3 kWarnedTitle = {"Coach {coach} is risking dismissal by his team",
                                "Il Coach {coach} è all'ultima spiaggia",
                                "El Coach {coach} esta a punto de ser despedido"};
constexpr Text3 kWarnedText = {
    "After a recent bad period, CEO of {club} has less trust in his coach {coach}.#Fans of {club} "
    "say that another loses strip could be the last.",
    "Dopo un recente periodo negativo, la dirigenza di {club} ha meno fiducia nel suo allenatore "
    "{coach}.#I tifosi di {club} dicono che un'altra serie di sconfitte potrebbe essere l'ultima.",
    "Tras un reciente mal periodo, el ejecutivo de {club} tiene menos confianza en su entrenador "
    "{coach}.#Los aficionados de {club} dicen que otra racha de derrotas podria ser la ultima."};

// A news item about a club and its coach, linked to both.
void coach_news(Game& g, const Text3& title, const Text3& text, int club, int coach) {
  const Db& db = g.db;
  const std::string name = db.name_from_team(club);
  const std::string surname = db.grid_coach.str(CoachCol::surname, coach);
  const std::string full = surname + " " + db.grid_coach.str(CoachCol::name, coach);
  const std::initializer_list<TextValue> words = {
      {"club", name}, {"surname", surname}, {"coach", full}};
  news_today(g, fill_text(by_language(db, title), words), fill_text(by_language(db, text), words),
             coach_link(coach), club);
}

// The user's own club is left out, so it gets no coach from here.
bool hires_coach(const Db& db, int club) {
  return db.grid_team.num(TeamCol::coach, club) == kNoClub && club != db.squadra_id;
}

// Whether the board fires or warns the club's coach today.
bool judges_coach(const Db& db, int club) {
  const TeamTable& t = db.grid_team;
  if (t.num(TeamCol::coach, club) == kNoClub) return false;  // nobody to fire or to warn
  const double f = t.num(TeamCol::fiducia, club);
  // Trust of 1 or less counts on any date. The warning needs exactly 2 and is held back throughout
  // month 7 and on day 2 of every month.
  return f <= 1 || (f == 2 && db.mese_curr != 7 && db.giorno_curr != 2);
}

}  // namespace

void Ingaggia_Coach(Game& g, int club) {
  Db& db = g.db;
  if (!hires_coach(db, club)) return;
  Creazione_Coach_Scarso(g);
  // Three quarters of the room under the salary cap: a cap of 10,000 with 6,000 in salaries allows
  // 3,000.
  const double allowance = game_round(0.75 * (db.tetto_from_team(club) - db.stip_from_team(club)));
  const CoachTable& t = db.grid_coach;
  int chosen = -1;
  double best = 0;
  for (int c = 0; c < count_of(db.tot_coach); ++c) {
    // The user's coach stays his own even out of work: a computer club that took him would
    // share him with the club he is about to accept.
    if (c == kNoCoachRow || c == db.id_allenatore || db.team_from_coach(c) != kNoClub) continue;
    const double wanted = t.num(CoachCol::ingaggio_voluto, c);
    // The wanted salary must stay strictly below the allowance, but a coach who wants 0 passes
    // even when the club has no room left.
    if (!(wanted < allowance || wanted == 0)) continue;
    // The first candidate is taken whatever his rating; after that an equal rating replaces the
    // choice, so a tie goes to the highest id.
    if (chosen < 0 || db.ab_from_coach(c) >= best) {
      chosen = c;
      best = db.ab_from_coach(c);
    }
  }
  // With no affordable coach one is created and taken from the last row, whatever he wants. This
  // relies on Creazione_Coach_Scarso adding its coach at the end and counting him in tot_coach.
  if (chosen < 0) {
    Creazione_Coach_Scarso(g);
    chosen = count_of(db.tot_coach) - 1;
  }
  // The link is kept on both sides, club to coach and coach to club, and the two must change
  // together; the dismissal below clears both.
  db.grid_team.set(TeamCol::coach, club, static_cast<double>(chosen));
  db.grid_coach.set(CoachCol::team, chosen, static_cast<double>(club));
  db.grid_coach.set(CoachCol::stip, chosen, t.num(CoachCol::ingaggio_voluto, chosen));
  Aumenta_Esperienza(g, chosen, 3);
  coach_news(g, kHiredTitle, kHiredText, club, chosen);
}

void Licenzia_Coach(Game& g, int club) {
  Db& db = g.db;
  const double f = db.fiducia_from_team(club);
  const double coach = db.coach_from_team(club);
  // Also turns away a club without a coach, so the row taken next belongs to a real one.
  if (!judges_coach(db, club)) return;
  const int c = row_of(coach);
  if (f <= 1) {
    db.grid_coach.set(CoachCol::team, c, static_cast<double>(kNoClub));
    db.grid_coach.set(CoachCol::stip, c, 0.0);
    db.grid_team.set(TeamCol::coach, club, static_cast<double>(kNoClub));
    // Trust starts again at 5, so the low figure that cost this coach his place does not count
    // against the next.
    db.grid_team.set(TeamCol::fiducia, club, 5.0);
    coach_news(g, kFiredTitle, kFiredText, club, c);
    if (club == db.squadra_id) {
      message_box(g, dismissal_message(db));
      Scelta_Nuova_Squadra(g);
    }
  } else {
    db.grid_team.set(TeamCol::fiducia, club, kWarned);
    coach_news(g, kWarnedTitle, kWarnedText, club, c);
  }
}

// A club hires before it judges, so one that fires its coach here stays without until the next
// pass.
void Squadre_Unico(Game& g) {
  Db& db = g.db;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    // Nearly every club has a coach it keeps and no crisis to enter or leave: only its bill is
    // zeroed, without the four calls. Each check reads the club as its routine would at its turn.
    if (hires_coach(db, club) || judges_coach(db, club) ||
        !crisis_checks_quiet(db.grid_team, club)) {
      Ingaggia_Coach(g, club);
      Licenzia_Coach(g, club);
      Togli_Crisi_Finanziarie(g, club);
      Crisi_Finanziarie(g, club);
    }
    // Comes last because Ingaggia_Coach reads this bill for its allowance. If it were zeroed
    // first, the cap of 10,000 in the example there would allow 7,500 instead of 3,000.
    db.grid_team.set(TeamCol::stip, club, 0.0);
  }
}

}  // namespace tarvolin
