// The screens' side of the seam the game's routines reach them through: the message dialog,
// screen changes and the screen showing, all on one runtime.
#pragma once

#include "core/screen_seam.h"
#include "platform/runtime.h"

namespace tarvolin {

class RuntimeScreens : public ScreenSeam {
 public:
  explicit RuntimeScreens(Runtime& rt) : rt_(rt) {}
  void message_box(Game& g, std::string_view text, std::string_view date_text, double link1,
                   double link2) override;
  void go_to(Game&, Room room) override { rt_.goto_room(room); }
  Room current_room(const Game&) const override { return static_cast<Room>(rt_.current_room()); }

 private:
  Runtime& rt_;
};

}  // namespace tarvolin
