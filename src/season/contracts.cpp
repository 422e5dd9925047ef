/*
 * Settles what happens to a player as his contract and his loan run out. Contratti_In_Scadenza
 * warns on fixed days before the end, contract_end frees him or moves him to the club of his
 * pre-contract, and Scadenza_Prestiti counts a loan down and sends him home. They share the
 * player's row and the clubs' numgioc counts, which have to change together with the team column.
 * The news is written after the rows change, so what it needs from before is saved first.
 */
#include "season/contracts.h"

#include <string>

#include "core/favourites.h"
#include "core/news.h"
#include "platform/rounding.h"
#include "season/wages.h"

namespace tarvolin {
namespace {

// A notice: the tail of its title after the player's names, and its body after his surname.
struct Notice {
  // Matched exactly with the player's remaining days, so a contract counted down day by day meets
  // each notice once.
  double days;
  const char* title[3];  // English, Italian, Spanish
  const char* body[3];
  // A favourite's notice repeats its title, but in Spanish with its own tail, and its Italian
  // and Spanish bodies may say more.
  const char* favourite_title_es;
  // A null entry means the favourite's title tail is used again as the body. The 364 and 7 day
  // notices have only nulls because favourites at other clubs are told at 180 and 30 days only.
  const char* favourite_body[3];
};

// The days used here must also pass is_notice_day, which Contratti_In_Scadenza asks before it
// searches this table.
constexpr Notice kNotices[] = {
    {364,
     {"'s contract will end next year", " scadrà tra 1 anno", " su contrato se caba en 12 meses"},
     {" is in his last year.#His contract will end next year",
      " è all'ultimo anno di contratto.#Il suo contratto scadrà l'anno prossimo",
      " esta en su ultimo año.#Su contrato se acaba el año que viene"},
     nullptr,
     {nullptr, nullptr, nullptr}},
    {180,
     {"'s contract will end in 6 months", " scadrà tra 6 mesi", " se acaba en 6 meses"},
     {"'s contract will end in 6 months.#If he is a player that you wanna hold in your team in "
      "the next months renew his contract",
      ": il suo contratto scadrà tra 6 mesi.#Se è un giocatore che vuoi tenere in squadra nei "
      "prossimi mesi, rinnova il suo contratto",
      ": su contrato se acaba en 6 meses.#Si es un jugador que quieres mantener en tu equipo en "
      "los proximos meses, renueva su contrato"},
     " acabarà en 6 meses",
     {nullptr, nullptr, nullptr}},
    {30,
     {"'s contract will end next month", " scadrà tra 1 mese", " expirarà entre un mese"},
     {"'s contract will end next month.#If he is a player that you wanna hold in your team in "
      "the next months renew his contract",
      ": il suo contratto scadrà tra 1 mese.#Se è un giocatore che vuoi tenere in squadra nei "
      "prossimi mesi, rinnova il suo contratto",
      ": su contrato se acaba en 1 mes.#Si es un jugador que quieres mantener en tu equipo en "
      "los proximos meses, renueva su contrato"},
     " acabarà en 1 mes",
     {nullptr, " scadrà tra un mese circa", " acabarà màs o menos en 1 mes"}},
    {7,
     {"'s contract will end next week", " scadrà tra una settimana", " se acaba la proxima semana"},
     {"'s contract will end next week.#The fans are saying that probably the player will be free "
      "agents",
      ": il suo contratto scadrà tra una settimana.#I tifosi dicono che probabilmente resterà "
      "svincolato",
      ": su contrato se acaba la proxima semana.#Los aficionados dicen que probablemente quedara "
      "libre"},
     nullptr,
     {nullptr, nullptr, nullptr}},
};

// {0} surname, {1} surname and first name, {2} the user's club.
constexpr NewsText kCancelled = {
    {"Canceled {0} sign!", "Saltato l'inserimento in squadra del nuovo arrivo {0}!",
     "Cancelado el reclutamiento en equipo del nuevo jugador {0}!"},
    {"It is not possible to do {1}'s sign, because the over-pass of salary cap for {2}.#President "
     "asks to not exceed and to avoid to full team with poor players.",
     "Non è possibile tesserare {1}, perché {2} supererebbe il tetto salariale.#Il presidente "
     "chiede di non sforarlo e di non riempire la squadra di giocatori scarsi.",
     "No es posible fichar a {1}, porque {2} superaria el tope salarial.#El presidente pide no "
     "superarlo y no llenar el equipo de jugadores flojos."}};

// {0} surname.
constexpr NewsText kContractEnded = {
    {"{0}'s contract ended", "Il contratto di {0} è scaduto", "Terminò el contrato de {0}"},
    {"{0}'s contract ended. Now he is free agent.",
     "Il contratto di {0} è scaduto. Ora è svincolato.",
     "Terminò el contrato de {0}. Ahora es agente libre."}};

// {0} surname, {1} the user's club, {2} monthly salary, {3} whole years.
constexpr NewsText kJoined = {
    {"{0} now is part of {1}", "{0} fa ora parte di {1}", "{0} ahora esta en {1}"},
    {"{0}'s contract was ended, and, like previous agreements, he joined with your team, with a "
     "monthly salary of {2} Denarius for {3} years.",
     "{0}: il suo contratto è scaduto e, come da accordi, si è unito alla tua squadra con uno "
     "stipendio mensile di {2} Denarius per {3} anni.",
     "{0}: su contrato se acabò y, como estaba acordado, se unio a tu equipo con un salario "
     "mensual de {2} Denarius por {3} años."}};

// {0} surname, {1} the user's club.
constexpr NewsText kLoanEndedWithContract = {
    {"{0}'s loan ended cause end of his contract.",
     "Termina il prestito di {0} per la scadenza del contratto.",
     "Terminado el prestamo de {0} porque su contrato caducò."},
    {"{0}'s contract with his team was ended, so also his loan with {1} will end",
     "Il contratto di {0} con la sua squadra è scaduto, quindi finisce anche il suo prestito "
     "presso {1}",
     "El contrato de {0} con su equipo se acabò, asi que tambien termina su prestamo con {1}"}};

// {0} surname, {1} the club that owns him.
constexpr NewsText kLoanEnded = {
    {"Loan {0} ended", "Il prestito di {0} è finito", "El prestamo de {0} se acabò"},
    {"Loan {0} ended. Now he came back in {1}.",
     "Il prestito di {0} è finito. Ora è tornato a {1}.",
     "El prestamo de {0} se acabò. Ahora ha vuelto a {1}."}};
// Filed when the user's club is the owner; kLoanEnded is for a player leaving the user's club.
constexpr NewsText kBackFromLoan = {
    {"{0} comes back to {1}, ended his loan", "{0} torna a {1}, finito il suo prestito",
     "{0} regresa en {1}, se acabò su prestamo"},
    {"{0}'s loan ended, so he came back training with his team.",
     "Il prestito di {0} è finito, così è tornato ad allenarsi con la sua squadra.",
     "El prestamo de {0} se acabò, asi que ha vuelto a entrenar con su equipo."}};

// "<surname> <first name>" and a tail, opened in Italian and Spanish by "the contract of".
std::string contract_of(int l, const std::string& names, const char* tail) {
  static constexpr const char* kOpening[3] = {"", "Il contratto di ", "El contrato de "};
  return kOpening[l] + names + tail;
}

// The ordinary notice links to the user's club, a favourite's to the club he plays for. For a
// favourite in Italian at 30 days the title ends in "scadrà tra 1 mese" and the body in "scadrà
// tra un mese circa"; at 180 days the body entry is null and repeats the title's tail.
void notice(Game& g, int id, const Notice& n, bool favourite) {
  const Db& db = g.db;
  const int l = language_index(db);
  const std::string s = db.surname_from_player(id);
  const std::string names = s + " " + db.name_from_player(id);
  const double club = db.team_from_player(id);
  if (!favourite) {
    news_today(g, contract_of(l, names, n.title[l]), s + n.body[l], id, db.squadra_id);
    return;
  }
  // Index 2 is Spanish, the one language in which a favourite's title may have a tail of its own.
  const char* title_tail = l == 2 && n.favourite_title_es ? n.favourite_title_es : n.title[l];
  const char* body_tail = n.favourite_body[l] ? n.favourite_body[l] : title_tail;
  news_today(g, contract_of(l, names, title_tail), contract_of(l, names, body_tail), id, club);
}

// Leaves the futuro columns alone: contract_end calls it only when futuro already holds kNoClub.
// The club's numgioc is the caller's business.
void become_free_agent(PlayerTable& p, int id) {
  p.set(PlayerCol::team, id, static_cast<double>(kNoClub));
  p.set(PlayerCol::scadenza, id, 0.0);
  p.set(PlayerCol::prezzo, id, 0.0);
  p.set(PlayerCol::stip, id, 0.0);
  p.set(PlayerCol::stato, id, 0.0);
  p.set(PlayerCol::pres, id, static_cast<double>(kNoClub));
  p.set(PlayerCol::dur_pre, id, 0.0);
}

// Wipes the agreed salary and length as well, so it must come after they have been copied. The
// team, the current salary and the current contract are not touched.
void clear_loan_and_pre_contract(PlayerTable& p, int id) {
  p.set(PlayerCol::stato, id, 0.0);
  p.set(PlayerCol::pres, id, static_cast<double>(kNoClub));
  p.set(PlayerCol::dur_pre, id, 0.0);
  p.set(PlayerCol::futuro, id, static_cast<double>(kNoClub));
  p.set(PlayerCol::futurst, id, 0.0);
  p.set(PlayerCol::futursc, id, 0.0);
}

// He joins the club of his pre-contract on its terms.
void join_pre_contract_club(Db& db, int id, double club) {
  // Counts him in at the new club only; contract_end has already taken him off the old one.
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::team, id, club);
  db.grid_team.add(TeamCol::numgioc, row_of(club), 1);
  // The agreed terms are copied before the clearing call below sets futurst and futursc to 0.
  p.set(PlayerCol::stip, id, p.num(PlayerCol::futurst, id));
  p.set(PlayerCol::scadenza, id, p.num(PlayerCol::futursc, id));
  clear_loan_and_pre_contract(p, id);
}

// A pre-contract with the user's club that his wage bill or squad cannot take.
void cancel_pre_contract(Game& g, int id) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::impegnato, id, 0.0);
  p.set(PlayerCol::team, id, static_cast<double>(kNoClub));
  clear_loan_and_pre_contract(p, id);
  const int user = row_of(db.squadra_id);
  // A failed signing costs one point of the board's confidence, but only above 1: 2 becomes 1 and
  // 1.5 becomes 0.5, while 1 stays as it is.
  if (db.fiducia_from_team(user) > 1) db.grid_team.add(TeamCol::fiducia, user, -1);
  const std::string s = db.surname_from_player(id);
  news_today(g, kCancelled, {s, s + " " + db.name_from_player(id), db.name_from_team(user)}, id,
             kLinkFreeAgents);
}

void contract_ended_news(Game& g, int id) {
  news_today(g, kContractEnded, {g.db.surname_from_player(id)}, id, kLinkFreeAgents);
}

// Reads salary and length from the current columns, so it has to run after join_pre_contract_club.
// A contract of 1,095 days is announced as 3 years.
void joined_news(Game& g, int id) {
  const Db& db = g.db;
  news_today(g, kJoined,
             {db.surname_from_player(id), db.name_from_team(db.squadra_id),
              number_text(db.stip_from_player(id)),
              std::to_string(to_int(db.scadenza_from_player(id) / 365))},
             id, db.squadra_id);
}

void loan_ended_with_contract_news(Game& g, int id) {
  const Db& db = g.db;
  news_today(g, kLoanEndedWithContract,
             {db.surname_from_player(id), db.name_from_team(db.squadra_id)}, id,
             db.team_from_player(id));
}

}  // namespace

// The player must still have a club, since its row is used at once. The parameter was decides only
// whether the end of the contract is news for the user; the settlement itself goes by the team and
// futuro columns.
void contract_end(Game& g, int id, double was) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  const double club = db.team_from_player(id), user = db.squadra_id;
  // Taken off the roster before the squad test below. In a squad of 15, a player whose own
  // pre-contract is with the user's club is not counted against himself: 14 remain and he can
  // join.
  db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
  // Saved now because the settlement resets pres to kNoClub, after which the loan could not be
  // seen.
  const bool loan_ends_too = club == user && db.pres_from_player(id) != kNoClub;
  const double future = db.futuro_from_player(id);
  if (future == kNoClub) {
    become_free_agent(p, id);
  } else if (future == user) {
    const double bill = club_wage_sum(db, user);
    // Both limits are strict. With a cap of 100,000 a bill of 149,999 passes and 150,000 does not;
    // a squad of 14 has room and one of 15 has none. The limits bind the user's club alone:
    // another club takes its player without a test.
    if (bill < 1.5 * db.tetto_from_team(user) && db.numgioc_from_team(user) < 15) {
      join_pre_contract_club(db, id, user);
    } else {
      cancel_pre_contract(g, id);
    }
  } else {
    join_pre_contract_club(db, id, future);
  }
  // Read again after the settlement, because the news depends on where he ended up. More than one
  // item can follow: a player on loan at the user's club who also signed for it gets both the
  // joining news and the end of the loan.
  const double now = db.team_from_player(id);
  if (now == kNoClub && (was == user || is_favourite(db, id))) contract_ended_news(g, id);
  if (now == user) joined_news(g, id);
  if (loan_ends_too) loan_ended_with_contract_news(g, id);
}

void Scadenza_Prestiti(Game& g, int id) {
  Db& db = g.db;
  const double club = db.team_from_player(id), owner = db.pres_from_player(id);
  // Both clubs are needed: a player without a club, or one whom no other club owns, has no loan to
  // count.
  if (club == kNoClub || owner == kNoClub) return;
  const double days = db.grid_player.num(PlayerCol::dur_pre, id);
  // The loan ends on the call that finds 1 day or less. From 3, one call leaves 2, the next leaves
  // 1, and the third sends him back.
  if (days > 1) {
    db.grid_player.set(PlayerCol::dur_pre, id, days - 1);
    return;
  }
  // The two counts and the team column change together; changing one alone would leave numgioc out
  // of step with the squads. The contract and salary columns are not touched.
  db.grid_team.add(TeamCol::numgioc, row_of(owner), 1);
  db.grid_team.add(TeamCol::numgioc, row_of(club), -1);
  db.grid_player.set(PlayerCol::team, id, owner);
  db.grid_player.set(PlayerCol::pres, id, static_cast<double>(kNoClub));
  db.grid_player.set(PlayerCol::dur_pre, id, 0.0);
  const std::string s = db.surname_from_player(id);
  if (club == db.squadra_id) news_today(g, kLoanEnded, {s, db.name_from_team(owner)}, id, owner);
  if (owner == db.squadra_id)
    news_today(g, kBackFromLoan, {s, db.name_from_team(owner)}, id, owner);
}

void Contratti_In_Scadenza(Game& g, int id) {
  const Db& db = g.db;
  const double club = db.team_from_player(id), days = db.scadenza_from_player(id);
  if (club == kNoClub || !is_notice_day(days)) return;
  // The user's own players get the ordinary notice at all four dates, even when they are
  // favourites; the favourite's wording is for players of other clubs.
  const bool users = club == db.squadra_id;
  for (const Notice& n : kNotices) {
    if (days != n.days) continue;
    if (users) {
      notice(g, id, n, false);
    } else if ((days == 180 || days == 30) && is_favourite(db, id)) {
      notice(g, id, n, true);
    }
    return;
  }
}

void contract_step(Game& g, int id) {
  // An id outside reads 0 in every column.
  PlayerTable& p = g.db.grid_player;
  // Hands the other contract_step the values as they stand, plus a callback that writes the
  // remaining days back into this player's row.
  contract_step(g, id, p.num(PlayerCol::team, id), p.num(PlayerCol::scadenza, id),
                p.num(PlayerCol::pres, id),
                [&p, id](double days) { p.set(PlayerCol::scadenza, id, days); });
}

// Players are settled in ascending rows, each one finished before the next, so earlier rows take
// the user's free places first. With 14 in the squad and two pre-contracts from other clubs due
// together, the first joins as the fifteenth if the wage bill allows, and the second is cancelled
// and costs confidence.
void Scadenza_Contratti(Game& g) {
  for (int id = 0; id < count_of(g.db.tot_player); ++id) contract_step(g, id);
}

}  // namespace tarvolin
