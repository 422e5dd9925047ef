// The premium currency's and the adverts' pictures: the reward card's red flashes, the special
// abilities and the club boosts of the diamond shop, its "+", the exchange arrow, the video
// offer's play mark, the more-apps tiles, the sister game's eight shirts and the pictures of the
// in-house adverts (all of products and sites of our own invention); and the boxes drawn straight
// on the canvas: the reward card, the video ribbon and the advert panels.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "ui/art/painter.h"

namespace tarvolin::art {

enum PromoPicture : int {
  kPromoFlashDiamond = 0,  // the header's icons painted red, for the reward card's flash
  kPromoFlashCoin = 1,
  kPromoFlashStar = 2,
  kPromoPlus = 3,         // the shop's "+": more diamonds
  kPromoArrow = 4,        // the exchange arrow, painted in the colour number of the key's `a`
  kPromoVideo = 5,        // a screen with a play mark
  kPromoMoreApps = 6,     // four tiles
  kPromoSocial = 7,       // the social page's mark: two speech bubbles
  kPromoAbility = 10,     // special ability k (1..7) is kPromoAbility + k
  kPromoBoost = 20,       // club boost k (1..5) is kPromoBoost + k
  kPromoShirt = 30,       // shirt k (1..8) is kPromoShirt + k
  kPromoSupplement = 40,  // an energy drink can
  kPromoSkincare = 41,    // a jar of cream
  kPromoReviews = 42,     // a phone with stars under a magnifier
  kPromoBlog = 43,        // an open book with an atom
  kPromoProEdition = 44,  // the ball crowned
  kPromoHerbal = 45,      // a capsule with a leaf
};

// A picture of the family; `a` is a colour number where the picture takes one.
void paint_promo_picture(Painter& pt, int number, uint32_t a);

// A reward card: a light card with a golden edge and a soft shadow.
void draw_reward_card(Canvas& c, float x, float y, float w, float h);
// The video offer's ribbon across the view, its ends folded back.
void draw_video_ribbon(Canvas& c, float y, float h);
// A panel of the screens of the premium currency (the shop's rows, the exchange): a rounded
// box in two tones with a light edge.
void draw_promo_panel(Canvas& c, float x, float y, float w, float h, Color top, Color bottom,
                      Color edge);

}  // namespace tarvolin::art
