// Two joke stories tied to fixed rows of the player table: a locker-room
// quarrel on 16 February and 16 August, and a title parade on 7 June.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Easter_Eggs(Game& g);

}  // namespace tarvolin
