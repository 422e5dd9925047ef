// The screens of the premium currency driven headless: the hub of a new career with its real
// rooms, the currency and diamond spending rooms among them, and the outside networks scripted.
#pragma once

#include <string>

#include "scripted_networks.h"
#include "ui/hub/hub_driver.h"
#include "ui/promo/currency_panel.h"
#include "ui/promo/diamond_spending.h"
#include "ui/promo/reward_toast.h"

namespace tarvolin::testing {

// The screens seam with an off-screen match that can be said to be under way.
class MatchScreens : public RuntimeScreens {
 public:
  using RuntimeScreens::RuntimeScreens;
  bool off_screen_runner_exists(const Game& g) const override {
    return match_under_way || RuntimeScreens::off_screen_runner_exists(g);
  }
  bool match_under_way = false;
};

class PromoDriver : public HubDriver {
 public:
  PromoDriver() {
    g.screens = &match_screens;
    g.pages.shirts = {"https://example.org/shirts/en", "https://example.org/shirts/it",
                      "https://example.org/shirts/es"};
  }

  // Goes to a room and lets it open.
  void go(Room room) {
    rt.goto_room(room);
    frames(1);
  }
  // The diamond spending screen reached with a navigation code.
  diamond_spending* shop_at(int code) {
    g.db.pag_situa = code;
    go(kRoomDiamondSpending);
    return rt.find<diamond_spending>();
  }
  // Taps the middle of a row's upper part.
  void tap_row(int number) {
    diamond_spending* s = rt.find<diamond_spending>();
    tap(360, s->row_top(number) + 60);
  }
  void yes() {
    auto [x, y] = form_button(DialogForm::kLeft);
    tap(x, y);
  }
  // A row bought: its tap, the question's YES and the message closed.
  void buy(int number) {
    tap_row(number);
    yes();
    close_messages();
  }
  // A picture named for this suite.
  void picture(const std::string& name) { shot("promo_" + name); }

  MatchScreens match_screens{rt};
  ScriptedNetworks net{g};
};

}  // namespace tarvolin::testing
