/*
 * Transfer decisions here are plain arithmetic on the player's and the clubs' figures, so the same
 * state and the same offer give the same result. Releases and renewals change the player tables at
 * once and post news. Offers to sign or buy only store a verdict with an answer date and mark the
 * player as engaged, leaving his club and contract as they are. Putting a player on sale ends in
 * an offer dialog or a message. The user's coach feeds one market factor, which shifts the
 * tolerances and prices, while the limit functions bound what can be typed in.
 */
#include "market/user_transfers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/money.h"
#include "core/news.h"
#include "core/offers.h"
#include "market/computer_offers.h"
#include "market/offer_answers.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

std::string full_name(const Db& db, double player) {
  return db.surname_from_player(player) + " " + db.name_from_player(player);
}

// A club's share of its cap per player; a club without players counts as one, so an empty
// roster never divides by zero.
double cap_per_player(const Db& db, int club) {
  return db.tetto_from_team(club) / std::max(1.0, db.numgioc_from_team(club));
}

DayMonthYear answer_date(const Db& db) {
  return Data_Risposta(db.giorno_curr, db.mese_curr, db.anno_curr);
}

// The price the seller asks of the user, before it is compared with his fee.
double asking_price(const Db& db, double player, int seller, double f) {
  const double price = db.prezzo_from_player(player);
  const double ovr = db.ovr_from_player(player);
  double a = price;
  const double ideal = 39 + 2.1 * db.cat_from_team(seller);
  const double gap = ideal - ovr;
  // The gap is measured against the seller's ideal overall and counts only beyond 10 per cent. In
  // category 10 the ideal is 60: an overall of 50 is 16.7 per cent short, so the price falls by
  // that share, while 55 is only 8.3 per cent short and leaves it alone.
  if (gap > 0 && gap / ideal * 100 > 10) {
    a -= a * (gap / ideal);
  } else if (gap <= 0 && -gap / ideal * 100 > 10) {
    a += a * (-gap / ideal);
  }
  if (db.stato_from_player(player) == 2) {
    // A player on sale starts again from the plain price, so the adjustment for the gap is
    // dropped. A price of 1000 becomes 670, and a club in crisis takes a further 35 per cent off
    // that.
    a = game_round(price - price * 0.33);
    if (db.grid_team.num(TeamCol::crisi, seller) == 1) a = game_round(a - a * 0.35);
  }
  a -= game_round(a * f / 100);
  const double pot = db.potenziale_from_player(player);
  // The steps are strict and multiply together. A potential of 90 passes 69, 79 and 89, giving
  // 1.02 x 1.08 x 1.18, about 1.30; a potential of exactly 69 adds nothing. The overall's steps
  // below stack in the same way, on top of these.
  for (auto [above, factor] : {std::pair{69.0, 1.02}, {79.0, 1.08}, {89.0, 1.18}, {94.0, 1.3}})
    if (pot > above) a *= factor;
  for (auto [above, factor] :
       {std::pair{79.0, 1.2}, {85.0, 1.21}, {89.0, 1.35}, {93.0, 1.4}, {95.0, 1.45}})
    if (ovr > above) a *= factor;
  return a;
}

}  // namespace

// Having no coach counts the same as a coach with a market skill of 50, since 50 / 25 is 2.
double user_market_factor(const Db& db) {
  const double coach = db.coach_from_team(db.squadra_id);
  if (coach == kNoClub) return 2;
  return db.mercato_from_coach(coach) / 25.0;
}

// A salary of 1000 with 360 days left is 12 months, so the release costs 12 x 1000 x 0.85 = 10200.
double release_penalty(const Db& db, double player) {
  return db.stip_from_player(player) * (db.scadenza_from_player(player) / 30) * 0.85;
}

// With 7 players the release goes through and leaves 6; with 6 it stops at the message and nothing
// changes. The names for the news are read before the player's row is altered.
void Taglia(Game& g, int club, double player) {
  Db& db = g.db;
  if (db.team_from_player(player) != club) return;  // only a player of the club is released
  if (db.numgioc_from_team(club) < 7) {
    message_box(g, by_language(db,
                               "The player can't be released, because every team must have at "
                               "least 6 players!!!",
                               "Il giocatore non può essere tagliato, perchè ogni squadra deve "
                               "avere come minimo 6 giocatori in rosa!!!",
                               "El jugador no puede ser eliminado, porque cada equipo debe tener "
                               "como minimo 6 jugadores en el equipo!!!"));
    return;
  }
  message_box(g, by_language(db, "The player is released!", "Il giocatore è stato tagliato!",
                             "El jugador fue eliminado!"));
  const std::string s = db.surname_from_player(player), n = full_name(db, player);
  const double coach_id = db.coach_from_team(club);
  const std::string coach =
      coach_id == kNoClub ? std::string() : db.grid_coach.str(CoachCol::surname, row_of(coach_id));
  const std::string title[3] = {s + " is released", s + " è stato tagliato", s + " fue eliminado"};
  const std::string body[3] = {
      n + " is released by Coach " + coach + ".#Now he is a free agent.",
      n + " è stato tagliato dal Coach " + coach + ".#Ora è un free agent.",
      n + " fue eliminado por Entrenador " + coach + ".#Ahora es un free agent."};
  news_today(g, title[language_index(db)], body[language_index(db)], player, club);
  db.tm_opz_sel = 0;
  // The penalty is computed from the salary and the days left, so it must be charged before both
  // are zeroed below; afterwards it would come to nothing.
  db.grid_team.add(TeamCol::finanze, club, -release_penalty(db, player));
  PlayerTable& p = db.grid_player;
  const int id = row_of(player);
  p.set(PlayerCol::team, id, kNoClub);
  p.set(PlayerCol::scadenza, id, 0.0);
  p.set(PlayerCol::stip, id, 0.0);
  p.set(PlayerCol::prezzo, id, 0.0);
  p.add(PlayerCol::valore_reale, id, -game_round(0.05 * p.num(PlayerCol::valore_reale, id)));
  p.add(PlayerCol::ingaggio_voluto, id, -game_round(0.1 * p.num(PlayerCol::ingaggio_voluto, id)));
  // The club's player count is stored apart from the players' own club field, so it has to be
  // lowered by hand to keep the two in step.
  db.grid_team.add(TeamCol::numgioc, club, -1);
}

void Offri_Mercato(Game& g, double player, int) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  if (db.team_from_player(player) != user) return;  // only the user's own players go on sale
  const int id = row_of(player);
  const double f = user_market_factor(db);
  // The sale status is set before any club is asked and stays set when none bids or when a dialog
  // is already open.
  db.grid_player.set(PlayerCol::stato, id, 2.0);
  const double ovr = db.ovr_from_player(id);
  for (int c = 0; c < count_of(db.tot_team); ++c) {
    if (c == user || !(db.numgioc_from_team(c) < 11)) continue;
    const double cat = db.cat_from_team(c);
    // The bar for a bid rises with the club's category: in category 10 the player needs an overall
    // of at least 57.5, stamina above 65 and more than 210 days of contract, and must be free of
    // injury. The salary ceiling there is the club's cap divided by 2.4, as floor(10 / 6) adds 1
    // to the 1.4.
    const double ideal = 35.5 + cat * 2.2;
    const double max_salary = db.tetto_from_team(c) / (1.4 + std::floor(cat / 6));
    const bool interested = ovr >= ideal && db.resistenza_from_player(id) > cat * 5 + 15 &&
                            db.scadenza_from_player(id) > 210 &&
                            db.inj_from_player(id) == kAvailable;
    if (!interested || !(db.stip_from_player(id) <= max_salary) ||
        !(db.prezzo_from_player(id) <= db.budget_from_team(c) / 1.5))
      continue;
    if (offer_dialog_up(g)) return;  // one bid at a time, and no message over it
    // The bid is a percentage of the price equal to how far the player exceeds the ideal. With an
    // ideal of 57.5, an overall of 92 gives 60 per cent; an overall of 69 gives only 20, which is
    // replaced by 40 plus the user's factor, so 42 with a factor of 2.
    double share = (ovr - ideal) / ideal * 100;
    if (share > 85) share = 85;
    if (share < 40) share = 40 + f;
    const double fee = game_round(db.prezzo_from_player(id) * share / 100);
    static constexpr const char* kPieces[3][6] = {
        {" have offered ", " Denarius for buying ", ".#This player is actually valued ",
         " Denarius on the market, and he has an Overall ", ".#He gets a salary of ",
         " Denarius monthly."},
        {" ha offerto ", " Denarius per comprare ", ".#Questo giocatore è attualmente valutato ",
         " Denarius sul mercato, e ha un Overall di ", ".#Percepisce uno stipendio pari a ",
         " Denarius mensili."},
        {" ofrece ", " Denarius para fichar a ", ".#Este jugador es actualmente estimado ",
         " Denarius en el mercado, y tiene un Overall de ", ".#Cobra ", " Denarius al mes."}};
    open_offer_dialog(g, {offer_text(db, c, id, fee, kPieces), static_cast<double>(id),
                          static_cast<double>(c), max_salary, fee});
    return;
  }
  if (offer_dialog_up(g)) return;
  message_box(g, by_language(db, "No team has offered, or you have rejected all the offers.",
                             "Nessuna squadra ha offerto, oppure hai rifiutato tutte le offerte.",
                             "Ningun equipo quiere ficharle, o tu has declinado todas las "
                             "ofertas."));
}

// With a wanted salary of 1000 and a factor of 2 the tolerance is 130, so 870 is enough, provided
// he doesn't already earn more. A rejection only posts news: contract and wanted salary stay as
// they were.
void Rinnova(Game& g, double salary, double player, double years) {
  Db& db = g.db;
  PlayerTable& p = db.grid_player;
  const int id = row_of(player);
  const double f = user_market_factor(db);
  const double w = p.num(PlayerCol::ingaggio_voluto, id);
  const double tolerance = game_round(w * (11 + f) / 100);
  const double club = db.team_from_player(id);
  const std::string s = db.surname_from_player(id);
  const int l = language_index(db);
  if (salary < w - tolerance || salary < db.stip_from_player(id)) {
    const std::string title[3] = {s + " has rejected the new contract that you have offered him",
                                  s + " rifiuta il rinnovo offerto",
                                  s + " declina la renovaciòn del contrato"};
    const std::string body[3] = {s + " has rejected the new contract that you have offered him.",
                                 s + " ha rifiutato il rinnovo di contratto che gli hai offerto.",
                                 s + " declinò la renovacion del contrato ofrecida."};
    news_today(g, title[l], body[l], id, club);
    return;
  }
  // The new years are added to the days still left: 100 days plus 2 years makes 830.
  p.add(PlayerCol::scadenza, id, years * 365);
  p.set(PlayerCol::stip, id, salary);
  // The next demand grows from what he wanted before, not from the salary agreed: 1000 becomes
  // 1090 even if he signed for 870.
  p.set(PlayerCol::ingaggio_voluto, id, game_round(w * 1.09));
  const std::string n = full_name(db, id), c = db.name_from_team(db.squadra_id);
  const std::string y = number_text(years);
  const std::string title[3] = {s + " has accepted the new contract",
                                s + " rinnova contratto con la squadra",
                                s + " renueva el contrato con el equipo"};
  const std::string body[3] = {
      n + " has prolonged his contract with " + c + " for more " + y + " years.",
      n + " ha prolungato il suo contratto con " + c + " per ulteriori " + y + " anni.",
      n + " renueva su contrato con " + c + " para los siguientes " + y + " anos."};
  news_today(g, title[l], body[l], id, club);
}

// The tolerance is tighter than for a renewal: wanting 1000 with a factor of 2, he accepts from
// 960. The verdict is stored as 0 or 1, and a refusal is stored with zero years. He is marked as
// engaged either way.
void Ingaggia(Game& g, double salary, double player, double seller, double years) {
  Db& db = g.db;
  const double f = user_market_factor(db);
  const double w = db.grid_player.num(PlayerCol::ingaggio_voluto, row_of(player));
  const double tolerance = game_round(w * (2 + f) / 100);
  const DayMonthYear due = answer_date(db);
  if (salary < w - tolerance) {
    Crea_Ingaggio(g, due.giorno, due.mese, due.anno, player, seller, salary, 0, 0, 0);
  } else {
    Crea_Ingaggio(g, due.giorno, due.mese, due.anno, player, seller, salary, 0, 1, years);
  }
  db.grid_player.set(PlayerCol::impegnato, row_of(player), 1.0);
}

void Compra(Game& g, double fee, double player, double seller) {
  Db& db = g.db;
  const double f = user_market_factor(db);
  if (db.numgioc_from_team(seller) <= 5) {
    const std::string c = db.name_from_team(seller);
    const std::string text[3] = {
        "You can't buy from this team, because " + c + " will remain with less of 5 players",
        "Non puoi comprare da questa squadra, perché " + c + " rimarrebbe con meno di 5 giocatori",
        "No puedes fichar de esto equipo, porque " + c + " se quedaria con menos de 5 jugadores"};
    message_box(g, text[language_index(db)]);
    return;
  }
  const double a = asking_price(db, player, row_of(seller), f);
  const DayMonthYear due = answer_date(db);
  // The asking price is what decides for a player on sale. In status 1 the fee must reach 9.15
  // times it, so an asking price of 1000 needs 9150. A fee exactly equal to the bar is accepted.
  const bool refused = fee < a || (db.stato_from_player(player) == 1 && fee < a * 9.15);
  Crea_Acquisto(g, due.giorno, due.mese, due.anno, player, seller, fee, refused ? 0 : 1);
  db.grid_player.set(PlayerCol::impegnato, row_of(player), 1.0);
}

// The room under the cap never counts for less than a third of the cap per player, so a club at or
// over its cap can still offer something. With a cap of 1000, 10 players and a payroll of 990, the
// room of 10 is replaced by 33.3, and the result is 32.3.
double signing_limit(const Db& db) {
  const int user = row_of(db.squadra_id);
  double limit = game_round(db.tetto_from_team(user) - db.stip_from_team(user));
  const double share = game_round(cap_per_player(db, user)) / 3;
  if (limit <= share) limit = share;
  return limit - 1;
}

// Two floors apply in turn: half the cap per player when there is no room left, then his current
// salary plus a share of the cap per player. With a cap and a payroll of 1000, 10 players and a
// salary of 80, the first gives 50 and the second raises it to about 103.5, so the limit is about
// 102.5.
double renewal_limit(const Db& db, double player) {
  const int user = row_of(db.squadra_id);
  double limit = std::floor(db.tetto_from_team(user) - db.stip_from_team(user));
  if (limit <= 0) limit = std::floor(cap_per_player(db, user) / 2);
  const double minimum = db.stip_from_player(player) + cap_per_player(db, user) / 4.25;
  if (limit < minimum) limit = minimum;
  return limit - 1;
}

double purchase_limit(const Db& db) { return game_round(db.budget_from_team(db.squadra_id)); }

}  // namespace tarvolin
