// Season objectives, the direct season-end rights, the board's verdict and fame.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Later seasons, in this order: the rights that follow from the final places (with 3
// experience points to each promoted leader's coach); the verdict on each club's objective
// (confidence, fame, finances and coach experience); fame of each championship's first and
// last.
void Diritti_Sicuri(Game& g);
void Controllo_Obiettivo(Game& g);
void Regola_Fama(Game& g);
// Every season: the new objectives, from the category in the first season and from the final
// place and right afterwards.
void Assegnazione_Obiettivi(Game& g);

}  // namespace tarvolin
