// The offer of the day's rewarded video, a box the news screen shows when it has nothing else
// to show. It removes itself at its creation when the network is down, today's video has been
// watched or no video is ready; no rewarded-video network answers on this machine, so no video
// is ever ready and the box never stays.
#pragma once

#include "core/game.h"
#include "platform/object.h"

namespace tarvolin {

class video_offer : public Object {
 public:
  explicit video_offer(Game& g) : g_(g) {}
  void on_create() override;

  // Whether a box made now would stay: the network up, today's video unwatched, one ready.
  static bool can_stay(const Game& g);

 private:
  Game& g_;
};

// Whether the rewarded-video network has a video ready to play.
bool rewarded_video_ready(const Game& g);

}  // namespace tarvolin
