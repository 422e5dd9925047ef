// The hub room until the hub screen arrives: the game's title over the night-blue floor.
#pragma once

#include "platform/runtime.h"

namespace tarvolin {

void register_hub_stand_in(Runtime& rt);

}  // namespace tarvolin
