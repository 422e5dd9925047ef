/*
 * Keeps the game's own record of each advert network and passes every request on to the networks
 * object held by Game, when there is one. Starting a network sets its started flag, and the later
 * banner, interstitial and wall requests do nothing until that flag is set. In-house adverts take
 * another path: a draw is turned into a kind, and Ads_Crea hands the kind to the screens. Network
 * events are fetched into lists on the first request of a frame and read from there for the rest
 * of it.
 */
#include "promo/adverts.h"

#include <algorithm>

#include "build_settings.h"
#include "core/game.h"
#include "platform/rounding.h"

namespace tarvolin {

namespace {

AdvertNetworks* networks(Game& g) { return g.ad_networks; }

// A rounded draw 0..n after a reseed from the clock, as a whole number.
int fresh_draw(Game& g, double n) {
  // The reseed comes before the draw, so the result does not follow from earlier draws. It also
  // moves the shared generator, which changes what later users of g.rng get.
  g.rng.reseed_from_clock();
  return to_int(g.rng.random_round(n));
}

}  // namespace

AdvertSettings advert_settings() {
  // Filled by position, in the field order of AdvertSettings. All four are strings, so a swapped
  // pair would still compile.
  return {TARVOLIN_SECOND_NETWORK_APP_ID, TARVOLIN_SECOND_NETWORK_SIGNATURE,
          TARVOLIN_INTERSTITIAL_UNIT, TARVOLIN_BANNER_UNIT};
}

PromoPages promo_pages() {
  PromoPages p;
  p.supplement = {TARVOLIN_SUPPLEMENT_PAGE_URL_EN, TARVOLIN_SUPPLEMENT_PAGE_URL_IT,
                  TARVOLIN_SUPPLEMENT_PAGE_URL_ES};
  p.shirts = {TARVOLIN_SHIRT_SHOP_URL_EN, TARVOLIN_SHIRT_SHOP_URL_IT, TARVOLIN_SHIRT_SHOP_URL_ES};
  p.skincare = TARVOLIN_SKINCARE_PAGE_URL;
  p.reviews = TARVOLIN_REVIEWS_PAGE_URL;
  p.blog = TARVOLIN_BLOG_PAGE_URL;
  p.pro_edition = TARVOLIN_PRO_EDITION_PAGE_URL;
  p.herbal = TARVOLIN_HERBAL_PAGE_URL;
  p.poll = TARVOLIN_POLL_PAGE_URL;
  p.store = TARVOLIN_STORE_PAGE_URL;
  p.suggestions = TARVOLIN_SUGGESTIONS_ADDRESS;
  p.suggestions2 = TARVOLIN_SUGGESTIONS_ADDRESS_2;
  p.games = TARVOLIN_GAMES_PAGE_URL;
  p.info = TARVOLIN_INFO_PAGE_URL;
  p.social = TARVOLIN_SOCIAL_PAGE_URL;
  p.social_account = TARVOLIN_SOCIAL_ACCOUNT_URL;
  p.credits_creator = TARVOLIN_CREDITS_CREATOR;
  p.credits_thanks = TARVOLIN_CREDITS_THANKS;
  return p;
}

void Ads_Avvia_Video(Game& g) {
  const std::string_view game_id = TARVOLIN_REWARDED_VIDEO_ACCOUNT;
  g.rewarded_video.test_mode = false;
  // Records whether there is an identifier, not whether a network answered.
  g.rewarded_video.started = !game_id.empty();
  if (AdvertNetworks* n = networks(g)) n->start_video_network(game_id, false);
}

bool rewarded_video_ready(Game& g) {
  AdvertNetworks* n = networks(g);
  return n != nullptr && n->video_ready();
}

void show_rewarded_video(Game& g) {
  if (!rewarded_video_ready(g)) return;
  ++g.rewarded_video.shows_asked;
  // Ready already implies a networks object, so the pointer needs no second test here.
  networks(g)->show_video();
}

void Ads_Cosa(Game& g) {
  g.rng.reseed_from_clock();
  // Rounding gives 0 to 3, and 3 is folded into 2: the half weight of 3 (1/6) joins the 1/3 of 2.
  g.db.COSAGUADAGNERAI = std::min(2.0, g.rng.random_round(3));
}

namespace {

// The record follows every call, but the network hears of it only once add_banner has made a
// banner. Shown is judged by the halfway height, -500: 0 counts as shown, -1000 as hidden.
void move_banner(Game& g, double y) {
  BannerNetwork& b = g.banner_ads;
  b.banner_shown = y > kBannerHiddenY / 2;
  b.banner_x = 0;
  b.banner_y = y;
  if (AdvertNetworks* n = networks(g); n != nullptr && b.banner_created) n->move_banner(0, y);
}

}  // namespace

void AdsG_Banner(Game& g) { move_banner(g, 0); }
void AdsG_Die(Game& g) { move_banner(g, kBannerHiddenY); }

void load_interstitial(Game& g) {
  if (!g.banner_ads.started) return;
  // Only notes that a load was asked for. Whether one can be shown is decided by
  // interstitial_ready, which asks the network.
  g.banner_ads.interstitial_loaded = true;
  if (AdvertNetworks* n = networks(g)) n->load_interstitial();
}

bool interstitial_ready(Game& g) {
  AdvertNetworks* n = networks(g);
  return g.banner_ads.started && n != nullptr && n->interstitial_ready();
}

void show_interstitial(Game& g) {
  if (!interstitial_ready(g)) return;
  g.banner_ads.interstitial_loaded = false;
  g.banner_ads.interstitials_shown += 1;
  networks(g)->show_interstitial();
}

// The common gate for in-house adverts. A kind outside 0 to 7, a game without screens, or the
// call-up or sponsor choice room ends it with no effect.
void Ads_Crea(Game& g, int kind) {
  if (!g.screens || kind < 0 || kind > 7) return;
  const Room room = g.screens->current_room(g);
  if (room == kRoomCallUp || room == kRoomSponsorChoice) return;
  g.screens->house_advert(g, kind);
}

void Ads_Die(Game& g) {
  if (g.screens) g.screens->remove_house_advert(g);
}

int random_advert_kind(int r) { return std::clamp(r, 0, 5); }
// From 3 on, each pair of draws shares a kind: 3 and 4 give 3, 5 and 6 give 4, and 11 and 12 give
// 7. The min holds larger values at 7.
int interstitial_advert_kind(int r) { return r <= 2 ? 2 : std::min(7, (r + 3) / 2); }
int banner_advert_kind(int r) { return r <= 3 ? 0 : 1; }

// In these three the draw is made before Ads_Crea looks at the room, so the generator is reseeded
// even when no advert appears.
void Ads_Random(Game& g) { Ads_Crea(g, random_advert_kind(fresh_draw(g, 9))); }
void Ads_Interstitial(Game& g) { Ads_Crea(g, interstitial_advert_kind(fresh_draw(g, 12))); }
void Ads_Banner(Game& g) { Ads_Crea(g, banner_advert_kind(fresh_draw(g, 6))); }

void end_of_day_advert_roll(Game& g) {
  // Without screens the room is kRoomNone, which passes the test below: the draw is still made and
  // an interstitial may still show, while Ads_Crea does nothing.
  const Room room = g.screens ? g.screens->current_room(g) : kRoomNone;
  if (room == kRoomLevelUp || room == kRoomSponsorChoice || room == kRoomCallUp ||
      room == kRoomLiveMatch)
    return;
  const int r = fresh_draw(g, 18);
  // Draws 0 and 1 together have a chance of 1/12, since 0 has half weight; 2 to 8 have 7/18. When
  // no interstitial is ready, those draws show nothing in its place.
  if (r < 2) {
    Ads_Crea(g, 6);
  } else if (r < 9 && interstitial_ready(g)) {
    show_interstitial(g);
  }
}

void Offerta_TShirt(Game& g) {
  if (g.screens) g.screens->shirt_offer(g);
}

void Ads_Second_Interstitial(Game& g) {
  if (!g.second_network.started) return;
  // Counts requests, so it grows even with no networks object to pass them to.
  ++g.second_network.interstitials_asked;
  if (AdvertNetworks* n = networks(g)) n->show_second_interstitial();
}

void Ads_Second_Wall(Game& g) {
  if (!g.second_network.started) return;
  ++g.second_network.walls_asked;
  if (AdvertNetworks* n = networks(g)) n->show_wall();
}

void start_second_network(Game& g, const AdvertSettings& s, bool switch1, bool switch2) {
  // Both identifiers are needed. A repeated call is let through: it raises starts and replaces the
  // two switches.
  if (s.second_app_id.empty() || s.second_signature.empty()) return;
  SecondAdvertNetwork& n = g.second_network;
  n.started = true;
  ++n.starts;
  n.switches[0] = switch1;
  n.switches[1] = switch2;
  if (AdvertNetworks* net = networks(g))
    net->start_second_network(s.second_app_id, s.second_signature, switch1, switch2);
}

void start_banner_network(Game& g, const AdvertSettings& s) {
  if (s.interstitial_unit.empty()) return;
  g.banner_ads.started = true;
  if (AdvertNetworks* n = networks(g)) n->start_banner_network(s.interstitial_unit);
}

// Must follow start_banner_network, since without the started flag nothing is recorded or created.
// The banner unit is tested only here, so interstitials can run without a banner.
void add_banner(Game& g, const AdvertSettings& s, int kind, double x, double y) {
  BannerNetwork& b = g.banner_ads;
  if (!b.started || s.banner_unit.empty()) return;
  b.banner_created = true;
  b.banner_kind = kind;
  b.banner_x = x;
  b.banner_y = y;
  b.banner_shown = y > kBannerHiddenY / 2;
  if (AdvertNetworks* n = networks(g)) n->create_banner(s.banner_unit, kind, x, y);
}

const std::vector<VideoEvent>& video_events(Game& g, uint64_t frame) {
  RewardedVideoNetwork& v = g.rewarded_video;
  // The stored number is frame + 1 because 0 means nothing was taken yet; otherwise frame 0 would
  // look already fetched. The returned list is the shared one, cleared at the first request of
  // another frame, so a caller must not keep the reference beyond its frame.
  if (v.events_frame != frame + 1) {
    v.events_frame = frame + 1;
    v.events.clear();
    if (AdvertNetworks* n = networks(g))
      while (std::optional<VideoEvent> e = n->next_video_event()) v.events.push_back(*e);
  }
  return v.events;
}

const std::vector<SecondNetworkEvent>& second_network_events(Game& g, uint64_t frame) {
  SecondAdvertNetwork& s = g.second_network;
  // The same once-per-frame rule as video_events, with its own frame mark, so fetching one
  // network's events leaves the other's waiting.
  if (s.events_frame != frame + 1) {
    s.events_frame = frame + 1;
    s.events.clear();
    if (AdvertNetworks* n = networks(g))
      while (std::optional<SecondNetworkEvent> e = n->next_second_event()) s.events.push_back(*e);
  }
  return s.events;
}

void take_advert_events(Game& g, uint64_t frame) {
  // Called for the fetching alone; the lists stay in Game for the listeners of this frame.
  video_events(g, frame);
  second_network_events(g, frame);
}

}  // namespace tarvolin
