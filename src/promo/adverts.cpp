#include "promo/adverts.h"

#include "build_settings.h"
#include "core/game.h"

namespace tarvolin {

void Ads_Avvia_Video(Game& g) {
  g.rewarded_video.account = TARVOLIN_REWARDED_VIDEO_ACCOUNT;
  g.rewarded_video.test_mode = false;
  g.rewarded_video.started = !g.rewarded_video.account.empty();
}

}  // namespace tarvolin
