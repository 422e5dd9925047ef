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

}  // namespace tarvolin
