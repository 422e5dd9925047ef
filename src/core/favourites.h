// The user's favourite players: lista_selezionati[0] is the count (at most 50), entries
// 1..count the player ids in the order they were added, no player twice.
#pragma once

#include <vector>

#include "core/game.h"

namespace tarvolin {

inline constexpr int kMaxFavourites = 50;

// The player becomes the last entry; at 50 entries a message says the list is full and nothing
// changes. Callers check first that he is not in the list.
void Aggiungi_Selezionati(Game& g, double player);
// 1 when the player is among the entries, else 0.
double Verifica_Selezionati(const Game& g, double player);
// Removes the player's entry; later entries move up one place. A player not in the list, or
// an empty list, leaves it unchanged.
void Elimina_Selezionati(Game& g, double player);
// Removes every entry whose player plays for the user's club, keeping the others' order.
void Aggiorna_Selezionati(Game& g);

// The entries in order, each a row of the player table: an entry that names no player row (a
// damaged count or id) is dropped from the list first, so no reader goes outside the table.
std::vector<int> favourite_players(Game& g);

// Whether the player is one of the user's favourites.
bool is_favourite(const Db& db, double player);

}  // namespace tarvolin
