// The season start of 1 July: closes the season that ended, when there was one, and opens the
// next, in one fixed order of steps.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The whole season start. The first season (anno_curr == anno_partenza) skips the steps that
// close a season.
void Inizializzazione_Anno(Game& g);

// Its own steps.
// News still new, unread and not archived move up, dated today; the fixture count goes to 0.
void Azzera_Indici(Game& g);
// An empty fixture table and every line-up slot empty; the purchase requests rebuilt.
void Pulizia_Annuale(Game& g);
// Trailing free agents with an overall below 30 leave the player table (row 0 always stays);
// favourites of theirs are dropped and signing offers still waiting for them cancelled.
void Elimina_Scarsi_Inutili(Game& g);
// Every player with a club asks his value.
void Aggiorna_Prezzi(Game& g);
// Standings zeroed: points, wins, losses, point difference and place.
void Azzera_Punti(Game& g);
// The season statistics zeroed, one row per player.
void Azzera_Stats(Game& g);
// Every calendar day one year on.
void Rinnova_Giornata(Game& g);

}  // namespace tarvolin
