// The advert networks as the game sees them. There is no network on this
// machine: the game keeps its own record of what it asked for, and a network
// whose account setting is empty does nothing.
#pragma once

#include <string>

namespace tarvolin {

struct Game;

struct RewardedVideoNetwork {
  bool started = false;
  bool test_mode = false;
  std::string account;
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

// Starts the rewarded-video network with the game's account (a build setting)
// and its test mode off; with no account it stays off.
void Ads_Avvia_Video(Game& g);

// Today's rewarded-video prize, drawn after a reseed: 0 a diamond (1/6), 1 coin money (1/3),
// 2 coach experience (1/2).
void Ads_Cosa(Game& g);

// The banner shown and hidden; the last call wins.
void AdsG_Banner(Game& g);
void AdsG_Die(Game& g);

// The banner network's interstitial: asked for, ready (never, with no network here), shown.
void load_interstitial(Game& g);
bool interstitial_ready(const Game& g);
void show_interstitial(Game& g);

// An in-house advert of kind 0..7, unless the call-up or the sponsor choice screen shows.
void Ads_Crea(Game& g, int kind);

// An in-house advert of a drawn kind, after a reseed: a rounded draw 0..12, so 0 and 12 come at
// half the weight of the others; 0 to 2 give kind 2, then each two numbers the next kind up to
// 7. The competitions list shows one at every opening.
void Ads_Interstitial(Game& g);

// An in-house advert of a drawn kind, after a reseed: a rounded draw 0..9 (0 and 9 at half
// the weight of the others), 5 and above giving kind 5, half the time. The manage dialogs show
// one as they close.
void Ads_Random(Game& g);

// The club shirt offer box; nothing in the game depends on it.
void Offerta_TShirt(Game& g);

// Removes the in-house advert when one is up; there is none until the in-house adverts come.
void Ads_Die(Game& g);

// Asks the second network for an interstitial; does nothing while the network was not started
// (its identifiers are build settings of the start-up).
struct SecondAdvertNetwork {
  bool started = false;
  int starts = 0;  // the start-up starts it, and the more-apps button again
  bool switches[2] = {false, false};
  int interstitials_asked = 0;
  int walls_asked = 0;  // its wall of other apps
};
void Ads_Second_Interstitial(Game& g);
// Asks the second network to show its wall of other apps; nothing while it was not started.
void Ads_Second_Wall(Game& g);

// The start-up's calls, in this order: the second network with its identifier, its signature
// and two switches; the banner network with its interstitial unit; then the banner of a kind at
// (x, y), where the start-up puts it above the view, hidden until a dialog shows it.
void start_second_network(Game& g, const AdvertSettings& s, bool switch1, bool switch2);
void start_banner_network(Game& g, const AdvertSettings& s);
void add_banner(Game& g, const AdvertSettings& s, int kind, double x, double y);

}  // namespace tarvolin
