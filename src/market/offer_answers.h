// The user's contract and purchase offers and their daily answers. An offer's answer is fixed
// when it is made and stored with its answer date as one row of grid_ingaggio (contracts to
// free agents) or grid_acquisto (purchases from computer clubs); the player is marked as having
// an offer pending (impegnato 1) until the daily pass that answers it. Rows are never removed.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Appends a contract offer at row tot_ingaggio: answer date, player, his club (999), salary,
// fee (0), answer (1 accepts, 0 refuses) and years (0 when refused).
void Crea_Ingaggio(Game& g, double day, double month, double year, double player, double seller,
                   double salary, double fee, double answer, double years);
// Appends a purchase offer at row tot_acquisto: answer date, player, his club, fee, answer.
void Crea_Acquisto(Game& g, double day, double month, double year, double player, double seller,
                   double fee, double answer);

// Answers the user's contract offers due today, in row order: a refusal, a cancellation (a full
// roster of 15, or a wage bill at 1.2 times the cap or more), or a signing, each as news.
void Ingaggio_News(Game& g);
// Answers the user's purchase offers due today, in row order: a refusal or a transfer, as news.
// An accepted purchase is not tested again: it goes through whatever the money and the roster.
void Acquisto_News(Game& g);
// In both passes, an offer for a player who is no longer where the offer found him (signed,
// released, sold, retired, dead: his row no longer at the club, or given to a new player) is
// only told to the user as lapsed: nobody moves and no money changes hands.

// Rebuilds the purchase-request table from its own stored text; its content stays.
void Pulisci_grid_acquisto(Game& g);

}  // namespace tarvolin
