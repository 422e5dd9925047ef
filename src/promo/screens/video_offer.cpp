/*
 * Decides at the box's creation whether it stays; the readiness test is a constant false, so
 * can_stay fails whatever the other conditions say.
 */
#include "promo/screens/video_offer.h"

namespace tarvolin {

bool rewarded_video_ready(const Game&) { return false; }

bool video_offer::can_stay(const Game& g) {
  const bool network = g.sys != nullptr && g.sys->network_connected();
  return network && g.db.Ads_Partita == 0 && rewarded_video_ready(g);
}

void video_offer::on_create() {
  if (!can_stay(g_)) destroy();
}

}  // namespace tarvolin
