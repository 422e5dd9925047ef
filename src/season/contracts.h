// Contracts counted in days: the daily countdown of every contracted player, the user's
// notices before they end, the end itself (a free agent, or the club of a pre-contract), and
// the countdown of loans.
#pragma once

#include "core/game.h"

namespace tarvolin {

// One day of a contracted player's contract: his loan's countdown, then his days left, the
// notices, or the end of the contract. Nothing for a free agent.
void contract_step(Game& g, int id);

// The loan countdown of a player on loan; at its end he goes back to the club that owns him.
void Scadenza_Prestiti(Game& g, int id);

// The notices of a player's contract, read from his days left: to the user for his own players
// at 364, 180, 30 and 7 days, and for his favourites elsewhere at 180 and 30.
void Contratti_In_Scadenza(Game& g, int id);

// The contract step on its own, for every player with a club.
void Scadenza_Contratti(Game& g);

}  // namespace tarvolin
