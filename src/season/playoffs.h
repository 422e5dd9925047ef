// The end-of-season playoffs and playouts, 1 May to 7 June: best-of-three
// series between clubs of one championship chosen by final league place.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace tarvolin {

void Inizializzazione_Playoff(Game& g);  // 1 May: entries, games 1 and 2
void Playoff_Gara3Turno1(Game& g);       // 13 May: 2-0 series decided, games 3 booked
void Playoff_Turno2(Game& g);            // 18 May: games 3 settled, League A semi-finals
void Playoff_Gara3Turno2(Game& g);       // 28 May: semi-finals after two games
void Playoff_Turno3(Game& g);            // 2 June: League A final
void Playoff_Fine_A(Game& g);            // 7 June: the champion
void Playoff_Fine_Fine(Game& g);         // 7 June: every club's series columns cleared
// The other League A clubs strengthened after a title of the user's club.
void Riscatta_Avversari(Game& g);

// A listing of every league fixture, one text per championship, for a person
// checking a career by hand; nothing in the game calls it.
std::vector<std::string> Controllo_Remoto_Match(const Game& g);

}  // namespace tarvolin
