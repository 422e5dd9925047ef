// The room the game opens in until the real start-up screens arrive.
#pragma once

#include "platform/runtime.h"

namespace tarvolin {

inline constexpr int kStartupRoom = 1;

void register_startup_room(Runtime& rt);

}  // namespace tarvolin
