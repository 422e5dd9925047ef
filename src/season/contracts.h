// Contracts counted in days: the daily countdown of every contracted player, the user's
// notices before they end, the end itself (a free agent, or the club of a pre-contract), and
// the countdown of loans.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The loan countdown of a player on loan; at its end he goes back to the club that owns him.
void Scadenza_Prestiti(Game& g, int id);

// The notices of a player's contract, read from his days left: to the user for his own players
// at 364, 180, 30 and 7 days, and for his favourites elsewhere at 180 and 30.
void Contratti_In_Scadenza(Game& g, int id);
// Whether a notice may go out with these days left. Most contracts have more than a year left:
// one comparison tells them.
inline bool is_notice_day(double days) {
  return days <= 364 && (days == 364 || days == 180 || days == 30 || days == 7);
}

// Whether a contracted player's day is only his days left counting down: no loan, and after
// today more than nothing left and no notice due.
inline bool only_counts_down(double days, double lender) {
  return lender == kNoClub && days > 1 && !is_notice_day(days - 1);
}

// The contract has run out: a free agent, or the club of his pre-contract. `was` is his club
// when the day's step began.
void contract_end(Game& g, int id, double was);

// One day of a contracted player's contract: his loan's countdown, then his days left, the
// notices, or the end of the contract. Nothing for a free agent.
void contract_step(Game& g, int id);
// The same from his club, days left and lender as the caller read them when the step begins,
// the new days left handed to `write_days` (a pass over every row writes them through its
// column writer). Inline: the daily player pass takes every contracted player through it, and
// on most days his days left only count down.
template <class WriteDays>
inline void contract_step(Game& g, int id, double club, double days, double lender,
                          WriteDays&& write_days) {
  if (club == kNoClub) return;
  if (lender != kNoClub) Scadenza_Prestiti(g, id);
  // The days taken before the loan's countdown decide, even when it has just ended the loan.
  if (days > 1) {
    write_days(days - 1);
    if (is_notice_day(days - 1)) Contratti_In_Scadenza(g, id);
  } else {
    contract_end(g, id, club);
  }
}

// The contract step on its own, for every player with a club.
void Scadenza_Contratti(Game& g);

}  // namespace tarvolin
