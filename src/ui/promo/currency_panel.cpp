/*
 * Runs and draws the screen that turns coin money into diamonds, both held in g_.db. A press is
 * matched against kAreas: the arrow calls exchange_coins and starts a colour flash, while OK
 * starts kLeaveTimer, as the back key does. When that timer fires, on_timer passes CurrencyLeave
 * to follow, and the navigation rules choose the next screen. Meanwhile update keeps the video
 * offer in step with db.Ads_Partita, and draw reads the balances at each call, so an exchange
 * shows without any notice to the drawing.
 */
#include "ui/promo/currency_panel.h"

#include "core/money.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"
#include "ui/promo/video_offer.h"

namespace tarvolin {

namespace {

constexpr Text3 kYouHave{"YOU HAVE", "HAI", "TIENES"};
constexpr Text3 kRateText{"5,000 = 1", "5,000 = 1", "5,000 = 1"};
constexpr Text3 kOkLabel{"OK", "OK", "OK"};
constexpr Text3 kRows[] = {kYouHave, kRateText, kOkLabel};

// Both act on the press, only while nothing holds the lock.
constexpr TapArea kAreas[] = {
    {currency_panel::kArrow, 280, 290, 440, 410},
    {currency_panel::kOk, 60, 1110, 660, 1230, When::Press, Edge::Strict, false, &kOkLabel},
};

// At a size of 190 the big coin covers 70 to 260 across and the diamond 460 to 650, which leaves
// the arrow's area, 280 to 440, in the gap between them.
constexpr float kPanelTop = 180, kPanelHeight = 420;
constexpr float kBig = 190, kBigTop = 262;
constexpr float kCoinX = 70, kDiamondX = 460;

}  // namespace

TextTable currency_panel_texts() { return {"currency_panel", kRows}; }

std::span<const TapArea> currency_panel::areas() { return kAreas; }

void exchange_coins(Game& g) {
  // A balance of exactly 5,000 is enough and ends at 0; 4,999 changes nothing. From 12,000 one
  // call leaves 7,000 and adds one diamond.
  if (g.db.soldi < currency_panel::kRate) return;
  g.db.soldi -= currency_panel::kRate;
  g.db.dmds += 1;
}

void currency_panel::on_create() {
  input().consume();  // the tap that opened the screen presses nothing here
}

void currency_panel::on_timer(int k) {
  if (k == kArrowTimer) arrow_colour = kArrowRed;
  if (k == kLeaveTimer) {
    input().consume();
    follow(runtime(), g_, nav::Control::CurrencyLeave, this);
  }
}

void currency_panel::on_back() { set_timer(kLeaveTimer, 1); }

bool currency_panel::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  input().consume();
  if (a->id == kArrow) {
    // The flash answers the press itself, so the arrow turns orange even when the balance is too
    // small for exchange_coins to do anything.
    arrow_colour = kArrowOrange;
    set_timer(kArrowTimer, kFlashFrames);
    exchange_coins(g_);
  } else {
    set_timer(kLeaveTimer, 1);
  }
  return true;
}

void currency_panel::update() {
  // The day's video: offered while it is unused; no hub to wait for here.
  Runtime& rt = runtime();
  // Counted once, before either test, so an offer created in this update is not also destroyed in
  // it. Creating only at a count of 0 keeps this screen from stacking a second offer.
  const bool offer_up = rt.count<video_offer>() > 0;
  if (!offer_up && g_.db.Ads_Partita == 0 && video_offer::can_stay(g_)) rt.create<video_offer>(g_);
  if (offer_up && g_.db.Ads_Partita == 1) rt.destroy_all<video_offer>();
}

void currency_panel::draw(Canvas& c) {
  const double lang = g_.db.language;
  art::draw_court_backdrop(c, 0.5f);
  // The rate: a small coin, "5,000 = 1", a small diamond.
  art::draw_promo_panel(c, 150, 50, 420, 96, kHeaderTop, kHeaderBottom, kGoldLine);
  art::draw_picture(c, {art::Family::Icon, art::kIconCoin}, 176, 68, 60);
  art::draw_picture(c, {art::Family::Icon, art::kIconDiamond}, 484, 68, 60);
  const TextStyle rate{.size = 40,
                       .bold = true,
                       .color = kWhite,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle};
  c.draw_text(360, 98, pick(kRateText, lang), rate);

  art::draw_dialog_box(c, 30, kPanelTop, 660, kPanelHeight);
  const TextStyle caption{.size = kTextMedium,
                          .bold = true,
                          .color = kCaptionText,
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
  c.draw_text(kDiamondX + kBig / 2, kPanelTop + 44, pick(kYouHave, lang), caption);
  art::draw_picture(c, {art::Family::Icon, art::kIconCoin}, kCoinX, kBigTop, kBig);
  art::draw_picture(c, {art::Family::Icon, art::kIconDiamond}, kDiamondX, kBigTop, kBig);
  // Taken by position, as is OK at kAreas[1], so the order of that table must not change without
  // these lines.
  const TapArea& arrow = kAreas[0];
  art::draw_picture(c, {art::Family::Promo, art::kPromoArrow, static_cast<uint32_t>(arrow_colour)},
                    arrow.left, arrow.top - 20, arrow.right - arrow.left);
  const TextStyle amount{.size = 44,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
  // This comes to 512. The amounts are centred at 165 and 555, so widths of 250 and 220 span 40 to
  // 290 and 445 to 665, inside the box's 30 to 690.
  const float ny = kBigTop + kBig + 60;
  const std::string coins = string_thousands(g_.db.soldi);
  const std::string diamonds = string_thousands(g_.db.dmds);
  c.draw_text(kCoinX + kBig / 2, ny, coins, fitted(c, coins, amount, 250, kSmallestAmount));
  c.draw_text(kDiamondX + kBig / 2, ny, diamonds,
              fitted(c, diamonds, amount, 220, kSmallestAmount));

  const TapArea& ok = kAreas[1];
  art::draw_menu_button(c, ok.left, ok.top, ok.right - ok.left, ok.bottom - ok.top);
  const TextStyle label{.size = kTextLarge,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  c.draw_text((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2, pick(*ok.label, lang), label);
}

}  // namespace tarvolin
