#include "promo/adverts.h"

#include <algorithm>

#include "build_settings.h"
#include "core/game.h"
#include "platform/rounding.h"

namespace tarvolin {

void Ads_Avvia_Video(Game& g) {
  g.rewarded_video.account = TARVOLIN_REWARDED_VIDEO_ACCOUNT;
  g.rewarded_video.test_mode = false;
  g.rewarded_video.started = !g.rewarded_video.account.empty();
}

void Ads_Cosa(Game& g) {
  g.rng.reseed_from_clock();
  g.db.COSAGUADAGNERAI = std::min(2.0, g.rng.random_round(3));
}

void AdsG_Banner(Game& g) {
  g.banner_ads.banner_shown = true;
  g.banner_ads.banner_x = g.banner_ads.banner_y = 0;
}
void AdsG_Die(Game& g) {
  g.banner_ads.banner_shown = false;
  g.banner_ads.banner_x = 0;
  g.banner_ads.banner_y = kBannerHiddenY;
}

void load_interstitial(Game& g) { g.banner_ads.interstitial_loaded = true; }

// No banner network answers on this machine, so no interstitial is ever ready.
bool interstitial_ready(const Game&) { return false; }

void show_interstitial(Game& g) {
  if (!interstitial_ready(g)) return;
  g.banner_ads.interstitial_loaded = false;
  g.banner_ads.interstitials_shown += 1;
}

void Ads_Crea(Game& g, int kind) {
  if (!g.screens || kind < 0 || kind > 7) return;
  const Room room = g.screens->current_room(g);
  if (room == kRoomCallUp || room == kRoomSponsorChoice) return;
  g.screens->house_advert(g, kind);
}

void Ads_Interstitial(Game& g) {
  g.rng.reseed_from_clock();
  const int r = to_int(g.rng.random_round(12));
  Ads_Crea(g, r <= 2 ? 2 : (r + 3) / 2);
}

void Ads_Random(Game& g) {
  g.rng.reseed_from_clock();
  Ads_Crea(g, std::min(5, to_int(g.rng.random_round(9))));
}

void Offerta_TShirt(Game& g) {
  if (g.screens) g.screens->shirt_offer(g);
}

void Ads_Die(Game&) {}

void Ads_Second_Interstitial(Game& g) {
  if (g.second_network.started) ++g.second_network.interstitials_asked;
}

void Ads_Second_Wall(Game& g) {
  if (g.second_network.started) ++g.second_network.walls_asked;
}

AdvertSettings advert_settings() {
  return {TARVOLIN_SECOND_NETWORK_APP_ID, TARVOLIN_SECOND_NETWORK_SIGNATURE,
          TARVOLIN_INTERSTITIAL_UNIT, TARVOLIN_BANNER_UNIT};
}

void start_second_network(Game& g, const AdvertSettings& s, bool switch1, bool switch2) {
  if (s.second_app_id.empty() || s.second_signature.empty()) return;
  SecondAdvertNetwork& n = g.second_network;
  n.started = true;
  ++n.starts;
  n.switches[0] = switch1;
  n.switches[1] = switch2;
}

void start_banner_network(Game& g, const AdvertSettings& s) {
  if (!s.interstitial_unit.empty()) g.banner_ads.started = true;
}

void add_banner(Game& g, const AdvertSettings& s, int kind, double x, double y) {
  BannerNetwork& n = g.banner_ads;
  if (!n.started || s.banner_unit.empty()) return;
  n.banner_created = true;
  n.banner_kind = kind;
  n.banner_x = x;
  n.banner_y = y;
  n.banner_shown = y > kBannerHiddenY / 2;
}

}  // namespace tarvolin
