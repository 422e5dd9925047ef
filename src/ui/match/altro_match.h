// The off-screen runner: the object that plays one fixture nobody watches. It holds the modal
// lock while it lives (a modal object) and takes the presses made meanwhile, shows the
// other-courts panel and the tip of the day, plays the whole match inside one timer handler,
// books it and hands over to the daily tick.
#pragma once

#include "core/game.h"
#include "match/booking.h"
#include "match/match_state.h"
#include "match/off_screen_match.h"
#include "ui/kit/modal.h"
#include "ui/kit/style.h"
#include "ui/match/temp_score.h"

namespace tarvolin {

class altro_match : public ModalObject {
 public:
  // Timer 0 is the first timer, timer 1 the match timer.
  static constexpr int kFirstTimer = 0;
  static constexpr int kMatchTimer = 1;

  // Its tip stands at the top of the view, over the hub's header; dialogs stay over it.
  explicit altro_match(Game& g) : ModalObject(g) { set_depth(kDepthRunner); }

  void on_timer(int k) override;
  bool on_press(double, double) override { return true; }
  void draw(Canvas& canvas) override;

  const MatchState& state() const { return st_; }

 protected:
  void opened() override;
  void closed() override;

 private:
  MatchState st_;
};

}  // namespace tarvolin
