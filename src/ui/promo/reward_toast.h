// The reward card: a diamond, coin money or experience reward on its way to its balance. Made
// off the view's left edge, it waits (looking again every 50 + 15 x kind frames) until the hub
// is up with its date line white, or for diamonds until the currency screen shows; then it
// flies towards the header's counter of its kind, and lands and flashes the kind's icon red on
// the counter, or, when an off-screen match is being played by then, leaves to the right; only
// then does it add its amount. It is persistent: it outlives room changes and the hub menu's
// sweep, so no reward is lost on the way; the main menu drops the cards of a career that ended.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "promo/reward_card.h"

namespace tarvolin {

class reward_toast : public Object {
 public:
  // Frame timers: the wait, the end of the flight, the arrival and the credit.
  static constexpr int kWaitTimer = 0, kFlightTimer = 1, kArrivalTimer = 2, kCreditTimer = 3;
  static constexpr int kFlightFrames = 77, kLeaveFrames = 20, kStopFrames = 10, kFlashFrames = 10;
  static constexpr float kStartX = -380;  // the card's centre, wholly off the view
  static constexpr float kSpeed = 12, kLeaveSpeed = 22;
  static constexpr float kCardW = 230, kCardH = 170;

  reward_toast(Game& g, RewardCard card);

  const RewardCard& card() const { return card_; }
  // Credits the amount now, unless done already; the card goes on and credits nothing more.
  void settle();
  bool settled() const { return settled_; }
  int animazione = 0;  // 0 while the card is drawn, 1 in the final flash

  // The kind held in 0..2, and its numbers: start and heading heights, re-check period.
  int kind() const;
  static float start_y(int kind) { return 328.0f + 40.0f * static_cast<float>(kind); }
  static float heading_y(int kind) { return 95.0f + 60.0f * static_cast<float>(kind); }
  static int wait_frames(int kind) { return 50 + 15 * kind; }

  float x() const { return x_; }
  float y() const { return y_; }
  float speed() const { return speed_; }
  bool flying() const { return speed_ > 0; }

  void on_create() override;
  void on_timer(int k) override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  bool may_fly() const;
  void head_for(float tx, float ty, float speed);
  void credit();

  Game& g_;
  RewardCard card_;
  float x_ = kStartX, y_ = 0;
  float dx_ = 0, dy_ = 0, speed_ = 0;
  bool settled_ = false;
};

// Lands every card on its way at once, as if each had flown: for whoever plays the user
// headless, and for pictures of the screens taken clear of them.
void land_reward_cards(Runtime& rt, Game& g);

}  // namespace tarvolin
