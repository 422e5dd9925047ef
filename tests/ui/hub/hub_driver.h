// The hub screen driven headless: a new career at the hub room with its real screens and rooms
// (the diamond spending room counts its arrivals), and helpers that tap the menu's entries and
// the screens' rows.
#pragma once

#include <vector>

#include "ui/cards/player_card.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_menu.h"
#include "ui/hub/hub_screens.h"
#include "ui/promo/diamond_spending.h"
#include "ui/promo/reward_toast.h"
#include "ui/screen_driver.h"
#include "ui/state_object.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/stats_team.h"
#include "ui/team/team_card.h"

namespace tarvolin::testing {

class HubDriver : public ScreenDriver {
 public:
  HubDriver() {
    // The career's first diamond is taken as landed, so pictures show the screens clear.
    land_reward_cards(rt, g);
    rt.create<StateObject>(g);  // the state object's tick timer, as the game has it
    register_hub_rooms(rt, g);
    rt.register_room(kRoomDiamondSpending, [this](Runtime& r) {
      ++shop_visits;
      r.create<diamond_spending>(g);
    });
    rt.goto_room(kRoomHub);
    frames(1);
  }
  ~HubDriver() { install_dialog_hooks(nullptr); }

  hub_menu* hub() const { return rt.find<hub_menu>(); }
  template <class T>
  T* find() const {
    return rt.find<T>();
  }
  bool showing(nav::Screen s) const { return tarvolin::showing(rt, s); }
  // What the navigation last opened: the diamond spending or currency room, or else the screen
  // on show below the header, with the tab a card or the team screen shows (its first tab reads
  // as none; the team screen's asked tab stands a frame after it opens).
  nav::Go shown() const {
    if (rt.current_room() == kRoomDiamondSpending) return {nav::Screen::DiamondSpending};
    if (rt.current_room() == kRoomCurrency) return {nav::Screen::Currency};
    for (const HubScreen* s : rt.find_all<HubScreen>()) {
      nav::Go go{s->kind()};
      if (const auto* card = dynamic_cast<const player_card*>(s)) {
        if (card->opz_sel != nav::kCardSkills) go.tab = card->opz_sel;
      } else if (dynamic_cast<const team_card*>(s) != nullptr) {
        if (rt.find<info_team>()) go.tab = nav::kTeamInfo;
        if (rt.find<finance_team>()) go.tab = nav::kTeamFinance;
        if (rt.find<stats_team>()) go.tab = nav::kTeamStats;
      }
      return go;
    }
    return {};
  }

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

  int shop_visits = 0;  // arrivals at the diamond spending room
};

}  // namespace tarvolin::testing
