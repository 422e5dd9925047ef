// The hub screen driven headless: a new career at the hub room with its real screens, the
// screens of later work stood in for by plain cards that answer the back key as the
// navigation says, and helpers that tap the menu's entries and the screens' rows.
#pragma once

#include <vector>

#include "promo/screens/reward_toast.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_menu.h"
#include "ui/hub/hub_screens.h"
#include "ui/screen_driver.h"
#include "ui/state_object.h"

namespace tarvolin::testing {

// A card or screen of later work: it shows what it is and goes back by the navigation.
class StandInScreen : public HubScreen {
 public:
  StandInScreen(Game& g, nav::Go go) : g_(g), go_(go) {}
  nav::Screen kind() const override { return go_.to; }
  int tab() const { return go_.tab; }
  void on_back() override {
    switch (go_.to) {
      case nav::Screen::PlayerCard:
        follow(runtime(), g_, nav::Control::BackOnPlayer, this);
        break;
      case nav::Screen::CoachCard:
        follow(runtime(), g_, nav::Control::BackOnCoach, this);
        break;
      case nav::Screen::TeamCard:
        follow(runtime(), g_, nav::Control::BackOnTeam, this);
        break;
      default:
        break;
    }
  }

 private:
  Game& g_;
  nav::Go go_;
};

class StandIns : public LaterScreens {
 public:
  void open(Runtime& rt, Game& g, nav::Go go) override {
    opened.push_back(go);
    rt.create<StandInScreen>(g, go);
  }
  std::vector<nav::Go> opened;
};

class HubDriver : public ScreenDriver {
 public:
  HubDriver() {
    // The career's first diamond is taken as landed, so pictures show the screens clear.
    land_reward_cards(rt, g);
    rt.create<StateObject>(g);  // the state object's tick timer, as the game has it
    register_hub_rooms(rt, g);
    install_later_screens(&stand_ins);
    rt.goto_room(kRoomHub);
    frames(1);
  }
  ~HubDriver() {
    install_later_screens(nullptr);
    install_dialog_hooks(nullptr);
  }

  hub_menu* hub() const { return rt.find<hub_menu>(); }
  template <class T>
  T* find() const {
    return rt.find<T>();
  }
  bool showing(nav::Screen s) const { return tarvolin::showing(rt, s); }

  // Opens the menu with the logo and lets it slide in.
  void open_menu() {
    tap(60, 60);
    frames(40);
  }
  // The menu's entry k, opened from wherever the hub stands.
  void choose(int entry) {
    if (hub()->menu_x != hub_menu::kOpen) open_menu();
    const float y = hub_menu::banner_heightm + hub()->entries().offset() +
                    (entry + 0.5f) * hub_menu::kEntryHeight;
    if (y > 1270) {
      drag(300, 1200, 700, 10);  // the last entries lie below the view: bring them up
      frames(60);
      choose(entry);
      return;
    }
    tap(300, y);
  }
  // Moves the finger from y0 to y1 in `steps` frames while held, then lifts it.
  void drag(double x, double y0, double y1, int steps) {
    rt.inject_press(x, y0);
    frames(1);
    for (int k = 1; k <= steps; ++k) {
      rt.inject_move(x, y0 + (y1 - y0) * k / steps);
      frames(1);
    }
    rt.inject_release(x, y1);
    frames(1);
  }
  // Closes every message dialog with its OK.
  void close_messages() {
    for (int guard = 0; guard < 20 && rt.find<message>() != nullptr; ++guard) {
      frames(1);
      tap(kDialogX + 352, kDialogY + 655);
    }
  }

  StandIns stand_ins;
};

}  // namespace tarvolin::testing
