// The one generator of players beside the seed, and its draws.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Appends a player row and his zero statistics row.
void Creazione_Giocatore(Game& g, int team, int free, int ruoli, int ruolo, int scarso, int giovane);
// The same work into row id_gioc (a dead or retired player's), statistics zeroed.
void Rimpiazzo_Giocatore(Game& g, int team, int free, int ruoli, int ruolo, int scarso, int giovane,
                         int id_gioc);
// Makes the player a free agent; skills, ratings and availability stay.
void Rendi_Gioc_Free(Game& g, int row);

int random_ruolo(Game& g);
int random_nation(Game& g);
double random_height(Game& g, int role);
double random_weight(Game& g, double height);

}  // namespace tarvolin
