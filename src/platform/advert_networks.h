// The three outside advert networks as the game calls them: the banner network (one banner and
// full-screen interstitials), the second network (interstitials and a wall of other apps) and
// the rewarded-video network. No network is connected in this build: the game holds no
// AdvertNetworks and asks nothing, so nothing is ever ready and no event ever comes. A build
// that links a real network implements this interface over it; tests plug in a scripted one.
//
// Identifiers and signatures pass through here to the network and nowhere else: an
// implementation never stores, logs or shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin {

// The rewarded-video network's completion event: its kind and, for a finished video, whether
// it was skipped (0: it ran to its end).
struct VideoEvent {
  static constexpr int kCompleted = 1;  // the only kind the game looks at
  int kind = 0;
  int skipped = 0;
};

// The second network's events: a numeric kind and, for a failure, its error text.
struct SecondNetworkEvent {
  static constexpr int kFailed = 11, kFailedToo = 12;
  static constexpr int kInterstitialShown = 21, kInterstitialCached = 22;
  static constexpr int kWallShown = 23, kWallCached = 24;
  int kind = 0;
  std::string error;
};

class AdvertNetworks {
 public:
  virtual ~AdvertNetworks() = default;

  // The banner network.
  virtual void start_banner_network(std::string_view interstitial_unit) = 0;
  virtual void create_banner(std::string_view banner_unit, int kind, double x, double y) = 0;
  virtual void move_banner(double x, double y) = 0;
  virtual void load_interstitial() = 0;
  virtual bool interstitial_ready() = 0;
  virtual void show_interstitial() = 0;

  // The second network.
  virtual void start_second_network(std::string_view app_id, std::string_view signature,
                                    bool switch1, bool switch2) = 0;
  virtual void show_second_interstitial() = 0;
  virtual void show_wall() = 0;
  // The next event it sent, oldest first; none when nothing waits.
  virtual std::optional<SecondNetworkEvent> next_second_event() = 0;

  // The rewarded-video network.
  virtual void start_video_network(std::string_view game_id, bool test_mode) = 0;
  virtual bool video_ready() = 0;
  virtual void show_video() = 0;
  virtual std::optional<VideoEvent> next_video_event() = 0;
};

}  // namespace tarvolin
