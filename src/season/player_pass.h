// The daily pass over every player: injuries, condition, suspensions, development and
// contracts.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every player once a day: rebuilds the wage bills, counts injuries and bans down, restores
// condition, develops players and runs contracts out.
void Script_Accorpato(Game& g);

}  // namespace tarvolin
