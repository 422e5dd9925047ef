#include "promo/adverts.h"

#include "build_settings.h"
#include "core/game.h"

namespace tarvolin {

void Ads_Avvia_Video(Game& g) {
  g.rewarded_video.account = TARVOLIN_REWARDED_VIDEO_ACCOUNT;
  g.rewarded_video.test_mode = false;
  g.rewarded_video.started = !g.rewarded_video.account.empty();
}

void AdsG_Banner(Game& g) { g.banner = BannerAdvert{0, 0}; }

void AdsG_Die(Game& g) { g.banner = BannerAdvert{0, -1000}; }

void Ads_Die(Game&) {}

void Ads_Second_Interstitial(Game& g) {
  if (g.second_network.started) ++g.second_network.interstitials_asked;
}

}  // namespace tarvolin
