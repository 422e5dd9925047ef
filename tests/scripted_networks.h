// A stand-in for the three outside advert networks, for tests only: it answers what a test sets
// (a video or an interstitial ready), counts what the game asks of it, and sends the events a
// test queues. The game itself never holds one.
#pragma once

#include <deque>
#include <string>

#include "core/game.h"
#include "platform/advert_networks.h"

namespace tarvolin::testing {

class ScriptedNetworks : public AdvertNetworks {
 public:
  explicit ScriptedNetworks(Game& g) : g_(g) { g.ad_networks = this; }
  ~ScriptedNetworks() override { g_.ad_networks = nullptr; }
  ScriptedNetworks(const ScriptedNetworks&) = delete;
  ScriptedNetworks& operator=(const ScriptedNetworks&) = delete;

  void start_banner_network(std::string_view) override { ++banner_starts; }
  void create_banner(std::string_view, int kind, double x, double y) override {
    banner_kind = kind;
    banner_y = y;
    banner_x = x;
  }
  void move_banner(double x, double y) override {
    banner_x = x;
    banner_y = y;
    ++banner_moves;
  }
  void load_interstitial() override { ++interstitial_loads; }
  bool interstitial_ready() override { return interstitial_is_ready; }
  void show_interstitial() override { ++interstitials_shown; }

  void start_second_network(std::string_view, std::string_view, bool, bool) override {
    ++second_starts;
  }
  void show_second_interstitial() override { ++second_interstitials; }
  void show_wall() override { ++walls; }
  std::optional<SecondNetworkEvent> next_second_event() override {
    if (second_events.empty()) return std::nullopt;
    SecondNetworkEvent e = second_events.front();
    second_events.pop_front();
    return e;
  }

  void start_video_network(std::string_view, bool test_mode) override {
    ++video_starts;
    video_test_mode = test_mode;
  }
  bool video_ready() override { return video_is_ready; }
  void show_video() override {
    ++videos_shown;
    // A network that plays its video to the end sends its completion after the show.
    if (finish_videos) video_events.push_back({VideoEvent::kCompleted, skip_videos ? 1 : 0});
  }
  std::optional<VideoEvent> next_video_event() override {
    if (video_events.empty()) return std::nullopt;
    VideoEvent e = video_events.front();
    video_events.pop_front();
    return e;
  }

  // What the test sets.
  bool interstitial_is_ready = false;
  bool video_is_ready = false;
  bool finish_videos = false;  // each shown video sends its completion
  bool skip_videos = false;    // ... as skipped
  std::deque<VideoEvent> video_events;
  std::deque<SecondNetworkEvent> second_events;

  // What the game asked.
  int banner_starts = 0, banner_kind = -1, banner_moves = 0;
  double banner_x = 0, banner_y = 0;
  int interstitial_loads = 0, interstitials_shown = 0;
  int second_starts = 0, second_interstitials = 0, walls = 0;
  int video_starts = 0, videos_shown = 0;
  bool video_test_mode = true;

 private:
  Game& g_;
};

}  // namespace tarvolin::testing
