// Financial crises of the user's club.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The user's club deep in debt: the crisis, its players on sale, a new president or the sack.
void Crisi_Finanziaria(Game& g);

}  // namespace tarvolin
