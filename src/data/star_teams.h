// The hidden star-team modes: three coach names rebuild clubs 7 and 10 of
// League A from fixed seed players while a new career is built.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Easter_Db(Game& g);

}  // namespace tarvolin
