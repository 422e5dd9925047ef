// The 217 sponsors of the seed world, held in English, Italian and Spanish.
#pragma once

#include "core/game.h"

namespace tarvolin {

// grid_sponsor from the seed rows, every sponsor free, its name in the
// language current now; the names keep that language for the whole career.
// Run by the new-career build.
void Sponsor_Db12(Game& g);

}  // namespace tarvolin
