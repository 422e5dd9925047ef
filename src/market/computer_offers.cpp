/*
 * Turns a computer club's interest in one of the user's players into a dialog, and the user's
 * answer into a sale. Each bidding routine gives its own judge to bid, which checks the clubs,
 * scans the user's roster and opens the dialog with an Offerta holding text, player, club, monthly
 * room and fee. The answer comes back through Offerta_Scelta with that same record, and accept
 * carries out the sale. Time may pass between the two, so accept tests the player's club again
 * before it changes anything.
 */
#include "market/computer_offers.h"

#include <algorithm>
#include <string>

#include "core/money.h"
#include "core/news.h"
#include "market/market_rules.h"
#include "platform/rounding.h"
#include "season/wages.h"

namespace tarvolin {
namespace {

// What a bidding routine makes of one of the user's players it looks at.
enum class Verdict { skip, choose, clear };
// The fee counts only with the verdict choose; skip and clear leave it at 0.
struct Look {
  Verdict verdict;
  double fee = 0;
};

bool may_bid(const Db& db, int club) {
  const double d = db.giorno_curr, m = db.mese_curr;
  if (!transfer_window(db) || (m == 7 && (d == 3 || d == 4))) return false;
  return is_computer_club(db, club) && db.numgioc_from_team(club) < 12 &&
         db.numgioc_from_team(db.squadra_id) > 6;
}

// The scan of the user's players of the needed role: the last one the routine chooses is bid
// for, unless a later one clears the choice.
template <class Judge>
void bid(Game& g, int club, Judge judge) {
  Db& db = g.db;
  if (!may_bid(db, club)) return;
  // The role is asked for once, after may_bid has passed, and holds for the whole scan.
  const int role = Ruolo_Vuoto_Avv(g, club);
  int chosen = kNoPlayer;
  double fee = 0;
  for (int id : db.rosters.of(db.grid_player, count_of(db.tot_player), row_of(db.squadra_id))) {
    if (db.ruolo_from_player(id) != role || db.scadenza_from_player(id) <= 185) continue;
    const Look look = judge(id);
    // A skip leaves an earlier choice standing, while clear drops it. If A is chosen and B
    // skipped, A is bid for; if B clears instead, nobody is, unless a later player is chosen.
    if (look.verdict == Verdict::skip) continue;
    chosen = look.verdict == Verdict::choose ? id : kNoPlayer;
    fee = look.fee;
  }
  // The sale state is tested after the scan, not in it: when the last choice is not for sale the
  // bid ends, with no return to an earlier candidate.
  if (chosen == kNoPlayer || db.stato_from_player(chosen) == 1) return;
  const double cap = db.tetto_from_team(club);
  // The monthly room is 95 per cent of what is left under the cap: with a cap of 100000 and wages
  // of 80000 it is 19000. A club at or over its cap still gets 1 per cent of the cap, here 1000,
  // so the room passed on is not negative.
  double room = game_round((cap - db.stip_from_team(club)) * 0.95);
  if (room <= 0) room = game_round(cap * 0.01);
  if (offer_dialog_up(g)) return;
  static constexpr const char* kPieces[3][6] = {
      {" offered ", " Denarius to buy ", ".#The player is valued ",
       " Denarius on market, and he has an Overall of ", ".#He has a monthly salary of ",
       " Denarius."},
      {" ha fatto un'offerta di ", " Denarius per l'acquisto di ",
       ".#Il giocatore è attualmente valutato ", " Denarius sul mercato, ed ha un Overall di ",
       ".#Percepisce attualmente uno stipendio di ", " Denarius mensili."},
      {" ofrece ", " Denarius para el fichaje de ", ".#El jugador es estimado ",
       " Denarius en el mercado, y tiene un Overall de ", ".#Cobra actualmente ",
       " Denarius al mes."}};
  // The order of these values is that of Offerta's fields: accept reads the player from opt0, the
  // club from opt00, the room from opt000 and the fee from opt0000.
  open_offer_dialog(g, {offer_text(db, club, chosen, fee, kPieces), static_cast<double>(chosen),
                        static_cast<double>(club), room, fee});
}

// The two bids for a player above the club's level: d is his margin over it in per cent, the
// bid d x d per cent of his price up to `most`, none below `least`.
Look level_bid(const Db& db, int club, int id, double price_limit, double base, double most,
               double least) {
  const double price = db.prezzo_from_player(id);
  const double cat = db.cat_from_team(club);
  // With category 5 and base 54 the level is 65. An overall of 71.5 lies 10 per cent above it, so
  // the bid is 100 per cent of the price; 68.25 lies 5 per cent above, which gives 25 and falls
  // under the least share of 65.
  const double ideal = base + 2.2 * cat;
  const double ovr = db.ovr_from_player(id);
  if (!(price < price_limit) || ovr < ideal || db.resistenza_from_player(id) <= 5 * cat + 5)
    return {Verdict::skip};
  const double d = (ovr - ideal) / ideal * 100;
  const double share = std::min(d * d, most);
  const double fee = game_round(price * share / 100);
  // The fee is tested again after rounding, which can take it below the least share: a price of 5
  // at 67 per cent gives 3.35, rounded to 3, under the 3.25 that 65 per cent asks for.
  if (share < least || fee < least / 100 * price) return {Verdict::clear};
  return {Verdict::choose, fee};
}

void file_sale_news(Game& g, int club, int player, double fee) {
  const Db& db = g.db;
  // The player's row already points at the buyer when this runs, so the seller's name in the
  // Italian text comes from squadra_id.
  const std::string c = db.name_from_team(club), s = db.surname_from_player(player);
  const std::string n = db.name_from_player(player), f = string_thousands(fee);
  const int l = language_index(db);
  const std::string title[3] = {c + " bought " + s + "!", c + " acquista " + s + "!",
                                c + " ficha " + s + "!"};
  const std::string body[3] = {
      c + " bought " + s + " " + n + " for an amount of " + f + " Denarius.",
      c + " acquista da " + db.name_from_team(db.squadra_id) + " " + s + " " + n +
          " per la cifra di " + f + " Denarius.",
      c + " ficha " + s + " " + n + " por " + f + " Denarius."};
  news_today(g, title[l], body[l], player, club);
}

void accept(Game& g, const Offerta& o) {
  Db& db = g.db;
  const int user = row_of(db.squadra_id);
  const int id = row_of(o.opt0), club = row_of(o.opt00);
  // The bid was made for the player as he stood then: he may have left since (his contract ran
  // out, he died), and a player of another club must never be sold from the user's.
  if (id < 0 || db.team_from_player(id) != user) {
    message_box(g, by_language(db, "This player is no longer part of your team: the offer lapsed.",
                               "Questo giocatore non fa più parte della tua squadra: l'offerta è "
                               "decaduta.",
                               "Este jugador ya no hace parte de tu equipo: la oferta fue "
                               "anulada."));
    return;
  }
  // The contract is settled before fee, club and counts are touched, so the return on a refusal
  // leaves those as they were.
  if (Decidi_Durata_Contratto(g, o.opt000, db.stip_from_player(id), id, kNoPlayer) == kNoPlayer) {
    show_system_message(
        g, "ERRORE::Questa cosa non deve succedere che il giocatore rifiuta di essere venduto!");
    return;
  }
  TeamTable& t = db.grid_team;
  PlayerTable& p = db.grid_player;
  t.add(TeamCol::budget, club, -o.opt0000);
  t.add(TeamCol::budget, user, o.opt0000);
  p.set(PlayerCol::stip, id, game_round(p.num(PlayerCol::ingaggio_voluto, id) * 1.02));
  p.set(PlayerCol::team, id, club);
  t.add(TeamCol::numgioc, club, 1);
  t.add(TeamCol::numgioc, user, -1);
  // The new price starts from the higher of price and value. With 100000 and 120000 it becomes
  // 132000 for a player under 33 and 108000 from 33 on.
  double price = std::max(p.num(PlayerCol::prezzo, id), p.num(PlayerCol::valore_reale, id));
  const double step = 0.1 * game_round(price);
  price += db.age_from_player(id) < 33 ? step : -step;
  p.set(PlayerCol::prezzo, id, price);
  db.tm_opz_sel = 0;
  file_sale_news(g, club, id, o.opt0000);
  Stipendi_Correnti_Single(g, user);
}

}  // namespace

// The table is taken as a reference to a 3 by 6 array, so one with another number of languages or
// pieces does not compile.
std::string offer_text(const Db& db, int club, int player, double fee,
                       const char* const (&pieces)[3][6]) {
  const auto& p = pieces[language_index(db)];
  return db.name_from_team(club) + p[0] + string_thousands(fee) + p[1] +
         db.surname_from_player(player) + " " + db.name_from_player(player) + p[2] +
         string_thousands(db.prezzo_from_player(player)) + p[3] +
         number_text(game_round(db.ovr_from_player(player))) + p[4] +
         string_thousands(db.stip_from_player(player)) + p[5];
}

// Without screens this is false, so a bid goes on to open_offer_dialog, which then does nothing.
bool offer_dialog_up(const Game& g) { return g.screens && g.screens->offer_dialog_exists(g); }

void open_offer_dialog(Game& g, const Offerta& offer) {
  if (g.screens) g.screens->open_offer_dialog(g, offer);
}

void Offerta_Conveniente_Avv(Game& g, int club) {
  const Db& db = g.db;
  const double budget = db.budget_from_team(club);
  // With a budget and a value of 100000 each, the price must be under 66000 and under 60000; at
  // 50000 the bid is 51000. This judge has no clear verdict, so the last player who passes is
  // kept.
  bid(g, club, [&](int id) -> Look {
    const double price = db.prezzo_from_player(id);
    if (!(price < 0.66 * budget) ||
        !(price < 0.6 * db.grid_player.num(PlayerCol::valore_reale, id)))
      return {Verdict::skip};
    return {Verdict::choose, game_round(price * 1.02)};
  });
}

void Offerta_Avv(Game& g, int club) {
  const Db& db = g.db;
  // A price under two thirds of the budget, bid for at 130 per cent at most, keeps the fee below
  // about 87 per cent of the budget.
  const double limit = db.budget_from_team(club) * 2 / 3;
  bid(g, club, [&](int id) { return level_bid(db, club, id, limit, 54, 130, 65); });
}

void Offerta_Pesa_Avv(Game& g, int club) {
  const Db& db = g.db;
  const double limit = db.budget_from_team(club);
  // With category 5 the level is 73. An overall of 86 lies about 17.8 per cent above it, which
  // squares to some 317 and is cut to 295.
  bid(g, club, [&](int id) { return level_bid(db, club, id, limit, 62, 295, 85); });
}

void Offerta_Scelta(Game& g, const Offerta& offer, int button) {
  if (button == kOfferAccept) accept(g, offer);
}

}  // namespace tarvolin
