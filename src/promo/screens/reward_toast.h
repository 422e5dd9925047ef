// The reward card: a diamond, coin money or experience reward on its way to the hub's header.
// It waits (looking again every 50 + 15 x kind frames) until the hub is up with its date line
// white, or for diamonds until the currency screen shows, then flies to its counter and adds
// its amount when it lands. It outlives room changes and the hub menu's sweep, so no reward is
// lost on the way.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "promo/reward_card.h"

namespace tarvolin {

class reward_toast : public Object {
 public:
  static constexpr int kWaitTimer = 0;
  // Once it may fly it shows for a moment in the middle, then flies to its counter.
  static constexpr int kShowFrames = 25;
  static constexpr int kFlightFrames = 70;

  reward_toast(Game& g, RewardCard card);

  const RewardCard& card() const { return card_; }
  bool flying() const { return flight_ >= 0; }  // shown, then on its way

  void on_create() override;
  void on_timer(int k) override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  int wait_frames() const;
  bool may_fly() const;

  Game& g_;
  RewardCard card_;
  int flight_ = -1;  // frames flown, -1 while waiting
};

}  // namespace tarvolin
