// The user's transfer operations, each the routine a button of the manage dialogs or an offer
// screen calls: a release and a renewal decided at once, a player put on the market with the
// first computer club's bid shown in the offer dialog, and contract and purchase offers whose
// answer is fixed now and delivered as news on its answer date. The dialogs test the transfer
// window and the roster sizes before calling; the amounts come bounded by the offer screens.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The user's market skill: his club's coach's market skill / 25, 2 without a coach.
double user_market_factor(const Db& db);

// What a release of one of the user's players costs: 85 per cent of the salary still owed,
// counting 30-day months.
double release_penalty(const Db& db, double player);

// Releases one of the club's players against the penalty, unless the club would keep fewer than
// 6. He becomes a free agent worth 5 per cent less and wanting 10 per cent less.
void Taglia(Game& g, int club, double player);
// Puts one of the user's players on sale and shows the bid of the first computer club (id order)
// that wants and can afford him, or the no-offer message.
void Offri_Mercato(Game& g, double player, int club);
// A renewal: accepted at once when the salary is not below the player's current one nor below
// his wanted salary less 11 + F per cent of it.
void Rinnova(Game& g, double salary, double player, double years);
// A contract offer to a free agent: accepted when the salary is not below his wanted salary
// less 2 + F per cent of it; answered on the answer date.
void Ingaggia(Game& g, double salary, double player, double seller, double years);
// A purchase offer to the player's club, answered on the answer date: accepted when the fee
// reaches what the club asks (9.15 times as much for a player not on sale).
void Compra(Game& g, double fee, double player, double seller);

// What the offer screens let the user offer (their limit, shown with the amount field): a
// salary to a free agent, a salary to renew one of his players, a fee to buy.
double signing_limit(const Db& db);
double renewal_limit(const Db& db, double player);
double purchase_limit(const Db& db);

}  // namespace tarvolin
