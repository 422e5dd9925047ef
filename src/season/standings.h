// Standings of a championship and the coach ranking: sorts that write places.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Points, then point difference, then the higher club id above; writes pos 1..n.
void Ordina_Classifica(Game& g, int champ);
// Overall, then level, then the higher coach id above; writes ranking_pos 1..n.
void Ordina_Ranking(Game& g);

}  // namespace tarvolin
