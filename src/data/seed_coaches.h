// The 92 computer coaches of the seed world, one at the head of each seed club.
#pragma once

#include "core/game.h"

namespace tarvolin {

// grid_coach from the seed rows, coach r at club r, each with his overall.
// Run by the new-career build.
void Coach_Db10(Game& g);

}  // namespace tarvolin
