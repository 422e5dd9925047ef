// Computer clubs signing free agents.
#pragma once

#include "core/game.h"

namespace tarvolin {

// The ordinary signing: the first free agent of the needed role whose ask lies
// between three quarters of the club's room and the room, with an overall of
// at least base + 2.2 x category. Returns the player, or 999999.
double Ingaggia_Avv(Game& g, int club, double base, double share);

}  // namespace tarvolin
