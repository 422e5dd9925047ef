#include "ui/start/startup.h"

#include "core/rooms.h"
#include "platform/runtime.h"
#include "promo/rating_counter.h"

namespace tarvolin {

namespace {

constexpr int kBannerKind = 1;

}  // namespace

void run_startup(Game& g, const AdvertSettings& ads) {
  // The runtime draws straight to the view and reports no double taps: nothing to set here.
  count_down_rating_counter();
  start_second_network(g, ads, true, true);
  start_banner_network(g, ads);
  add_banner(g, ads, kBannerKind, 0, kBannerHiddenY);
}

void startup::on_create() {
  run_startup(g_, ads_);
  runtime().goto_room(kRoomMainMenu);
}

}  // namespace tarvolin
