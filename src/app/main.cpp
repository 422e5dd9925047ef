// The game: one window, the runtime's frame loop, and a fresh runtime and state
// object when the game asks to restart (its way back to the main menu).
#include <cstdio>
#include <memory>
#include <string>

#include "core/game.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/sdl_system_services.h"
#include "ui/hub/hub_screens.h"
#include "ui/match/match_rooms.h"
#include "ui/runtime_screens.h"
#include "ui/start/start_rooms.h"

int main() {
  std::string error;
  auto canvas = tarvolin::Canvas::create_window("Tarvolin", &error);
  if (!canvas) {
    std::fprintf(stderr, "tarvolin: cannot start without a display (%s)\n", error.c_str());
    return 1;
  }
  if (!canvas->fonts_ok())
    std::fprintf(stderr, "tarvolin: the fonts were not found; texts will not show\n");
  tarvolin::SdlSystemServices services(canvas->window());
  for (;;) {
    auto game = std::make_unique<tarvolin::Game>();
    game->sys = &services;
    // Made after the game and freed before it: nothing of the runtime outlives the career.
    tarvolin::Runtime runtime(canvas.get());
    tarvolin::RuntimeScreens screens(runtime);
    game->screens = &screens;
    tarvolin::open_game(runtime, *game);
    tarvolin::register_hub_rooms(runtime, *game);
    tarvolin::register_match_rooms(runtime, *game);
    runtime.run();
    if (!runtime.restart_requested()) break;
  }
  return 0;
}
