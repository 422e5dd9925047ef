// What the game's routines ask of the screens: the one way from game logic to the runtime.
// The runtime side implements it and Game holds it; bare tests and the headless driver hold
// none (or a scripted one), and then nothing is shown and the routines carry on as they would.
// Every operation has a do-nothing default, so a partial implementation stays valid.
#pragma once

#include <string_view>

#include "core/offers.h"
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

  // The daily tick's screens. Without an answer the fixture in selected[4] is played at once
  // by the caller; true when a runner was made that plays it in later frames.
  virtual bool start_off_screen_runner(Game&) { return false; }
  // An off-screen runner is waiting to play or playing.
  virtual bool off_screen_runner_exists(const Game&) const { return false; }
  // The state object's timer 4: the daily tick runs on the next frame.
  virtual void arm_daily_tick(Game&) {}
  // The box score pop-up of fixture match_score.
  virtual void open_box_score(Game&) {}
  // Removes the rewarded-video offer box, when one is up.
  virtual void remove_video_offer(Game&) {}
  // An in-house advert of a kind, unless one is up; the shirt offer box.
  virtual void house_advert(Game&, int /*kind*/) {}
  virtual void shirt_offer(Game&) {}

  // The offer dialog of a club's bid for one of the user's players: whether one is up (there is
  // never a second), and opening one over whatever shows. Without one a bid is dropped.
  virtual bool offer_dialog_exists(const Game&) const { return false; }
  virtual void open_offer_dialog(Game&, const Offerta&) {}
};

}  // namespace tarvolin
