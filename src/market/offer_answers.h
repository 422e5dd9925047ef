// The user's contract and purchase offers and their daily answers.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Answers the user's contract offers due today: a refusal, a cancellation or a signing.
void Ingaggio_News(Game& g);
// Answers the user's purchase offers due today: a refusal or a transfer.
void Acquisto_News(Game& g);

// Rebuilds the purchase-request table from its own stored text; its content stays.
void Pulisci_grid_acquisto(Game& g);

}  // namespace tarvolin
