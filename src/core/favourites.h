// The user's favourite players: lista_selezionati[0] is the count (at most 50), entries
// 1..count the player ids in the order they were added.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Removes the player's entry; later entries move up one place. A player not in the list, or
// an empty list, leaves it unchanged.
void Elimina_Selezionati(Game& g, double player);

// Whether the player is one of the user's favourites.
bool is_favourite(const Db& db, double player);

}  // namespace tarvolin
