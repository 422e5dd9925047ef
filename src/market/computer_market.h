// The computer clubs' daily market.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every computer club: a roster fill, then at most one market action.
void Script_Avversari(Game& g);

}  // namespace tarvolin
