/*
 * Carries the user's coach from one club to another, or to the end of his career. A dismissal and
 * the June offers both end in a NewTeamOffer handed to the screens, where opt0 is 1 for a
 * dismissal and 0 for June. The answer comes back through take_offer, which leads to
 * Nuova_Assegnazione_Squadra, or through close_offer. Between the June announcement and the June
 * choice the offers live in db.PROPOSTA, db.opz1 and db.opz2, so Proposta_Coach has to run before
 * Proposta_Coach2.
 */
#include "season/coach_career.h"

#include <array>

#include "core/experience.h"
#include "core/news.h"

namespace tarvolin {
namespace {

// Without screens there is no standing offer, so callers have to treat null as the normal answer.
const NewTeamOffer* standing_offer(const Game& g) {
  return g.screens ? g.screens->new_team_offer(g) : nullptr;
}

// Club numbers arrive as doubles, so the row is compared with the original value: 3.5 can equal no
// int row and is refused, as are negative numbers and those from tot_team up. Club 0 passes.
bool is_club(const Db& db, double club) {
  const int row = row_of(club);
  return row >= 0 && row == club && row < count_of(db.tot_team);
}

// "Club(League)"; nothing for an offer that is no club.
std::string offer_label(const Db& db, double club) {
  if (!is_club(db, club)) return {};
  return db.name_from_team(club) + "(" +
         db.grid_champ.str(ChampCol::name, row_of(db.champ_from_team(club))) + ")";
}

void open_offer(Game& g, const NewTeamOffer& offer) {
  if (g.screens) g.screens->open_new_team_offer(g, offer);
}

// The words in braces in these texts are keys that fill_text replaces; a key has to be spelled the
// same in the three languages and in the call that fills it.
constexpr Text3 kDismissal = {
    "CEO fired you... #Now another team will offer to you a new duty as coach.#If you will "
    "refuse, you will be over, dear coach!",
    "Sei stato licenziato dalla Dirigenza... #Ti sarà ora offerta una nuova proposta di allenare "
    "un'altra squadra.#Se rifiuterai terminerà così la tua ingloriosa carriera di Coach!",
    "El ejecutivo te ha despedido... #Ahora tendràas una nueva oferta para trabajar de "
    "entrenador en otro equipo.#Si declinas, tu carrera como Coach terminarà ahora mismo!"};

constexpr Text3 kDismissalOffer = {
    "You can choose to coach this team (if you will reject you will game over!):##{offer}",
    "Scegli se vuoi allenare una nuova squadra (se rifiuterai resterai senza panchina...game "
    "over!):##{offer}",
    "Elige si qiueres entrenar ahora este equipo (si declinas el juego se va a "
    "acabar!!):##{offer}"};

constexpr Text3 kJuneAnnouncement = {
    "These teams offered you a contract as Head Coach! You will have to decide on 29th "
    "June...Think about them!##{offer1}##{offer2}",
    "Queste squadre ti hanno proposto di diventare loro Coach...Avrai una settimana di tempo per "
    "pensarci...e il 29 Giugno potrai decidere!#{offer1}#{offer2}",
    "Estos equipos te quieren como Entrenador! Vas a tener una semana para pensartelo....y el 29 "
    "de Junio podras decidir!#{offer1}#{offer2}"};

constexpr Text3 kJuneChoice = {
    "These teams offered you a contract as Head Coach! Click on the name of team that you would "
    "train! (if you want to hold your current team, click on X):##[OP.1] {offer1}#[OP.2] "
    "{offer2}",
    "Queste squadre ti hanno proposto di diventare loro Coach...Clicca sul nome della squadra che "
    "vuoi allenare! (se vuoi restare nella tua, clicca su X):#[OP.1] {offer1}#[OP.2] {offer2}",
    "Estos equipos te quieren como Entrenador! Dale al equipo que quieras entrenar! (si quiete "
    "entrenar a tu equipo actual, dale a la X!):#[OP.1] {offer1}#[OP.2] {offer2}"};

constexpr Text3 kGameOver = {
    "CEO fired you and you didn't accept any offers... GAME OVER.",
    "Sei stato licenziato dalla Dirigenza e non hai accettato altre offerte... GAME OVER.",
    "El Ejecutivo  te despedìiò y tu no aceptaste otras ofertas... GAME OVER."};

constexpr Text3 kWelcome = {
    "The President {pres} of {club} is happy to welcome the new coach, {first} {last}.",
    "Il Presidente {pres} di {club} è contento di dare il benvenuto al nuovo allenatore, {first} "
    "{last}.",
    "El Presidente {pres} de {club} se alegra de dar el bienvenido al nuevo entrenador, {first} "
    "{last}."};

constexpr Text3 kNewCoachTitle = {"He is called {first} {last}, new coach of {club}",
                                  "Si chiama {first} {last} il nuovo allenatore di {club}",
                                  "Se llama {first} {last} el nuevo entrenador de {club}"};

constexpr Text3 kNewCoachText = {
    "{first} {last}, the new coach of {club}, promises good results for team, and hopes to reach "
    "goals fixed by President.",
    "{first} {last}, il nuovo allenatore di {club}, promette buoni risultati per la squadra, e "
    "spera di raggiungere gli obiettivi fissati dal Presidente.",
    "{first} {last}, el nuevo entrenador de {club}, promete buenos resultados para el equipo, y "
    "espera alcanzar los objetivos fijados por el Presidente."};

}  // namespace

std::string dismissal_message(const Db& db) { return std::string(by_language(db, kDismissal)); }

void Scelta_Nuova_Squadra(Game& g) {
  Db& db = g.db;
  // A coach who has lost his job is no longer wanted by the clubs of the June offers.
  db.PROPOSTA = 0;
  int found = -1;
  double lowest = 11;
  // Starts at 1, so club 0 is never offered. Because the test is "at most", the later row wins a
  // tie: confidences 4, 2 and 2 in rows 1, 2 and 3 select row 3.
  for (int club = 1; club < count_of(db.tot_team); ++club) {
    if (club == db.squadra_id) continue;
    if (db.fiducia_from_team(club) <= lowest) {
      lowest = db.fiducia_from_team(club);
      found = club;
    }
  }
  const NewTeamOffer* up = standing_offer(g);
  // Only a standing dismissal offer stops a new one; a June choice has opt0 at 0 and goes on to be
  // replaced.
  if (found < 0 || (up && up->opt0 == 1)) return;
  NewTeamOffer offer;
  // The 1 marks a dismissal: take_offer then accepts the left option only, and close_offer ends
  // the career.
  offer.opt0 = 1;
  offer.opt1 = "OK";
  offer.opt01 = found;
  offer.question_text =
      fill_text(by_language(db, kDismissalOffer), {{"offer", offer_label(db, found)}});
  open_offer(g, offer);
}

// An invalid club is refused before anything is written. The coach keeps his row in the coach
// table, id_allenatore, throughout; what changes is which club points to him and which club he
// points to, and the two must stay in step.
void Nuova_Assegnazione_Squadra(Game& g, double club) {
  Db& db = g.db;
  if (!is_club(db, club)) return;
  const int n = row_of(club);
  // Taken before squadra_id changes below, or the club he leaves could no longer be found.
  const int old = row_of(db.squadra_id);
  TeamTable& t = db.grid_team;
  CoachTable& c = db.grid_coach;
  t.set(TeamCol::coach, old, static_cast<double>(kNoClub));
  t.set(TeamCol::fiducia, old, 5.0);
  db.squadra_id = n;
  // The new club's present coach has to be read before the user's is written over him; he is then
  // released with no club and no pay.
  const double previous = db.coach_from_team(n);
  if (previous != kNoClub) {
    c.set(CoachCol::team, row_of(previous), static_cast<double>(kNoClub));
    c.set(CoachCol::stip, row_of(previous), 0.0);
  }
  db.tot_ore = 15;
  const int k = row_of(db.id_allenatore);
  c.set(CoachCol::team, k, static_cast<double>(n));
  t.set(TeamCol::fiducia, n, 5.0);
  // He is paid what he wants: the wanted wage becomes his salary with no bargaining.
  c.set(CoachCol::stip, k, c.num(CoachCol::ingaggio_voluto, k));
  t.set(TeamCol::coach, n, static_cast<double>(k));
  Aumenta_Esperienza(g, k, 4);
  const std::string name = db.name_from_team(n);
  message_box(g, fill_text(by_language(db, kWelcome), {{"pres", db.pres_from_team(n)},
                                                       {"club", name},
                                                       {"first", db.coachname},
                                                       {"last", db.coachsurname}}));
  db.selected[1] = n;
  // The list's array lives as long as words does, so the title and the text can both be filled
  // from it.
  const std::initializer_list<TextValue> words = {
      {"club", name}, {"first", db.coachname}, {"last", db.coachsurname}};
  news_today(g, fill_text(by_language(db, kNewCoachTitle), words),
             fill_text(by_language(db, kNewCoachText), words), coach_link(k), n);
}

void Proposta_Coach(Game& g) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  // Written as a negated test so that a confidence that is not a number also ends here.
  if (!(db.fiducia_from_team(user) >= 7)) return;
  const double level = db.livello_from_champ(db.champ_from_team(user));
  // The three eligible clubs of lowest confidence, lowest first; among equals the later row.
  struct Slot {
    int club = -1;
    double confidence = 11;
  };
  std::array<Slot, 3> slots;
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    const double f = db.fiducia_from_team(club);
    // Eligible clubs have a confidence of 3 or less and a championship level no higher than the
    // user's. Club 0 can take part here, unlike after a dismissal.
    if (club == user || !(f <= 3) || db.livello_from_champ(db.champ_from_team(club)) > level)
      continue;
    // Insertion into a sorted list of three. With confidence 3 in row 2, 1 in row 5 and 3 in row
    // 7, row 5 moves ahead of row 2, then row 7 goes in before row 2, whose equal value does not
    // stop it. The order is 5, 7, 2, and the offers are 5 and 7.
    for (size_t k = 0; k < slots.size(); ++k) {
      if (f > slots[k].confidence) continue;
      // Shifts from the back, so that no slot is overwritten before it has been copied.
      for (size_t j = slots.size() - 1; j > k; --j) slots[j] = slots[j - 1];
      slots[k] = {club, f};
      break;
    }
  }
  // The slots fill from the front, so an empty last one means fewer than three eligible clubs. Two
  // are offered but three are required: with just two, nothing is announced.
  if (slots[2].club < 0) return;
  db.PROPOSTA = 1;
  db.opz1 = slots[0].club;
  db.opz2 = slots[1].club;
  message_box(
      g, fill_text(by_language(db, kJuneAnnouncement),
                   {{"offer1", offer_label(db, db.opz1)}, {"offer2", offer_label(db, db.opz2)}}));
}

void Proposta_Coach2(Game& g) {
  Db& db = g.db;
  if (db.PROPOSTA != 1 || standing_offer(g)) return;
  NewTeamOffer offer;
  // The 0 marks a June choice, which can be closed without losing the present club.
  offer.opt0 = 0;
  // An offer that names no club (a save that lost it) is left out.
  if (is_club(db, db.opz1)) {
    offer.opt1 = "OP.1";
    offer.opt01 = db.opz1;
  }
  if (is_club(db, db.opz2)) {
    offer.opt2 = "OP.2";
    offer.opt02 = db.opz2;
  }
  offer.question_text =
      fill_text(by_language(db, kJuneChoice),
                {{"offer1", offer_label(db, db.opz1)}, {"offer2", offer_label(db, db.opz2)}});
  open_offer(g, offer);
}

// Option right leaves club at kNoOffer. The middle option counts only in a June choice that also
// has a left one, so a dismissal offer can give no second club. The result is false when no club
// was taken.
bool take_offer(Game& g, const NewTeamOffer& offer, OfferOption option) {
  const bool left = offer.opt01 != NewTeamOffer::kNoOffer;
  const bool middle = offer.opt02 != NewTeamOffer::kNoOffer;
  double club = NewTeamOffer::kNoOffer;
  if (option == OfferOption::left && left) club = offer.opt01;
  if (option == OfferOption::middle && left && middle && offer.opt0 == 0) club = offer.opt02;
  if (!is_club(g.db, club)) return false;
  Nuova_Assegnazione_Squadra(g, club);
  return true;
}

void close_offer(Game& g, const NewTeamOffer& offer) {
  if (offer.opt0 != 1) return;  // the June choice refused: the user stays where he is
  // The career is over. The notice waits for the user; then the program starts again, so the
  // main menu finds every state as at program start, none of the ended career's. The save
  // file is not touched.
  show_system_message(g, by_language(g.db, kGameOver));
  if (g.screens) g.screens->restart_program(g);
}

bool offer_job_if_out_of_work(Game& g) {
  const Db& db = g.db;
  const int k = row_of(db.id_allenatore);
  // The range check comes before the club lookup, so an id without a coach row is never looked up.
  // A coach who has a club needs no offer.
  if (k < 0 || k >= count_of(db.tot_coach) || db.team_from_coach(k) != kNoClub) return false;
  Scelta_Nuova_Squadra(g);
  // Asked again after the attempt, because Scelta_Nuova_Squadra may find no club or there may be
  // no screens; the answer is then false.
  const NewTeamOffer* up = standing_offer(g);
  return up && up->opt0 == 1;
}

}  // namespace tarvolin
