// Coach levels: 50 experience points make a level.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The daily tick's level-ups, coach rows in ascending order, each at most once a call: 50
// points become a level; a computer coach also gains a point on each of his five skills (held
// at 100). The user's coach gains his level, the level-up screen opens and true is returned:
// the rest waits for the next call.
bool Livelli_Coach(Game& g);

// The level-up screen's tap on a skill row (1 offence, 2 defence, 3 young players, 4 veterans,
// 5 market): one point on that skill of the user's coach, with no upper bound.
void Punto_Livello_Coach(Game& g, int skill);

}  // namespace tarvolin
