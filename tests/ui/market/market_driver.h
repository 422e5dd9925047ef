// The market's dialogs and screens driven headless: the hub of a new career (July, the window
// open) with its real cards, the players a card would show (one of the user's, a free
// agent, another club's), taps on the dialogs' buttons, amounts typed on the keyboard, and the
// offer dialog of a club's bid recorded (its own dialog is other work).
#pragma once

#include <string>
#include <vector>

#include "ui/hub/hub_driver.h"
#include "ui/keyboard_typing.h"
#include "ui/market/offer_screens.h"

namespace tarvolin::testing {

class RecordingScreens : public RuntimeScreens {
 public:
  using RuntimeScreens::RuntimeScreens;
  bool offer_dialog_exists(const Game&) const override { return false; }
  void open_offer_dialog(Game&, const Offerta& o) override { offers.push_back(o); }
  std::vector<Offerta> offers;
};

class MarketDriver : public HubDriver {
 public:
  MarketDriver() { g.screens = &seam; }

  // The k-th player, in id order, of a club (999: the free agents).
  int player_of(double club, int k = 0) const {
    for (int id = 0; id < count_of(g.db.tot_player); ++id)
      if (g.db.team_from_player(id) == club && k-- == 0) return id;
    ADD_FAILURE() << "no player " << k << " of club " << club;
    return 0;
  }
  int own_player(int k = 0) const { return player_of(g.db.squadra_id, k); }

  // A press, a release or both on the form's button or close box, the dialog at its place.
  void press_button(int area) {
    auto [x, y] = form_button(area);
    press(x, y);
  }
  void release_button(int area) {
    auto [x, y] = form_button(area);
    release(x, y);
  }
  void tap_button(int area) {
    press_button(area);
    release_button(area);
  }

  // The offer screen of a room, for the player, opened as a manage dialog opens it.
  OfferScreen* offer_screen(Room room, int player) {
    g.db.selected[2] = player;
    rt.goto_room(room);
    frames(1);
    return rt.find<OfferScreen>();
  }
  // Taps the amount field, types the digits after what it holds on the keyboard's keys, and OK.
  void type_amount(const std::string& digits) {
    OfferScreen* s = rt.find<OfferScreen>();
    ASSERT_NE(s, nullptr);
    tap(s->amount->x() + 300, s->amount->y() + 40);
    keyboard_obj* k = open_keyboard_of(rt);
    ASSERT_NE(k, nullptr);
    frames(30);
    type_keys(*this, k, digits);
    tap_key(*this, k, keyboard_obj::kOk);
    frames(2);
    ASSERT_EQ(open_keyboard_of(rt), nullptr);
  }
  void tap_offer(int area) { tap_area(rt.find<OfferScreen>()->areas(), area); }

  RecordingScreens seam{rt};
};

}  // namespace tarvolin::testing
