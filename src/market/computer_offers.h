// Computer clubs' bids for the user's players, and the offer dialog `offerta` that brings a bid
// (theirs, or the one the user asks for by putting a player on the market) to the user, who
// accepts or rejects it at once.
#pragma once

#include <string>

#include "core/game.h"
#include "core/offers.h"

namespace tarvolin {

// Whether a bid may be shown: an offer dialog is up, or none. At most one is ever up; a bid
// made while one is up is dropped, never queued.
bool offer_dialog_up(const Game& g);
// Opens the offer dialog with the bid: the player, the bidding club, its monthly room for the
// contract, the fee and the text. Nothing without screens.
void open_offer_dialog(Game& g, const Offerta& offer);

// The text of a bid in the current language: the club's name, the fee, the player's full name,
// his price, his overall rounded and his salary, each followed by its piece of `pieces`
// (English, Italian, Spanish).
std::string offer_text(const Db& db, int club, int player, double fee,
                       const char* const (&pieces)[3][6]);

// The three bids a computer club can make, each inside the transfer window (not on 3 and 4
// July), for a club under 12 players while the user has more than 6, for his player of the
// role the club needs most with more than 185 contract days left; the last such player of the
// scan decides, and one not on sale (state 1) is never bid for:
// a player priced below 0.66 x the club's budget and 0.6 x his value, at 1.02 x his price;
void Offerta_Conveniente_Avv(Game& g, int club);
// a player at least 54 + 2.2 x category with stamina above 5 x category + 5, priced below two
// thirds of the budget, at d x d per cent of his price (d his margin over that level in per
// cent; at most 130 per cent, no bid under 65);
void Offerta_Avv(Game& g, int club);
// the same from 62 + 2.2 x category, priced below the budget: at most 295, no bid under 85.
void Offerta_Pesa_Avv(Game& g, int club);

// The dialog's buttons, in the order of the form's tap areas.
enum OfferButton : int { kOfferCloseBox = 0, kOfferReject = 1, kOfferAccept = 2, kOfferRight = 3 };

// What a tap on the dialog does; the dialog then closes, but on the unlabelled right button,
// which does nothing at all. The close box and REJECT change nothing. ACCEPT sells the player to
// the bidding club: a contract by the club's room (none: a system alert, and nothing changes), the
// fee from its budget to the user's, his salary his wanted one plus 2 per cent, the counts of both
// clubs, his price, news, and the user's wage bill made again. A player who is no longer the
// user's is not sold: a message says so.
void Offerta_Scelta(Game& g, const Offerta& offer, int button);

}  // namespace tarvolin
