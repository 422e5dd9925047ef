// The rooms of the program's start and of the way into a new career: the start-up, the main
// menu, the new-coach form, the loading screen, the championship choice and the club choice.
#pragma once

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

void register_start_rooms(Runtime& rt, Game& g);

// A program start in a fresh runtime: the state object, the state's creation, the start rooms,
// and the start-up room, which opens the main menu. The caller registers the hub's rooms.
void open_game(Runtime& rt, Game& g);

}  // namespace tarvolin
