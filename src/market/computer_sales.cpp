/*
 * Releases, marks and trades the players of computer clubs, writing straight to the player and
 * team tables. Taglia_Avv and Offri_Mercato_Avv both take their player from weakest_affordable,
 * and the two trades share move for the change of club, counts and budgets. The marks set by
 * In_Vendita_Avv steer later deals: state 1 keeps a player out of purchases, and state 2 lets his
 * club take less than his price. In each routine the tests come before the first write, and news
 * comes last, only for a player among the favourites.
 */
#include "market/computer_sales.h"

#include <algorithm>
#include <string>

#include "core/news.h"
#include "market/market_rules.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Takes the texts in all three languages and files only the current one. The callers test
// in_favourites first, so the texts are not built for other players.
void favourite_news(Game& g, double player, double club, const std::string (&title)[3],
                    const std::string (&body)[3]) {
  const int l = language_index(g.db);
  news_today(g, title[l], body[l], player, club);
}

// The fee share of a sale between computer clubs: a rounded draw 0..5 as a percentage.
double sale_share(Game& g) {
  static constexpr double kShares[6] = {10, 18, 28, 33, 35, 40};
  // The clamp keeps the index inside the six shares whatever the draw returns. Shares 10 and 18
  // lie under the 28 that Offri_Mercato_Avv asks for, so those two draws lose the buyer.
  return kShares[std::clamp(to_int(g.rng.random_round(5)), 0, 5)];
}

// A player moves between two computer clubs for a fee; both counts follow him.
void move(Db& db, int id, int seller, int buyer, double fee) {
  db.grid_player.set(PlayerCol::team, id, buyer);
  // The mark was the seller's decision, so it is wiped and does not follow the player to his new
  // club. Salary, contract and price are left alone here; a caller that wants them changed does it
  // itself.
  db.grid_player.set(PlayerCol::stato, id, 0.0);
  db.grid_team.add(TeamCol::numgioc, seller, -1);
  db.grid_team.add(TeamCol::numgioc, buyer, 1);
  db.grid_team.add(TeamCol::budget, seller, fee);
  db.grid_team.add(TeamCol::budget, buyer, -fee);
}

// Whether the seller lets the buyer have the player for the offer: it keeps more than 11
// players, and takes less than his asking price only for a player it has put on sale.
bool seller_accepts(const Db& db, int seller, int id, double offer) {
  return db.numgioc_from_team(seller) > 11 &&
         (offer >= db.prezzo_from_player(id) || db.stato_from_player(id) == 2);
}

}  // namespace

int weakest_affordable(Game& g, int club) {
  Db& db = g.db;
  const double finances = db.finanze_from_team(club);
  int weakest = kNoPlayer;
  // The starting value is also the ceiling: an overall of 50 or more is never picked. The
  // comparison is strict, so on a tie the player met first stays.
  double lowest = 50;
  for (int id : db.rosters.of(db.grid_player, count_of(db.tot_player), club)) {
    const double ovr = db.ovr_from_player(id);
    if (db.impegnato_from_player(id) != 0 || !(ovr < lowest)) continue;
    // Days are turned into months of 30. A salary of 1000 with 300 days left makes 10 months, and
    // twice the 10000 due must stay below the finances. A player who fails here does not lower the
    // mark, so a stronger but affordable one can still be picked.
    if (!(2 * db.stip_from_player(id) * (db.scadenza_from_player(id) / 30) < finances)) continue;
    weakest = id;
    lowest = ovr;
  }
  return weakest;
}

void Taglia_Avv(Game& g, int club) {
  Db& db = g.db;
  if (!is_computer_club(db, club)) return;
  const int id = weakest_affordable(g, club);
  if (id == kNoPlayer) return;
  PlayerTable& p = db.grid_player;
  // Worked out before salary and contract days are set to zero below. For 1000 a month and 300
  // days it is 8000. As weakest_affordable asked for twice the remaining salary, the penalty stays
  // under 40 per cent of the finances.
  const double penalty = db.stip_from_player(id) * (db.scadenza_from_player(id) / 30) * 0.8;
  db.grid_team.add(TeamCol::finanze, club, -penalty);
  p.set(PlayerCol::team, id, kNoClub);
  for (PlayerCol c : {PlayerCol::scadenza, PlayerCol::prezzo, PlayerCol::stip, PlayerCol::stato})
    p.set(c, id, 0.0);
  p.set(PlayerCol::valore_reale, id, p.num(PlayerCol::valore_reale, id) * 1.05);
  p.set(PlayerCol::ingaggio_voluto, id, p.num(PlayerCol::ingaggio_voluto, id) * 1.05);
  db.grid_team.add(TeamCol::numgioc, club, -1);
  if (!in_favourites(db, id)) return;
  const std::string c = db.name_from_team(club), s = db.surname_from_player(id);
  const std::string n = db.name_from_player(id);
  favourite_news(g, id, club,
                 {c + " has released " + s, c + " ha tagliato " + s, c + " cortò " + s},
                 {c + " has released " + s + " " + n + " from roster. Now he is a free agent.",
                  c + " ha tagliato " + s + " " + n +
                      " dalla rosa. Ora è disponibile nelle liste dei Free Agents.",
                  c + " cortò " + s + " " + n + " del equipo. Ahora esta en los Free Agents."});
}

void In_Vendita_Avv(Game& g, int club) {
  Db& db = g.db;
  if (!is_computer_club(db, club) || !(db.numgioc_from_team(club) > 10) ||
      !(db.tetto_from_team(club) - db.stip_from_team(club) < 0))
    return;
  int weakest = kNoPlayer;
  // Only an overall under 100 can become the weakest, and on a tie the first one met is kept.
  double lowest = 100;
  for (int id : db.rosters.of(db.grid_player, count_of(db.tot_player), club)) {
    const double ovr = db.ovr_from_player(id);
    // A player who is neither a star nor the weakest keeps the mark he had.
    if (ovr > 89 || db.potenziale_from_player(id) > 80)
      db.grid_player.set(PlayerCol::stato, id, 1.0);
    if (ovr < lowest) {
      weakest = id;
      lowest = ovr;
    }
  }
  // Written after the loop so that it wins over the star mark: a weakest player with a potential
  // above 80 ends up for sale.
  if (weakest != kNoPlayer) db.grid_player.set(PlayerCol::stato, weakest, 2.0);
}

void Offri_Mercato_Avv(Game& g, int seller) {
  Db& db = g.db;
  if (!is_computer_club(db, seller) || !transfer_window(db) || !(db.numgioc_from_team(seller) > 11))
    return;
  const int id = weakest_affordable(g, seller);
  if (id == kNoPlayer) return;
  const double ovr = db.ovr_from_player(id), salary = db.stip_from_player(id);
  const double price = db.prezzo_from_player(id);
  for (int buyer = 0; buyer < count_of(db.tot_team); ++buyer) {
    // The seller needs no test of its own: it has more than 11 players and a buyer must have fewer
    // than 12, so it can never buy from itself.
    if (buyer == db.squadra_id || !(db.numgioc_from_team(buyer) < 12)) continue;
    // For a buyer of category 5 the player needs an overall of at least 32. His salary may take up
    // to a third of the cap and his price up to a quarter of the budget.
    if (ovr < 21 + 2.2 * db.cat_from_team(buyer) || !(salary <= db.tetto_from_team(buyer) / 3) ||
        !(price <= db.budget_from_team(buyer) / 4))
      continue;
    // Drawn anew for each buyer that passed the tests above; a low share sends the search on to
    // the next club instead of ending it.
    const double share = sale_share(g);
    // The fee is a share of his value, not of his price: a value of 100000 at 28 per cent brings
    // 28000.
    const double fee = game_round(db.grid_player.num(PlayerCol::valore_reale, id) * share / 100);
    if (share < 28) continue;
    move(db, id, seller, buyer, fee);
    // The search stops after the sale whether or not there is news; going on would sell the same
    // player again.
    if (!in_favourites(db, id)) return;
    const std::string b = db.name_from_team(buyer), v = db.name_from_team(seller);
    const std::string s = db.surname_from_player(id), n = db.name_from_player(id);
    const std::string f = number_text(fee);
    favourite_news(
        g, id, buyer,
        {b + " bought " + s + ", offered on market from " + v,
         b + " acquista " + s + ", offerto sul mercato da " + v,
         b + " fichò a " + s + ", ofrecido en el mercado por " + v},
        {b + " bought from " + v + " the player " + s + " " + n + ", after offer of " + v +
             " for " + f + " Denarius.",
         b + " acquista da " + v + " " + s + " " + n + ", dopo l'offerta di mercato di " + v +
             " per la cifra di " + f + " Denarius.",
         b + " fichò de " + v + " el jugador " + s + " " + n +
             ", despues la oferta de mercado de " + v + " por " + f + " Denarius."});
    return;
  }
}

void Acquisto_Conveniente_Avv(Game& g, int buyer) {
  Db& db = g.db;
  if (!is_computer_club(db, buyer) || !transfer_window(db) || !(db.numgioc_from_team(buyer) < 12))
    return;
  const int role = Ruolo_Vuoto_Avv(g, buyer);
  const double budget = db.budget_from_team(buyer), cat = db.cat_from_team(buyer);
  // The last player in id order who passes: the highest id among the other computer clubs'
  // rosters, read club by club instead of every player of the world.
  int chosen = -1;
  const int players = count_of(db.tot_player);
  for (int club = 0; club < count_of(db.tot_team); ++club) {
    if (club == buyer || !is_computer_club(db, club)) continue;
    for (int id : db.rosters.of(db.grid_player, players, club)) {
      // Clubs are read in turn, so ids do not rise from one roster to the next. With 40 chosen so
      // far, a later roster holding 35 and 52 has 35 passed over unread, and 52 takes the place if
      // it passes.
      if (id < chosen) continue;
      // No player with an offer of the user pending: the user would be sold a player whom
      // another club had bought meanwhile.
      if (db.ruolo_from_player(id) != role || db.impegnato_from_player(id) != 0 ||
          db.stato_from_player(id) == 1 || db.futuro_from_player(id) != kNoClub ||
          db.pres_from_player(id) != kNoClub)
        continue;
      const double price = db.prezzo_from_player(id);
      // With a budget of 100000 the price must be from 33000 to just under 100000, which keeps out
      // cheap players as well as those beyond reach. For category 5 the overall must be at least
      // 51 and the stamina above 30.
      if (!(price < budget) || price < 0.33 * budget || db.ovr_from_player(id) < 40 + 2.2 * cat ||
          db.resistenza_from_player(id) <= 5 * cat + 5)
        continue;
      chosen = id;
    }
  }
  if (chosen < 0) return;
  const double price = db.prezzo_from_player(chosen);
  // Even chances for a bid above or below the price: 50500 or 45000 for a player priced at 50000.
  // The lower one succeeds only if his club has put him on sale.
  const double offer = game_round(price * (coin(g) ? 1.01 : 0.9));
  const double cap = db.tetto_from_team(buyer);
  // Three quarters of what is left under the cap: 30000 for a cap of 100000 and wages of 60000. At
  // or over the cap the room is 5 per cent of the cap instead, here 5000.
  double room = game_round((cap - db.stip_from_team(buyer)) * 0.75);
  if (room <= 0) room = game_round(0.05 * cap);
  const int seller = row_of(db.team_from_player(chosen));
  if (!seller_accepts(db, seller, chosen, offer)) return;
  // The salary starts from the higher of what he wants and what he earns, then follows the levels
  // of the two championships. A basis of 1000 becomes 1200 when the seller's level number is the
  // greater, 900 when it is the smaller, and stays 1000 when they are equal.
  double basis =
      std::max(db.grid_player.num(PlayerCol::ingaggio_voluto, chosen), db.stip_from_player(chosen));
  const double from = db.livello_from_champ(db.champ_from_team(seller));
  const double to = db.livello_from_champ(db.champ_from_team(buyer));
  if (from > to) basis *= 1.2;
  if (from < to) basis *= 0.9;
  // Has to come after the basis is adjusted, since it is weighed against the room, and before
  // move, so that a refusal leaves clubs and budgets unchanged.
  if (Decidi_Durata_Contratto(g, room, basis, chosen, kNoPlayer) == kNoPlayer) return;
  move(db, chosen, seller, buyer, offer);
  PlayerTable& p = db.grid_player;
  p.set(PlayerCol::stip, chosen, game_round(basis));
  // Uses the price from before the deal, not the fee paid. With a price of 50000 and a value of
  // 60000 he is then priced at 66000 if under 33, and at 54000 otherwise.
  double asking = std::max(price, p.num(PlayerCol::valore_reale, chosen));
  asking *= db.age_from_player(chosen) < 33 ? 1.1 : 0.9;
  p.set(PlayerCol::prezzo, chosen, asking);
  if (!in_favourites(db, chosen)) return;
  const std::string b = db.name_from_team(buyer), v = db.name_from_team(seller);
  const std::string s = db.surname_from_player(chosen), n = db.name_from_player(chosen);
  const std::string o = number_text(offer);
  // Whole years, rounded down, from the contract days in his row once the deal is done: 800 days
  // are told as 2 years.
  const std::string y = number_text(std::floor(db.scadenza_from_player(chosen) / 365));
  favourite_news(
      g, chosen, buyer, {b + " buys " + s, b + " acquista " + s, b + " ficha a " + s},
      {b + " buys " + s + " " + n + " from " + v + " for " + o +
           " Denarius.#The player has signed with the team a contract " + y + " years long.",
       b + " acquista " + s + " " + n + " da " + v + " per la cifra di " + o +
           " Denarius.#Il giocatore ha siglato un contratto di " + y + " anni.",
       b + " ficha a " + s + " " + n + " de " + v + " por " + o +
           " Denarius.#El jugador firmò un contrato de " + y + " anos."});
}

}  // namespace tarvolin
