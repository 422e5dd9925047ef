// The computer clubs' daily market.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every computer club in id order: on 29 days in 100 it acts, first filling a roster under 13
// players with free-agent signings by its size, then, 4 times in 5, drawing one market action:
// a release, a purchase from or a sale to another computer club, a signing, one of the three
// bids for the user's players, or the sale marks. The user's club never acts.
void Script_Avversari(Game& g);

// The roster fill of an acting club with n players, by the table of sizes: fillers for the
// smallest rosters, then ordinary signings tried one after another until one signs.
void roster_fill(Game& g, int club, int n);
// The market action numbered k (0..100) for the club.
void market_action(Game& g, int club, int k);

}  // namespace tarvolin
