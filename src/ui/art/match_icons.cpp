/*
 * Draws the icons of the match screens with the same layered fills as the rest of the icon set,
 * later shapes covering earlier ones. paint_match_icon chooses the painter by number; the pause
 * button's two looks start from the shared medal, while the others stand on the bare tile.
 */
#include "ui/art/match_icons.h"

#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr Color kWood{196, 150, 96, 255};
constexpr Color kPaper{250, 248, 240, 255};
constexpr Color kHeart{222, 56, 72, 255};

void clock(Painter& pt) {
  // The centre lies a little below the middle to leave room for the button on top of the clock.
  const P c{0.5f, 0.54f};
  pt.fill([](P p) { return box(p, {0.5f, 0.11f}, 0.08f, 0.05f, 0.02f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.13f}, {0.5f, 0.2f}, 0.03f); }, kSilver);
  pt.fill([&](P p) { return circle(p, c, 0.38f); }, kInk);
  pt.fill([&](P p) { return circle(p, c, 0.32f); }, kSnow);
  for (int k = 0; k < 12; ++k) {
    const float a = 30.0f * k * 3.14159265f / 180;
    // Angle zero points straight up and grows clockwise, as on a clock face: k = 3 gives (1, 0),
    // the mark at three o'clock.
    const P u{std::sin(a), -std::cos(a)};
    // Every third mark starts nearer the centre, so the quarters are 0.07 long and the others
    // 0.03.
    const float inner = k % 3 == 0 ? 0.22f : 0.26f;
    pt.fill([&](P p) { return stroke(p, c + u * inner, c + u * 0.29f, 0.012f); }, kInk);
  }
  pt.fill([&](P p) { return stroke(p, c, {0.5f, 0.31f}, 0.025f); }, kInk);
  pt.fill([&](P p) { return stroke(p, c, {0.66f, 0.62f}, 0.025f); }, kRed);
  // Comes last to cover the joint where the two hands meet.
  pt.fill([&](P p) { return circle(p, c, 0.035f); }, kInk);
}

void clipboard(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.54f}, 0.3f, 0.38f, 0.05f); }, kWood);
  pt.fill([](P p) { return box(p, {0.5f, 0.57f}, 0.24f, 0.3f, 0.02f); }, kPaper);
  pt.fill([](P p) { return box(p, {0.5f, 0.17f}, 0.12f, 0.06f, 0.03f); }, kSilver);
  // An O, an X and the arrow of the play between them.
  pt.fill([](P p) { return ring(p, {0.36f, 0.72f}, 0.065f, 0.03f); }, kSky);
  pt.fill([](P p) { return stroke(p, {0.58f, 0.36f}, {0.7f, 0.48f}, 0.018f); }, kRed);
  pt.fill([](P p) { return stroke(p, {0.7f, 0.36f}, {0.58f, 0.48f}, 0.018f); }, kRed);
  // The arrow begins about 0.11 from the O's centre, beyond its ring, and ends just short of the
  // X.
  arrow(pt, {0.42f, 0.63f}, {0.6f, 0.52f}, 0.014f, kInk);
}

void heart(Painter& pt) {
  pt.fill(
      [](P p) {
        // Two discs make the lobes and a triangle the point. The triangle's upper edge at y 0.45
        // lies inside the discs, so the joined shape has no gap.
        const float lobes =
            either(circle(p, {0.34f, 0.38f}, 0.19f), circle(p, {0.66f, 0.38f}, 0.19f));
        return either(lobes, poly(p, {{0.16f, 0.45f}, {0.84f, 0.45f}, {0.5f, 0.86f}}));
      },
      kHeart);
  pt.fill([](P p) { return circle(p, {0.3f, 0.34f}, 0.06f); }, kSnow, 0.6f);
}

void whistle(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.42f, 0.6f}, 0.26f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.68f, 0.42f}, 0.22f, 0.08f, 0.03f); }, kSilver);
  pt.fill([](P p) { return circle(p, {0.42f, 0.6f}, 0.1f); }, kInk);
  pt.fill([](P p) { return ring(p, {0.22f, 0.28f}, 0.1f, 0.035f); }, kRed);
}

void bars(Painter& pt) {
  const float heights[3] = {0.26f, 0.44f, 0.64f};
  const Color colours[3] = {kOrange, kGold, kGreen};
  for (int k = 0; k < 3; ++k) {
    // Bars stand on y 0.88 and are centred half their height above it; the last, with h = 0.64,
    // spans 0.24 to 0.88.
    const float x = 0.24f + 0.26f * k, h = heights[k];
    pt.fill([x, h](P p) { return box(p, {x, 0.88f - h / 2}, 0.1f, h / 2, 0.02f); }, colours[k]);
  }
}

}  // namespace

void paint_match_icon(Painter& pt, int icon) {
  switch (icon) {
    case kIconClock:
      clock(pt);
      break;
    case kIconPauseBars:
      medal(pt);
      for (float x : {0.4f, 0.6f})
        pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.06f, 0.2f, 0.02f); }, kSnow);
      break;
    case kIconPlay:
      medal(pt);
      pt.fill(
          [](P p) {
            // Subtracting 0.01 fattens the triangle a little and rounds its corners.
            return poly(p, {{0.4f, 0.29f}, {0.72f, 0.5f}, {0.4f, 0.71f}}) - 0.01f;
          },
          kGreen);
      break;
    case kIconTactics:
      clipboard(pt);
      break;
    case kIconMenu:
      // The corner radius equals the half height of 0.055, so the bars end in half circles.
      for (float y : {0.3f, 0.5f, 0.7f})
        pt.fill([y](P p) { return box(p, {0.5f, y}, 0.3f, 0.055f, 0.055f); }, kSnow);
      break;
    case kIconCondition:
      heart(pt);
      break;
    case kIconFouls:
      whistle(pt);
      break;
    case kIconOverall:
    // Shares the bars with kIconOverall, so a number without a case still draws something. Icons
    // sent by paint_icon are already within the range of MatchIcon.
    default:
      bars(pt);
      break;
  }
}

}  // namespace tarvolin::art
