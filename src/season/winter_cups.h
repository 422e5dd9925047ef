// The three winter cups: Paradiso (Leagues B and A), Purgatorio (D and C) and
// Inferno (the First Division groups), sixteen clubs each, single games.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Generazione_Cale_Coppe(Game& g);  // 20 December: entry and round of 16
void Quarti_Coppe(Game& g);            // 15 January
void Semifinali_Coppe(Game& g);        // 4 February
void Finale_Coppe(Game& g);            // 26 February
void Fine_Coppe(Game& g);              // 17 March: winners, prizes, columns cleared

// The per-cup steps the dispatchers run in the order Paradiso, Purgatorio, Inferno.
void Generazione_Cale_CoppaAB(Game& g);
void Generazione_Cale_CoppaCD(Game& g);
void Generazione_Cale_CoppaPP(Game& g);
void Quarti_CoppaAB(Game& g);
void Quarti_CoppaCD(Game& g);
void Quarti_CoppaPP(Game& g);
void Semifinali_CoppaAB(Game& g);
void Semifinali_CoppaCD(Game& g);
void Semifinali_CoppaPP(Game& g);
void Finale_CoppaAB(Game& g);
void Finale_CoppaCD(Game& g);
void Finale_CoppaPP(Game& g);
void Fine_CoppaAB(Game& g);
void Fine_CoppaCD(Game& g);
void Fine_CoppaPP(Game& g);

}  // namespace tarvolin
