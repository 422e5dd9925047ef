/*
 * Runs one reward card from waiting to landing. A timer asks may_fly again and again until it
 * agrees; from then on flight_ counts frames, update credits the reward at the last one and
 * removes the card, and draw derives position and size from the same count.
 */
#include "promo/screens/reward_toast.h"

#include <algorithm>

#include "platform/runtime.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/hub/hub_menu.h"
#include "ui/kit/style.h"
#include "ui/metrics.h"

namespace tarvolin {

namespace {

constexpr float kCardW = 300, kCardH = 150;
constexpr float kStartX = 360, kStartY = 560;

}  // namespace

reward_toast::reward_toast(Game& g, RewardCard card) : g_(g), card_(std::move(card)) {
  set_depth(kDepthToast);
  set_persistent(true);
}

// Gives 50, 65 or 80 frames for kinds 0, 1 and 2; the clamp treats a kind outside that range as
// the nearest one.
int reward_toast::wait_frames() const { return 50 + 15 * std::clamp(card_.cosa, 0, 2); }

void reward_toast::on_create() { set_timer(kWaitTimer, wait_frames()); }

bool reward_toast::may_fly() const {
  if (card_.cosa == kRewardDiamonds && runtime().current_room() == kRoomCurrency) return true;
  return runtime().find<hub_menu>() != nullptr && g_.hub_menu.coloredelladata == kDateWhite;
}

void reward_toast::on_timer(int k) {
  if (k != kWaitTimer) return;
  if (may_fly()) {
    // From 0 on flying() holds, and the timer is not set again, so the waiting ends here.
    flight_ = 0;
  } else {
    set_timer(kWaitTimer, wait_frames());
  }
}

void reward_toast::update() {
  if (!flying() || ++flight_ < kFlightFrames) return;
  credit_reward(g_, card_);
  // The hub holds its own copy of the experience, so it is refreshed from the table after the
  // credit.
  if (card_.cosa == kRewardExperience)
    if (hub_menu* hub = runtime().find<hub_menu>())
      hub->esperienza_curr =
          g_.db.grid_coach.num(CoachCol::esperienza, row_of(g_.db.id_allenatore));
  destroy();
}

void reward_toast::draw(Canvas& c) {
  if (!flying()) return;
  const int kind = std::clamp(card_.cosa, 0, 2);
  // The clamped kind picks area 1, 2 or 3 and the icon below, so both lists must keep the order of
  // RewardKind.
  const TapArea& counter = hub_menu::areas()[1 + kind];
  // For 25 frames t stays 0 and the card rests; the other 45 feed the easing from 0 upwards, so
  // frame 47 passes 22/45.
  const double t =
      flight_ < kShowFrames
          ? 0
          : get_ease(static_cast<double>(flight_ - kShowFrames) / (kFlightFrames - kShowFrames),
                     -3);
  const float tx = (counter.left + counter.right) / 2, ty = (counter.top + counter.bottom) / 2;
  const float cx = kStartX + static_cast<float>(t) * (tx - kStartX);
  const float cy = kStartY + static_cast<float>(t) * (ty - kStartY);
  // At t = 1 the card is a quarter of its size, 75 by 37.5; corners, icon and text shrink by the
  // same k.
  const float k = 1 - 0.75f * static_cast<float>(t);
  const float w = kCardW * k, h = kCardH * k, x = cx - w / 2, y = cy - h / 2;
  c.fill_round_rect(x + 4, y + 6, w, h, 24 * k, kShadow, 0.4f);
  c.fill_round_rect(x, y, w, h, 24 * k, kDialogBottom);
  c.vertical_gradient(x + 6, y + 4, w - 12, h * 0.5f, kDialogTop, kDialogBottom);
  c.outline_round_rect(x, y, w, h, 24 * k, kDialogEdge, 3 * k);
  const int icons[] = {art::kIconDiamond, art::kIconCoin, art::kIconExperience};
  art::draw_picture(c, {art::Family::Icon, icons[kind]}, x + 16 * k, y + (h - 90 * k) / 2, 90 * k);
  const TextStyle s{.size = kTextMedium * k,
                    .bold = true,
                    .color = kCaptionText,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle};
  c.draw_text(x + w * 0.62f, cy, card_.testo, s);
}

}  // namespace tarvolin
