// What the game's routines ask of the screens: the one way from game logic to the runtime.
// The runtime side implements it and Game holds it; bare tests and the headless driver hold
// none (or a scripted one), and then nothing is shown and the routines carry on as they would.
// Every operation has a do-nothing default, so a partial implementation stays valid.
#pragma once

#include <string_view>

#include "core/rooms.h"

namespace tarvolin {

struct Game;

class ScreenSeam {
 public:
  virtual ~ScreenSeam() = default;
  // Opens the message dialog at once, over whatever shows; several may stand at once.
  virtual void message_box(Game&, std::string_view /*text*/, std::string_view /*date_text*/,
                           double /*link1*/, double /*link2*/) {}
  // Changes the screen showing (the call-up, the sponsor choice, the level-up...).
  virtual void go_to(Game&, Room) {}
  // The screen showing now; kRoomNone without a runtime.
  virtual Room current_room(const Game&) const { return kRoomNone; }
};

}  // namespace tarvolin
