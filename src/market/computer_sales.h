// Computer clubs shedding players and trading among themselves: the release of the weakest
// affordable player, the sale of that player to another computer club, the purchase of a
// player from another computer club, and the sale marks of a club over its cap. A player with
// an offer of the user pending is never moved here, and the user's club never takes part.
#pragma once

#include "core/game.h"

namespace tarvolin {

// A club's weakest affordable player: of its players without an offer of the user pending, with
// an overall below 50 and 2 x salary x months left below the club's finances, the lowest
// overall (the lower id on a tie); 999999 for none.
int weakest_affordable(Game& g, int club);

// In any month: releases the weakest affordable player against 80 per cent of his remaining
// salary; he asks and is worth 5 per cent more as a free agent.
void Taglia_Avv(Game& g, int club);
// For a club over 10 players and over its cap: its stars (overall above 89 or potential above
// 80) not for sale, then its weakest player for sale.
void In_Vendita_Avv(Game& g, int club);
// In the transfer window, for a club over 11 players: its weakest affordable player to the first
// willing computer club under 12 players (id order) that draws a fee of 28 per cent of his value
// or more.
void Offri_Mercato_Avv(Game& g, int club);
// In the transfer window, for a club under 12 players: an offer for the last player of the role
// it needs most that it can afford among the other computer clubs' (none not for sale, none with
// a pre-contract or on loan), at his asking price plus 1 per cent or less 10 per cent.
void Acquisto_Conveniente_Avv(Game& g, int club);

}  // namespace tarvolin
