// League calendars: a double round robin from fixed pairing tables.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Generazione_Cale(Game& g, int champ);     // the four 16-club leagues
void Generazione_Cale14S(Game& g, int champ);  // the two 14-club First Division groups

}  // namespace tarvolin
