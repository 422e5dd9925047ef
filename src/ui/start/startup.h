// What the program does once at every start, before the user can act (a restart from the hub's
// BACK TO MENU counts as a start): the rating counter's step, the advert networks in their
// order, then the main menu. It lives in the start-up room for its one frame.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "promo/adverts.h"

namespace tarvolin {

class startup : public Object {
 public:
  explicit startup(Game& g, AdvertSettings ads = advert_settings()) : g_(g), ads_(std::move(ads)) {}
  void on_create() override;

 private:
  Game& g_;
  AdvertSettings ads_;
};

// The start-up's steps without the runtime: the rating counter in "rate.ini", then the second
// network (with both its switches on), the banner network and its banner, hidden above the view.
void run_startup(Game& g, const AdvertSettings& ads);

}  // namespace tarvolin
