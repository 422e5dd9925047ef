/*
 * Moves a reward card through a chain of frame timers, each step arming the next: wait, flight,
 * then either a stop and a flash or an exit to the right, and last the credit. update() only adds
 * the current direction times the speed, so the timers decide where the card stops. Every path to
 * the balance goes through settle(), whose flag lets the amount be added once, whether the card
 * finishes its flight or is settled early.
 */
#include "ui/promo/reward_toast.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "ui/art/icons.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/hub/hub_menu.h"
#include "ui/kit/style.h"
#include "ui/promo/currency_panel.h"

namespace tarvolin {

namespace {

constexpr int kIcons[] = {art::kIconDiamond, art::kIconCoin, art::kIconExperience};
constexpr int kFlashes[] = {art::kPromoFlashDiamond, art::kPromoFlashCoin, art::kPromoFlashStar};
constexpr float kIconSide = 72, kCoinSide = 72 * 1.25f;
constexpr float kFlashSide = 54;
constexpr Color kCardText{16, 16, 16, 255};

}  // namespace

reward_toast::reward_toast(Game& g, RewardCard card) : g_(g), card_(std::move(card)) {
  set_depth(kDepthToast);
  set_persistent(true);
}

// Keeps the index within the three-entry icon tables and the height formulas. may_fly() and
// credit() compare the raw cosa instead, so an out-of-range kind is drawn as the nearest one but
// not treated as it there.
int reward_toast::kind() const { return std::clamp(card_.cosa, 0, 2); }

void reward_toast::on_create() {
  x_ = kStartX;
  y_ = start_y(kind());
  set_timer(kWaitTimer, 1);
}

bool reward_toast::may_fly() const {
  // While the hub exists, its date colour alone decides, for diamonds too; the currency screen
  // counts only when there is no hub.
  if (runtime().find<hub_menu>() != nullptr) return g_.hub_menu.coloredelladata == kDateWhite;
  return card_.cosa == kRewardDiamonds && runtime().find<currency_panel>() != nullptr;
}

// Stores a unit direction, so speed is in view units per frame. A target equal to the present
// position gives a zero direction instead of a division by zero.
void reward_toast::head_for(float tx, float ty, float speed) {
  const float dx = tx - x_, dy = ty - y_;
  const float d = std::sqrt(dx * dx + dy * dy);
  dx_ = d > 0 ? dx / d : 0;
  dy_ = d > 0 ? dy / d : 0;
  speed_ = speed;
}

void reward_toast::settle() {
  if (settled_) return;
  credit_reward(g_, card_);
  settled_ = true;
}

void reward_toast::credit() {
  settle();
  // The hub holds its own copy of the coach's experience, so it is refreshed after the amount has
  // been added.
  if (card_.cosa == kRewardExperience)
    if (hub_menu* hub = runtime().find<hub_menu>())
      hub->esperienza_curr =
          g_.db.grid_coach.num(CoachCol::esperienza, row_of(g_.db.id_allenatore));
  destroy();
}

void reward_toast::on_timer(int k) {
  switch (k) {
    case kWaitTimer:
      if (!may_fly()) {
        set_timer(kWaitTimer, wait_frames(kind()));
        break;
      }
      head_for(kViewWidth - 75, heading_y(kind()), kSpeed);
      // The flight ends by time and not by reaching the target: 77 frames at speed 12 cover about
      // 924 units, so a change to the speed, the start or the view width needs a new frame count.
      set_timer(kFlightTimer, kFlightFrames);
      break;
    case kFlightTimer:
      // Under an off-screen match the card does not stop on the header: it leaves to the right.
      if (g_.screens != nullptr && g_.screens->off_screen_runner_exists(g_)) {
        head_for(kViewWidth + 75, heading_y(kind()), kLeaveSpeed);
        set_timer(kCreditTimer, kLeaveFrames);
      } else {
        speed_ = 0;
        set_timer(kArrivalTimer, kStopFrames);
      }
      break;
    case kArrivalTimer:
      animazione = 1;
      set_timer(kCreditTimer, kFlashFrames);
      break;
    case kCreditTimer:
      credit();
      break;
    default:
      break;
  }
}

void reward_toast::update() {
  x_ += dx_ * speed_;
  y_ += dy_ * speed_;
}

void reward_toast::draw(Canvas& c) {
  const int k = kind();
  if (animazione == 1) {
    // The icon alone, red, on the header's counter of its kind.
    const TapArea& counter = hub_menu::areas()[1 + k];
    const float h = counter.bottom - counter.top;
    const float cx = counter.left + 6 + hub_menu::kCounterIcon / 2, cy = counter.top + h / 2;
    art::draw_picture(c, {art::Family::Promo, kFlashes[k]}, cx - kFlashSide / 2,
                      cy - kFlashSide / 2, kFlashSide);
    return;
  }
  if (x_ + kCardW / 2 < 0 || x_ - kCardW / 2 > kViewWidth) return;  // off the view
  const float left = x_ - kCardW / 2, top = y_ - kCardH / 2;
  art::draw_reward_card(c, left, top, kCardW, kCardH);
  const float side = k == kRewardCoins ? kCoinSide : kIconSide;
  art::draw_picture(c, {art::Family::Icon, kIcons[k]}, x_ - side / 2, y_ + 40 - side / 2, side);
  const TextStyle text{.size = 30,
                       .bold = true,
                       .color = kCardText,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle};
  c.draw_text(x_, top + 48, card_.testo, text);
}

void land_reward_cards(Runtime& rt, Game& g) {
  for (reward_toast* t : rt.find_all<reward_toast>()) {
    // Settling comes before destroying, since destroying a card here does not itself credit it.
    // The hub's experience copy is refreshed last, after settle_rewards has run as well.
    t->settle();
    t->destroy();
  }
  settle_rewards(g);
  if (hub_menu* hub = rt.find<hub_menu>())
    hub->esperienza_curr = g.db.grid_coach.num(CoachCol::esperienza, row_of(g.db.id_allenatore));
}

}  // namespace tarvolin
