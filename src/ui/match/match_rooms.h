// The rooms of the user's match day: the call-up (its ten slots and its squad list) and the live
// match (which places its two line-up panels itself).
#pragma once

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

void register_match_rooms(Runtime& rt, Game& g);

}  // namespace tarvolin
