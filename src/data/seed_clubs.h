// The 92 clubs of the seed world, built at every program start.
#pragma once

#include "core/game.h"

namespace tarvolin {

// grid_team from the seed rows with every club's category drawn within its
// league, and grid_lineup with every slot empty.
void Team_Line_Db7(Game& g);

}  // namespace tarvolin
