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

// Starts the rewarded-video network with the game's account (a build setting)
// and its test mode off; with no account it stays off.
void Ads_Avvia_Video(Game& g);

// The banner of the banner network: created hidden, 1000 units above the view, and moved to
// the view's top-left corner to show it. The start-up creates it; until then the moves are
// only recorded.
struct BannerAdvert {
  double x = 0, y = -1000;
  bool shown() const { return y == 0 && x == 0; }
};
void AdsG_Banner(Game& g);  // shows the banner
void AdsG_Die(Game& g);     // hides it

// Removes the in-house advert when one is up; there is none until the in-house adverts come.
void Ads_Die(Game& g);

// Asks the second network for an interstitial; does nothing while the network was not started
// (its identifiers are build settings of the start-up).
struct SecondAdvertNetwork {
  bool started = false;
  int interstitials_asked = 0;
};
void Ads_Second_Interstitial(Game& g);

}  // namespace tarvolin
