/*
 * Turns an icon number into a picture and is the entry point for the whole icon set. paint_icon
 * first hands the match screens' range to its own painter, then draws the plain icons itself, and
 * passes what is left to the card or the hub painter depending on the number. The helpers above it
 * draw signs, and most of them expect a round base to be on the tile already, which the caller
 * paints first.
 */
#include "ui/art/icons.h"

#include "ui/art/card_icons.h"
#include "ui/art/hub_icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/market_pictures.h"
#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr Color kCloseRed{204, 60, 50, 255};
constexpr Color kCloseDark{120, 28, 24, 255};
constexpr Color kPlusGreen{40, 150, 80, 255};

// One outline serves the three looks of the shift key, which differ in how it is filled. It
// mirrors about x 0.5, with the tip at y 0.16 and the foot at 0.74.
float shift_arrow(P p) {
  return poly(p, {{0.5f, 0.16f},
                  {0.84f, 0.52f},
                  {0.64f, 0.52f},
                  {0.64f, 0.74f},
                  {0.36f, 0.74f},
                  {0.36f, 0.52f},
                  {0.16f, 0.52f}});
}

// A round button: a dark medal with a golden edge and a soft light on its upper half.
void round_button(Painter& pt) {
  medal(pt);
  // The term p.y - 0.45 is negative above that height, so both() keeps the top of the disc. At
  // radius 0.43 the light stays inside the medal's golden ring.
  pt.fill([](P p) { return both(circle(p, {0.5f, 0.5f}, 0.43f), p.y - 0.45f); }, kSnow, 0.08f);
}

void credits(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.47f, 0.52f}, 0.18f, 0.23f, 0.03f); }, kSnow);
  for (float y : {0.25f, 0.79f})
    pt.fill([y](P p) { return box(p, {0.47f, y}, 0.21f, 0.035f, 0.035f); }, kSilver);
  for (int k = 0; k < 4; ++k) {
    // The last line stops at x 0.48 and not 0.57 because the star, whose left tip reaches about
    // 0.51, takes up the lower right.
    const float y = 0.38f + 0.08f * k, right = k == 3 ? 0.48f : 0.57f;
    pt.fill([y, right](P p) { return stroke(p, {0.37f, y}, {right, y}, 0.011f); }, kSky);
  }
  star_at(pt, {0.64f, 0.64f}, 0.13f, kGold);
}

void globe(Painter& pt) {
  const P c{0.5f, 0.5f};
  // The shapes in this function hold c by reference, so they rely on fill being done with a shape
  // before c goes out of scope.
  pt.fill([&](P p) { return circle(p, c, 0.25f); }, kSky);
  pt.fill([&](P p) { return both(circle(p, c, 0.25f), std::fabs(p.x - c.x) - 0.012f); }, kSnow);
  pt.fill([&](P p) { return both(circle(p, c, 0.25f), std::fabs(p.y - c.y) - 0.012f); }, kSnow);
  for (float r : {0.11f, 0.2f})
    pt.fill(
        [&, r](P p) {
          // Stretches x so that an ellipse of half width r becomes a circle of radius 0.25, which
          // ring() can draw. With r = 0.11 a point 0.11 from the centre lands at 0.25, right on
          // the ring. The line width is stretched by the same factor so that it comes out as 0.02
          // at the equator; towards the poles it gets thicker, hence the clip to the globe's disc.
          P q{(p.x - c.x) * 0.25f / r + c.x, p.y};
          return both(ring(q, c, 0.25f, 0.02f * 0.25f / r), circle(p, c, 0.25f));
        },
        kSnow, 0.9f);
  for (float y : {0.37f, 0.63f})
    pt.fill([&, y](P p) { return both(circle(p, c, 0.25f), std::fabs(p.y - y) - 0.01f); }, kSnow,
            0.9f);
  pt.fill([&](P p) { return ring(p, c, 0.25f, 0.025f); }, kSnow);
}

void speech_bubble(Painter& pt) {
  pt.fill(
      [](P p) {
        // The bubble and its tail are joined into one shape, with the tail's upper corners inside
        // the box so that no seam shows.
        return either(box(p, {0.5f, 0.46f}, 0.26f, 0.18f, 0.09f),
                      poly(p, {{0.33f, 0.58f}, {0.46f, 0.6f}, {0.3f, 0.74f}}));
      },
      kSnow);
  for (float x : {0.39f, 0.5f, 0.61f})
    pt.fill([x](P p) { return circle(p, {x, 0.46f}, 0.035f); }, kSky);
}

void power_sign(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.3f); }, kRed);
  pt.fill(
      [](P p) {
        // The box takes x 0.425 to 0.575 out of the top of the ring. The upright bar, 0.028 to
        // each side of x 0.5, then stands in that gap without touching the ring.
        return cut(ring(p, {0.5f, 0.53f}, 0.16f, 0.05f), box(p, {0.5f, 0.36f}, 0.075f, 0.1f));
      },
      kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.3f}, {0.5f, 0.5f}, 0.028f); }, kSnow);
}

void chevron(Painter& pt, bool left) {
  medal(pt);
  // The sign mirrors the triangle about x 0.5: pointing right, the tip is at 0.67 and the back at
  // 0.4; pointing left, they are at 0.33 and 0.6.
  const float s = left ? -1.0f : 1.0f;
  pt.fill(
      [s](P p) {
        return poly(p,
                    {{0.5f + s * 0.17f, 0.5f}, {0.5f - s * 0.1f, 0.28f}, {0.5f - s * 0.1f, 0.72f}});
      },
      kGold);
}

}  // namespace

void paint_icon(Painter& pt, int icon) {
  // This test has to come before the switch: match icons start at 100, which is also above
  // kIconAbility, so the default case would send them to the card painter.
  if (icon >= kFirstMatchIcon && icon <= kLastMatchIcon) {
    paint_match_icon(pt, icon);
    return;
  }
  switch (icon) {
    case kIconClose:
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.46f); }, kCloseDark);
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.41f); }, kCloseRed);
      pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.41f, 0.03f); }, kSnow, 0.5f);
      pt.fill([](P p) { return stroke(p, {0.33f, 0.33f}, {0.67f, 0.67f}, 0.055f); }, kSnow);
      pt.fill([](P p) { return stroke(p, {0.67f, 0.33f}, {0.33f, 0.67f}, 0.055f); }, kSnow);
      break;
    case kIconShiftOff:
      // The absolute distance less 0.025 keeps a band on both sides of the edge, 0.05 wide in all,
      // which leaves the arrow hollow.
      pt.fill([](P p) { return std::fabs(shift_arrow(p)) - 0.025f; }, kSnow);
      break;
    case kIconShiftOne:
      pt.fill(shift_arrow, kSnow);
      break;
    case kIconShiftLock:
      pt.fill(shift_arrow, kSky);
      pt.fill([](P p) { return box(p, {0.5f, 0.86f}, 0.14f, 0.04f, 0.015f); }, kSky);
      break;
    case kIconBackspace:
      pt.fill(
          [](P p) {
            return std::fabs(poly(p, {{0.1f, 0.5f},
                                      {0.32f, 0.24f},
                                      {0.9f, 0.24f},
                                      {0.9f, 0.76f},
                                      {0.32f, 0.76f}})) -
                   0.025f;
          },
          kSnow);
      pt.fill([](P p) { return stroke(p, {0.46f, 0.38f}, {0.7f, 0.62f}, 0.03f); }, kSnow);
      pt.fill([](P p) { return stroke(p, {0.7f, 0.38f}, {0.46f, 0.62f}, 0.03f); }, kSnow);
      break;
    case kIconInfo:
      round_button(pt);
      info_sign(pt);
      break;
    case kIconCredits:
      round_button(pt);
      credits(pt);
      break;
    case kIconSocialPage:
      round_button(pt);
      globe(pt);
      break;
    case kIconSocialAccount:
      round_button(pt);
      speech_bubble(pt);
      break;
    case kIconExit:
      round_button(pt);
      power_sign(pt);
      break;
    case kIconMenuBall:
      // A dark disc shifted by 0.02 and 0.03 peeps out at the lower right as the ball's shadow.
      pt.fill([](P p) { return circle(p, {0.52f, 0.53f}, 0.45f); }, kInk, 0.45f);
      ball_at(pt, {0.5f, 0.5f}, 0.45f);
      // Light from the upper left, shade to the lower right.
      for (int k = 0; k < 6; ++k)
        pt.fill([k](P p) { return circle(p, {0.4f, 0.36f}, 0.3f - 0.045f * k); }, kSnow, 0.04f);
      // Cutting a larger circle, shifted to the upper left, out of the ball leaves a crescent at
      // the lower right, about 0.09 across at its widest.
      pt.fill(
          [](P p) {
            return cut(circle(p, {0.5f, 0.5f}, 0.45f), circle(p, {0.42f, 0.42f}, 0.47f));
          },
          kInk, 0.3f);
      break;
    case kIconArrowLeft:
    case kIconArrowRight:
      chevron(pt, icon == kIconArrowLeft);
      break;
    case kIconStar:
      star_at(pt, {0.5f, 0.53f}, 0.46f, kGold);
      break;
    case kIconBall:
      ball_at(pt, {0.5f, 0.5f}, 0.46f);
      break;
    case kIconPlus:
      // The green disc is 0.06 smaller than the dark gold one, and the strip left over forms the
      // button's edge.
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.47f); }, kGoldDark);
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.41f); }, kPlusGreen);
      pt.fill([](P p) { return both(circle(p, {0.5f, 0.5f}, 0.41f), p.y - 0.45f); }, kSnow, 0.15f);
      pt.fill([](P p) { return stroke(p, {0.5f, 0.29f}, {0.5f, 0.71f}, 0.07f); }, kSnow);
      pt.fill([](P p) { return stroke(p, {0.29f, 0.5f}, {0.71f, 0.5f}, 0.07f); }, kSnow);
      break;
    // Needs its own case although it is above kIconAbility, because the default would take 70 for
    // a card icon.
    case kIconExecutive:
      paint_executive(pt);
      break;
    default:
      // Numbers from kIconAbility up, kIconStarEmpty among them, belong to the cards; lower ones,
      // including the menu's entries from 40, go to the hub.
      if (icon >= kIconAbility)
        paint_card_icon(pt, icon);
      else
        paint_hub_icon(pt, icon);
      break;
  }
}

}  // namespace tarvolin::art
