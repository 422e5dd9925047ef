// When the user's contract and purchase offers get their answer, and the offers withdrawn
// when their player is gone.
#pragma once

#include "core/game.h"

namespace tarvolin {

struct DayMonthYear {
  double giorno = 0;
  double mese = 0;
  double anno = 0;
  bool operator==(const DayMonthYear&) const = default;
};

// Two days after the offer, except late in a month: from the 27th the answer
// comes on the 1st of the next month, and in December from the 29th on
// 1 January (the 27th and 28th of December still give the 29th and 30th).
// The rule never names a day a month does not have.
DayMonthYear Data_Risposta(double giorno, double mese, double anno);

// Withdraws the user's contract and purchase offers for the player whose answer is still to
// come (an answer date after today): the row stays as history, dated 0/0/0 so that no answer
// pass reaches it and naming no player, and the player's pending-offer flag is cleared.
// Returns how many rows were withdrawn.
int withdraw_pending_offers(Game& g, int player);

}  // namespace tarvolin
