// Call-ups: the ten players of a club's line-up row for its next game.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Replaces the club's line-up row (slots 1..10) with the automatic call-up and marks every
// called-up player below full condition as called up tired (500, his condition in dd_inj).
// A club called up a second time before its game is called up as if the first call-up had
// not happened: its tired marks are taken back first.
// It never signs anyone: a club with fewer than five available players (which the season
// never lets happen) starts its unavailable ones, statuses untouched, and leaves the rest of
// the five empty.
void Auto_Convocazioni(Game& g, int club);

// Auto_Convocazioni of the home club, then of the away club.
void Convoca_Entrambe(Game& g, int home, int away);

// First empty slot 1..10 of the club's line-up row, or -1 when all ten are filled.
int Posto_Lineup(const Game& g, int club);
// 1 when the player stands in one of the club's slots 1..10, else 0.
int Gia_Convocato(const Game& g, double player, int club);
// 1 when the five starting slots of the club hold a player, else 0.
int Convocazione_Minima(const Game& g, int club);

// The call-up screen's two taps. A player who is available (999) and not yet called up goes into
// the club's first empty slot, whatever his role: true when he did. A slot 1..10 is emptied.
bool Convoca_Giocatore(Game& g, int club, double player);
void Libera_Posto(Game& g, int club, int slot);
// Slots 1..10 of the club's row emptied: every call-up of the user starts from none.
void Svuota_Lineup(Game& g, int club);

}  // namespace tarvolin
