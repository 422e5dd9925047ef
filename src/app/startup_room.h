// The room the game opens in until the real start-up screens arrive.
#pragma once

#include "core/rooms.h"
#include "platform/runtime.h"

namespace tarvolin {

inline constexpr int kStartupRoom = kRoomStartup;

void register_startup_room(Runtime& rt);

}  // namespace tarvolin
