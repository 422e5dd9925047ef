// Keeping the rosters playable, and the small dated events that act on players.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Recounts every club's players; a computer club short of fit players tries the roster
// fillers, and any club with fewer than five fit players gets weak players up to five.
// Runs at the start of every call of the daily tick, so it stays one pass over the players.
void Controlla_Numero_Giocatori_Squadre(Game& g);

// 1 January: players aged 10 to 18 grow taller and heavier.
void Compleanno(Game& g);

// 4 December and 4 June: the user's handicap grows by 0.01 while below 0.15.
void Incrementa_PENALIZ(Game& g);

// Every day: the transfer window's news on 1 July, 31 August, 1 January and 31 January, and a
// new free agent at each opening.
void Basket_Mercato(Game& g);

// 1 September and 1 February: the user's veterans may announce their retirement. 30 June:
// veterans with a club may retire; the row becomes a young free agent.
void Ritiro(Game& g);

}  // namespace tarvolin
