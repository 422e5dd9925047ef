// The rooms of the premium currency: the currency screen (the coin exchange and the video offer)
// and the diamond spending screen (the boost shop).
#pragma once

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

void register_promo_rooms(Runtime& rt, Game& g);

}  // namespace tarvolin
