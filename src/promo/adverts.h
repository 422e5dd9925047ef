// The advert networks as the game sees them, and the small routines the rest of the game shows
// and hides adverts with. The game keeps its own record of what it asked of each network and
// hands every call to the networks of Game::ad_networks; this build connects none, so nothing is
// ever ready and no banner, interstitial or video is ever shown. A network whose identifiers
// (build settings, empty by default) are missing is never started.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/advert_networks.h"

namespace tarvolin {

struct Game;

struct RewardedVideoNetwork {
  bool started = false;  // started with the game's identifier (a build setting)
  bool test_mode = false;
  int shows_asked = 0;
  // The events the network sent this frame, taken once per frame (frame number + 1; 0 none).
  uint64_t events_frame = 0;
  std::vector<VideoEvent> events;
};

// The banner network: one banner at the top of the view and full-screen interstitials.
inline constexpr double kBannerHiddenY = -1000;  // the banner stands this far above the view
struct BannerNetwork {
  bool started = false;
  bool banner_created = false;
  int banner_kind = 0;
  double banner_x = 0, banner_y = kBannerHiddenY;
  bool banner_shown = false;
  bool interstitial_loaded = false;  // asked for; a network that answers makes it ready
  int interstitials_shown = 0;
};

// The networks' account identifiers, build settings (empty by default): a network whose
// identifiers are empty is never started and shows nothing.
struct AdvertSettings {
  std::string second_app_id, second_signature;  // the second network's application and key
  std::string interstitial_unit, banner_unit;   // the banner network's two units
};
AdvertSettings advert_settings();

// The web pages of the in-house adverts, the shirt offer, the poll box, the rating prompt and
// the main menu: build settings, empty by default. An advert, box, question or button whose
// page is empty is never shown.
struct PromoPages {
  std::array<std::string, 3> supplement;  // the energy supplement, English, Italian, Spanish
  std::array<std::string, 3> shirts;      // the sister game's shirt shop, by language
  std::string skincare, reviews, blog, pro_edition, herbal;
  std::string poll;                              // the sister game's social page
  std::string store, suggestions, suggestions2;  // the rating prompt's
  // The main menu's: the maker's games, the game's information, its social page, the maker's
  // account; and the credits' names (the thanked ones as "A;B;C").
  std::string games, info, social, social_account;
  std::string credits_creator, credits_thanks;
};
PromoPages promo_pages();

// Starts the rewarded-video network with the game's identifier (a build setting) and its test
// mode off; with no identifier it stays off. Done when db is made and by every video offer.
void Ads_Avvia_Video(Game& g);
// A video ready to play, and playing one (a network reports its end as a VideoEvent).
bool rewarded_video_ready(Game& g);
void show_rewarded_video(Game& g);

// Today's rewarded-video prize, drawn after a reseed: 0 a diamond (1/6), 1 coin money (1/3),
// 2 coach experience (1/2).
void Ads_Cosa(Game& g);

// The banner shown and hidden; the last call wins.
void AdsG_Banner(Game& g);
void AdsG_Die(Game& g);

// The banner network's interstitial: asked for, ready (only when a network says so), shown.
void load_interstitial(Game& g);
bool interstitial_ready(Game& g);
void show_interstitial(Game& g);

// An in-house advert of kind 0..7, unless one is up or the call-up or the sponsor choice
// screen shows.
void Ads_Crea(Game& g, int kind);
// Removes the in-house advert when one is up.
void Ads_Die(Game& g);
// An in-house advert of a drawn kind, each after a reseed and a rounded draw (so the two ends
// come at half the weight of the others):
//   Ads_Random: 0..9, above 5 kind 5, so kinds 0..5 (kind 5 half the time);
//   Ads_Interstitial: 0..12; 0 to 2 kind 2, then each two numbers the next kind up to 7;
//   Ads_Banner: 0..6; 0 to 3 the top banner 0, else the top banner 1.
void Ads_Random(Game& g);
void Ads_Interstitial(Game& g);
void Ads_Banner(Game& g);
// The kinds those draws give for a draw r.
int random_advert_kind(int r);
int interstitial_advert_kind(int r);
int banner_advert_kind(int r);

// The daily tick's last step: unless the level-up, sponsor choice, call-up or live match screen
// shows, after a reseed a rounded draw 0..18: below 2 the paid edition's pop-up (kind 6), 2 to
// 8 the banner network's interstitial when it is ready, else nothing.
void end_of_day_advert_roll(Game& g);

// The shirt offer box of 8 June.
void Offerta_TShirt(Game& g);

// The second network: interstitials and its wall of other apps; neither does anything while
// the network was not started (its identifiers are build settings of the start-up).
struct SecondAdvertNetwork {
  bool started = false;
  int starts = 0;  // the start-up starts it, and the more-apps button again
  bool switches[2] = {false, false};
  int interstitials_asked = 0;
  int walls_asked = 0;
  uint64_t events_frame = 0;
  std::vector<SecondNetworkEvent> events;
};
void Ads_Second_Interstitial(Game& g);
void Ads_Second_Wall(Game& g);

// The start-up's calls, in this order: the second network with its identifier, its signature
// and two switches; the banner network with its interstitial unit; then the banner of a kind at
// (x, y), where the start-up puts it above the view, hidden until a dialog shows it.
void start_second_network(Game& g, const AdvertSettings& s, bool switch1, bool switch2);
void start_banner_network(Game& g, const AdvertSettings& s);
void add_banner(Game& g, const AdvertSettings& s, int kind, double x, double y);

// The events each network sent, taken from it once per frame and handed to every object that
// listens in that frame: the first asker of a frame takes them, and the state object asks at
// every frame, so an event never waits for a listener made later.
const std::vector<VideoEvent>& video_events(Game& g, uint64_t frame);
const std::vector<SecondNetworkEvent>& second_network_events(Game& g, uint64_t frame);
void take_advert_events(Game& g, uint64_t frame);

}  // namespace tarvolin
