// Trades with the computer clubs, player for player and without money: the one-for-one request
// from a player's card (the club names up to three of the user's players it would take, the
// user picks one in the trade dialog) and the exchanges the Trades screen looks for, one of
// the user's players for one or two of a club's or two for one. Nothing is drawn at random:
// the same state always gives the same answer.
#pragma once

#include <array>
#include <vector>

#include "core/game.h"
#include "core/offers.h"

namespace tarvolin {

// --- One for one, from the card's TRADE ---

// Whether the club would trade the wanted player at all: his overall is below the mean of
// the club's lowest overall and the game's highest. 1 or 0.
int Decidi_Se_Scambio(Game& g, double club, double player);

// Decidi_Se_Scambio's answers for the clubs of the table, read in one pass over the players, for
// a caller that asks about many players at once (each question alone walks every player).
class TradeInterest {
 public:
  explicit TradeInterest(const Db& db);
  // Decidi_Se_Scambio (club, player) for a club row 0..tot_team-1, as the players stood when
  // this was made; 0 for any other club.
  int of(const Db& db, double club, double player) const;

 private:
  std::vector<double> lowest_;  // each club's lowest overall, 100 when it has none below
  double highest_ = 0;          // the highest overall of all
};
// The user's player in option 1, 2 or 3 of the club's answer, or 999999: his players of the
// role the club needs most, free of pre-contracts and loans, with more than a year of contract,
// stamina above 5 x category + 4, at least as good as the wanted player and less than 30 per
// cent better, the three nearest to him as the scan finds them.
double Scegli_Scambio(Game& g, double club, double player, int option);
// The request: the refusal message, or the trade dialog with the club's options (none while
// one is open).
void Scambio(Game& g, double club, double player);
// The swap of an option: the user's player goes to the wanted player's club and the wanted
// player to the user's, both not declared on the market; the confirmation and a news item.
// Nothing when either has meanwhile left his club.
void Esegui_Scambio(Game& g, double offered, double wanted);

// --- The Trades screen's proposals ---

// A proposal as the screen holds it and db.mem_trad remembers it. Slots hold player ids,
// 999999 for none; the search fills only the first two of each side.
struct MultiTrade {
  static constexpr int kNone = 5;  // the situation of no proposal on show
  int situazioo = kNone;
  int avversari = 0;  // the club asked last; while a proposal shows, the club that made it
  std::array<double, 3> slot_mio{kNoPlayer, kNoPlayer, kNoPlayer};
  std::array<double, 3> slot_suo{kNoPlayer, kNoPlayer, kNoPlayer};
  bool shown() const { return situazioo != kNone; }
  friend bool operator==(const MultiTrade&, const MultiTrade&) = default;
};

// The screen opening afresh: no proposal, the next search starting after club 0 (club 1 when
// the user's is 0).
MultiTrade fresh_trade(const Db& db);
// The screen opening: the proposal db.mem_trad remembers, unless nothing is remembered or one
// of its players has left his side (then afresh).
MultiTrade remembered_trade(const Db& db);
void remember_trade(Db& db, const MultiTrade& t);

// The club's proposal (the club noted as the one asked), or situation 5 with every slot empty.
void Scegli_Scambio_Multi(Game& g, MultiTrade& t, int club);
// FIND TRADE OFFERS: the clubs after the one asked last, in id order round to it, the user's
// skipped, until one makes a proposal.
void find_trade_offer(Game& g, MultiTrade& t);
// ACCEPT: every player of a filled slot to the other side, the player counts with them, the
// message when one moved; then no proposal. Nothing moves when a player of the proposal is no
// longer at his club.
void Esegui_Scambio_Multi(Game& g, MultiTrade& t);

}  // namespace tarvolin
