// The autopilot's own transfer market: once a season it makes one move of each kind through the
// routines the manage dialogs and offer screens call, keeping to the rules those dialogs apply
// first (the transfer window, the roster sizes, no second offer for a player).
#pragma once

#include <vector>

#include "core/game.h"
#include "core/offers.h"

namespace tarvolin::sim {

// What the autopilot did on the market.
struct MarketLog {
  int contract_offers = 0, purchase_offers = 0, market_offers = 0, renewals = 0, releases = 0;
  int bids_accepted = 0, bids_rejected = 0;
  int trade_requests = 0;
  // Every one-for-one trade made: the player who came, the one who went, the other club.
  struct Swap {
    double in, out, club;
    DayMonthYear on;
  };
  std::vector<Swap> swaps;
  // Every bid accepted: the player and the club he was sold to, on the day of the tap.
  struct Sale {
    double player, club;
    DayMonthYear on;
  };
  std::vector<Sale> sales;
  std::vector<double> released;  // every player the user released, in order
};

// The user's move of today, if today has one: on 5 July a contract offer to the best free agent
// within the signing limit; on 6 July a purchase offer for the best player of a computer club
// the budget allows; on 7 July his weakest player put on the market; on 1 September the renewal
// of the contract nearest its end; on 2 September the release of his weakest player when he
// has more than 12; on 8 July a one-for-one trade request for the best player of a computer
// club that would trade him for one of the user's (the first option is taken).
void market_moves(Game& g, MarketLog& log);

// Whether the autopilot accepts a bid: the one it asked for by putting a player on the market
// always, a computer club's when the fee reaches the player's asking price.
bool accepts_bid(const Game& g, double player, double fee, bool asked_for);

}  // namespace tarvolin::sim
