// The offer of the day's rewarded video: a ribbon across the lower part of the screen with the
// prize's icon above it, put up by the news screen when it has little to list and by the
// currency screen. It removes itself at once when the network is down, today's video has been
// watched or no video is ready, and whenever today's video is used; a press anywhere on it plays
// a video, whatever the lock holds. A video watched to its end grants the prize the box was made
// with through a reward card and uses up the day's offer; a skipped one grants nothing and leaves
// the box up.
#pragma once

#include <span>
#include <string>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class video_offer : public Object {
 public:
  static constexpr float kRibbonTop = 880, kRibbonHeight = 140;
  static constexpr float kIconSide = 140, kIconTop = kRibbonTop - kIconSide - 10;

  enum Area : int { kBox };

  explicit video_offer(Game& g) : g_(g) {}

  int cosaguadagni = 0;   // the prize kind, copied when the box is made
  std::string text;       // the offer, by kind and language when the box is made
  int skipped_video = 0;  // the skipped flag of the last completion event

  void on_create() override;
  void update() override;
  bool on_press(double x, double y) override;
  void draw(Canvas& c) override;

  // Whether a box made now would stay: the network up, today's video unwatched, one ready.
  static bool can_stay(Game& g);
  static std::span<const TapArea> areas();

 private:
  void grant();

  Game& g_;
};

TextTable video_offer_texts();

}  // namespace tarvolin
