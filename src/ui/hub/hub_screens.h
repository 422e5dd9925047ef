// The hub screen's rooms and the screens it shows below its header, one at a time: the base
// they share, the one opener that maps a screen kind to its class, Delete_Menu_Sons, the
// routing at every start of the hub screen and the way a navigation step is followed.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "platform/runtime.h"
#include "ui/navigation.h"

namespace tarvolin {

// A screen shown below the hub's header: the news, the browse screens, the team screen, the
// cards, the training planner and the trades screen all derive from it.
class HubScreen : public Object {
 public:
  virtual nav::Screen kind() const = 0;
};

// Whether a screen of this kind is on show.
bool showing(const Runtime& rt, nav::Screen s);
// Opens a screen, unless one of its kind is already on show: the one place where a kind
// becomes a class. Hub, DiamondSpending and Currency are rooms.
void open(Runtime& rt, Game& g, nav::Go go);

// Closes, with their closing steps, the nine hub screens the menu's choices replace.
void Delete_Menu_Sons(Runtime& rt);

// The navigation fields of db, and a step's result written back.
nav::State nav_state(const Game& g);
void write_back(Game& g, const nav::Step& step);
// Runs a control: writes the new state, closes the hub's screens when the step says so and
// `from` (the screen the control was on), drops the touch in progress and opens the screen
// the step leads to. Nothing at all happens when the step leads nowhere.
nav::Step follow(Runtime& rt, Game& g, nav::Control c, Object* from = nullptr);
// The same with a step worked out beforehand (a control whose screen changes a selection slot
// the step was decided by).
void follow_step(Runtime& rt, Game& g, const nav::Step& step, Object* from = nullptr);

// The start of the hub screen, after the hub object is made: the tap that led here is
// dropped, the simulated match of the day is played, and the screen the code names opens.
void hub_start(Runtime& rt, Game& g);

// The hub screen, the sponsor choice, the level-up screen and the offer screens as rooms of
// the runtime, and the dialogs' way to the hub's screens (the message links, the search's
// re-filter).
void register_hub_rooms(Runtime& rt, Game& g);

}  // namespace tarvolin
