// The Universal Cup: the summer cup of 64 clubs, single games, July and August.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Generazione_Cale_CoppaGenerale(Game& g);  // 1 July: entry and round of 64
void Sedicesimi_CoppaGenerale(Game& g);        // 13 July
void Ottavi_CoppaGenerale(Game& g);            // 20 July
void Quarti_CoppaGenerale(Game& g);            // 27 July
void Semifinali_CoppaGenerale(Game& g);        // 3 August
void Finale_CoppaGenerale(Game& g);            // 10 August
void Fine_CoppaGenerale(Game& g);              // 17 August: the winner, columns cleared

}  // namespace tarvolin
