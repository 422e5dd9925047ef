/*
 * Offers a rewarded video and pays its prize. on_create() drops the box if the offer cannot stand,
 * otherwise it fixes the prize kind and text; a press asks for a video, and update() then looks
 * for its completion event in the frame's events. Only a completed, unskipped video marks the
 * day's offer as used, grants the prize and removes the box. Ads_Partita in the database is the
 * shared mark that also removes a box whose offer was used elsewhere.
 */
#include "ui/promo/video_offer.h"

#include "platform/runtime.h"
#include "promo/reward_card.h"
#include "ui/art/icons.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kDiamondOffer{"WATCH THE FULL VIDEO AND#EARN 1 DIAMOND!!!",
                              "GUARDA L'INTERO VIDEO E#GUADAGNA 1 DIAMANTE!!!",
                              "MIRA TODO EL VIDEO Y#GANA 1 DIAMANTE!!!"};
constexpr Text3 kCoinOffer{"WATCH THE FULL VIDEO AND#EARN 2,000 DENARIUS!!!",
                           "GUARDA L'INTERO VIDEO E#GUADAGNA 2,000 DENARIUS!!!",
                           "MIRA TODO EL VIDEO Y#GANA 2,000 DENARIUS!!!"};
constexpr Text3 kExperienceOffer{"WATCH THE FULL VIDEO AND#EARN 2 E.P.!!!",
                                 "GUARDA L'INTERO VIDEO E#GUADAGNA 2 P.E.!!!",
                                 "MIRA TODO EL VIDEO Y#GANA 2 P.E.!!!"};
constexpr Text3 kRows[] = {kDiamondOffer, kCoinOffer, kExperienceOffer};

// The ribbon and the icon above it, nearly the full width.
constexpr TapArea kAreas[] = {
    {video_offer::kBox, 10, video_offer::kIconTop, kViewWidth - 10,
     video_offer::kRibbonTop + video_offer::kRibbonHeight, When::Press, Edge::Strict, true},
};

// Kinds other than 1 and 2 fall back to the diamond here, in prize_icon() and in grant(), so the
// words, the picture and the prize agree. A new kind has to be added to all three.
const Text3& offer_text(int kind) {
  return kind == 1 ? kCoinOffer : kind == 2 ? kExperienceOffer : kDiamondOffer;
}
int prize_icon(int kind) {
  return kind == 1 ? art::kIconCoin : kind == 2 ? art::kIconExperience : art::kIconDiamond;
}

}  // namespace

TextTable video_offer_texts() { return {"video_offer", kRows}; }

std::span<const TapArea> video_offer::areas() { return kAreas; }

// Makes the same tests as on_create() but creates nothing and does not call Ads_Avvia_Video, which
// on_create() runs before it tests for a ready video.
bool video_offer::can_stay(Game& g) {
  const bool network = g.sys != nullptr && g.sys->network_connected();
  return network && g.db.Ads_Partita == 0 && rewarded_video_ready(g);
}

void video_offer::on_create() {
  const bool network = g_.sys != nullptr && g_.sys->network_connected();
  if (!network || g_.db.Ads_Partita != 0) {
    destroy();
    return;
  }
  Ads_Avvia_Video(g_);
  // The kind is copied once, so a later change of COSAGUADAGNERAI cannot make the prize differ
  // from the text already on show.
  cosaguadagni = to_int(g_.db.COSAGUADAGNERAI);
  text = pick(offer_text(cosaguadagni), g_.db.language);
  skipped_video = 0;
  if (!rewarded_video_ready(g_)) destroy();
}

void video_offer::grant() {
  switch (cosaguadagni) {
    case 1:
      Aggiungi(g_, 2000, kRewardCoins);
      break;
    case 2:
      Aggiungi(g_, 2, kRewardExperience);
      break;
    default:
      Aggiungi(g_, 1, kRewardDiamonds);
      break;
  }
}

void video_offer::update() {
  if (g_.db.Ads_Partita == 1) {
    destroy();
    return;
  }
  const bool network = g_.sys != nullptr && g_.sys->network_connected();
  for (const VideoEvent& e : video_events(g_, runtime().frame())) {
    // With the network down the events are still fetched, but none of them is acted on.
    if (!network || e.kind != VideoEvent::kCompleted) continue;
    skipped_video = e.skipped;
    if (e.skipped != 0) continue;
    // The mark is set before the grant, and the return after it leaves the rest of the list
    // unread, so two completions in one frame pay one prize.
    g_.db.Ads_Partita = 1;
    grant();
    destroy();
    return;
  }
}

bool video_offer::on_press(double x, double y) {
  // A press outside the area returns false and leaves the input unconsumed. A hit clears the
  // skipped flag of an earlier video before a new one is asked for.
  if (hit(kAreas, When::Press, x, y, g_.db.pause != 0) == nullptr) return false;
  skipped_video = 0;
  show_rewarded_video(g_);
  input().consume();
  return true;
}

void video_offer::draw(Canvas& c) {
  art::draw_picture(c, {art::Family::Promo, art::kPromoVideo}, kViewWidth / 2.0f - kIconSide - 6,
                    kIconTop, kIconSide);
  art::draw_picture(c, {art::Family::Icon, prize_icon(cosaguadagni)}, kViewWidth / 2.0f + 16,
                    kIconTop + 10, kIconSide - 20);
  art::draw_video_ribbon(c, kRibbonTop, kRibbonHeight);
  const TextStyle s{.size = 34,
                    .bold = true,
                    .color = kWhite,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle,
                    .wrap_width = kViewWidth - 24};
  // The text is fitted to the ribbon less 24 units of height, 140 - 24 = 116.
  c.draw_text(kViewWidth / 2.0f, kRibbonTop + kRibbonHeight / 2, text,
              fitted(c, text, s, kViewWidth - 80, 20, kRibbonHeight - 24));
}

}  // namespace tarvolin
