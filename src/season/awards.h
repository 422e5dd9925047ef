// League prizes and season awards of 1 May.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every league pays its prizes by final place.
void Premi_Campionato(Game& g);
// The most valuable player of the user's league.
void MVP_Campionato(Game& g);
// The best scorer of the user's league.
void Miglior_Realizzatore(Game& g);
// The best rebounder of the user's league.
void Miglior_Rimbalzista(Game& g);
// The best passer of the user's league.
void Miglior_Assistman(Game& g);
// The best defender of the user's league.
void Miglior_Difensore(Game& g);

}  // namespace tarvolin
