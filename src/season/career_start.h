// The start of a new career, when the user confirms his club.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Files the new coach's news, frees the club's coach, creates the user's coach
// and puts him in charge, takes 10 per cent of the club's finances, sets every
// coach's wage, recounts the wage bills and the rosters, clears the free agents'
// prices, runs the first season start and grants one diamond.
void Inizio_Partita(Game& g);

// Every coach's wanted wage from his overall; paid when he has a club.
void Ini_Coach(Game& g);
// Free agents: not declared and no asking price.
void Azzera_Prezzo(Game& g);
// Recounts every club's players; nothing calls it (the roster check does the same).
void N_Gioc(Game& g);

}  // namespace tarvolin
