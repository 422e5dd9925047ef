// Club boards: coach hiring and firing and the crisis checks of every club.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Per club: hires a coach where there is none, warns and fires on low confidence, runs the
// crisis checks and sets the wage bill to 0 for the player pass to rebuild.
void Squadre_Unico(Game& g);

}  // namespace tarvolin
