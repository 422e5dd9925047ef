// The user's contract and purchase offers that still wait for their answer.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Withdraws the user's contract and purchase offers for the player whose answer is still to
// come (an answer date after today): the row stays as history, dated 0/0/0 so that no answer
// pass reaches it and naming no player, and the player's pending-offer flag is cleared.
// Returns how many rows were withdrawn.
int withdraw_pending_offers(Game& g, int player);

}  // namespace tarvolin
