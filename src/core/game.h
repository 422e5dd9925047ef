// The game context: the state object and the random source. Every routine of
// the game takes it explicitly, so a test can hold two careers at once.
#pragma once

#include <vector>

#include "core/db.h"
#include "core/save_memo.h"
#include "core/screen_seam.h"
#include "platform/random.h"
#include "platform/system_services.h"
#include "promo/adverts.h"
#include "promo/reward_card.h"

namespace tarvolin {

// The hub's date line: yellow while a day is being played, white once it is closed. The hub
// screen, the news screen and the reward card read it, and headless play keeps it too.
constexpr double kDateWhite = 16777215;
constexpr double kDateYellow = 65535;
struct HubMenuState {
  double coloredelladata = kDateWhite;
};

struct Game {
  Db db;
  Random rng;
  // Reward cards on their way to the balances; the hub animates and credits them.
  std::vector<RewardCard> reward_cards;
  // The plain system message window and the browser; none in bare tests.
  SystemServices* sys = nullptr;
  RewardedVideoNetwork rewarded_video;
  BannerNetwork banner_ads;
  HubMenuState hub_menu;
  // A call of the daily tick is running: a second chain must not start inside it.
  bool tick_running = false;
  SecondAdvertNetwork second_network;
  // The screens, when there is a runtime; none in bare tests and headless play.
  ScreenSeam* screens = nullptr;
  // A career was built or loaded in this run: the next new career starts afresh.
  bool career_in_memory = false;
  // The outside advert networks; none is connected in this build (tests plug in a scripted one).
  AdvertNetworks* ad_networks = nullptr;
  // The pages the in-house adverts, the promotion boxes and the rating prompt open.
  PromoPages pages = promo_pages();
  // The last save's tables as written, for the next save to write only what changed.
  SaveMemo save_memo;
};

// Shows a plain system message when the game has a window or a recorder.
inline void show_system_message(Game& g, std::string_view text) {
  if (g.sys) g.sys->show_system_message(text);
}

// The message dialog of the game's routines: shown when there are screens, dropped headless.
inline void message_box(Game& g, std::string_view text, std::string_view date_text = {},
                        double link1 = 999999, double link2 = -1) {
  if (g.screens) g.screens->message_box(g, text, date_text, link1, link2);
}

}  // namespace tarvolin
