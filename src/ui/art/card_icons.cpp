/*
 * Paints card icons from simple shapes in a unit square with y growing downwards. paint_card_icon
 * is the way in: ability icons get a shared medal first and then one motif over it, while the
 * empty star is painted with no medal. Shape functions are negative inside, and each fill covers
 * the ones before it, so the order within a motif matters.
 */
#include "ui/art/card_icons.h"

#include <array>

#include "ui/art/icons.h"
#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr P kC{0.5f, 0.5f};

// Ten corners 36 degrees apart, alternating between the outer radius and 0.44 of it. Starting at
// -90 degrees puts the first tip straight up: with centre (0.5, 0.53) and outer radius 0.44 it
// lies at (0.5, 0.09).
float star_outline(P p, P c, float outer) {
  std::array<P, 10> v{};
  for (int k = 0; k < 10; ++k) {
    const float a = (-90.0f + 36.0f * k) * 3.14159265f / 180;
    const float r = k % 2 ? outer * 0.44f : outer;
    v[static_cast<size_t>(k)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
  }
  return poly(p, v.data(), 10);
}

// Strong rebounder: the ball over two hands reaching for it.
void rebounder(Painter& pt) {
  ball_at(pt, {0.5f, 0.34f}, 0.16f);
  // s mirrors the arm about the middle, and the hand's circle covers the upper end of the arm.
  for (float s : {-1.0f, 1.0f}) {
    pt.fill(
        [s](P p) {
          return stroke(p, {0.5f + s * 0.2f, 0.8f}, {0.5f + s * 0.17f, 0.56f}, 0.05f);
        },
        kSnow);
    pt.fill([s](P p) { return circle(p, {0.5f + s * 0.17f, 0.53f}, 0.07f); }, kSnow);
  }
}

// Sniper: a sight on the basket.
void sniper(Painter& pt) {
  pt.fill([](P p) { return ring(p, kC, 0.27f, 0.04f); }, kRed);
  for (int k = 0; k < 4; ++k) {
    const float a = k * 3.14159265f / 2;
    const P d{std::cos(a), std::sin(a)};
    // Each hair of the sight runs from 0.15 to 0.36 out from the centre, so it crosses the ring at
    // 0.27 and leaves room for the dot.
    pt.fill([d](P p) { return stroke(p, kC + d * 0.15f, kC + d * 0.36f, 0.025f); }, kSnow);
  }
  pt.fill([](P p) { return circle(p, kC, 0.06f); }, kOrange);
}

// Three-point specialist: the arc and a ball flying over it.
void three_points(Painter& pt) {
  // The ring is centred on the floor line at y 0.86 and only its part above that line is kept. Its
  // top reaches y 0.52, where the trail of dots begins.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.86f}, 0.34f, 0.04f), p.y - 0.86f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.12f, 0.86f}, {0.88f, 0.86f}, 0.02f); }, kSnow, 0.7f);
  ball_at(pt, {0.5f, 0.3f}, 0.14f);
  for (float y : {0.52f, 0.6f, 0.68f})
    pt.fill([y](P p) { return circle(p, {0.5f, y}, 0.022f); }, kGold, 0.8f);
}

// Tenacious defender: a shield with a bar across it.
void defender(Painter& pt) {
  // The corners scale about (0.5, 0.5). Painting size 1 and then 0.82 leaves a silver rim, and the
  // bar is limited to the smaller shield so that it never crosses the rim.
  auto shield = [](P p, float s) {
    return poly(p, {{0.5f - 0.26f * s, 0.5f - 0.28f * s},
                    {0.5f, 0.5f - 0.34f * s},
                    {0.5f + 0.26f * s, 0.5f - 0.28f * s},
                    {0.5f + 0.24f * s, 0.5f + 0.06f * s},
                    {0.5f, 0.5f + 0.34f * s},
                    {0.5f - 0.24f * s, 0.5f + 0.06f * s}});
  };
  pt.fill([&](P p) { return shield(p, 1); }, kSilver);
  pt.fill([&](P p) { return shield(p, 0.82f); }, kSky);
  pt.fill([&](P p) { return both(shield(p, 0.82f), std::fabs(p.y - 0.46f) - 0.05f); }, kSnow);
}

// General on court: a star over three chevrons.
void general(Painter& pt) {
  star_at(pt, {0.5f, 0.3f}, 0.16f, kGold);
  for (int k = 0; k < 3; ++k) {
    // The chevrons point down, with arms starting at y 0.52, 0.63 and 0.74 and meeting 0.08 lower.
    const float y = 0.52f + 0.11f * k;
    pt.fill(
        [y](P p) {
          return either(stroke(p, {0.27f, y}, {0.5f, y + 0.08f}, 0.03f),
                        stroke(p, {0.5f, y + 0.08f}, {0.73f, y}, 0.03f));
        },
        kGold);
  }
}

// Defense's anchor.
void anchor(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.5f, 0.22f}, 0.06f, 0.035f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.28f}, {0.5f, 0.8f}, 0.035f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.38f}, {0.64f, 0.38f}, 0.03f); }, kSnow);
  // Only the half below y 0.5 is kept. Its lowest point is y 0.8, where the shank ends, so the
  // arms and shank join.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.5f}, 0.3f, 0.05f), 0.5f - p.y); }, kSnow);
  for (float s : {-1.0f, 1.0f})
    pt.fill(
        [s](P p) {
          // The flukes sit at the two ends of the half ring, 0.3 either side of the middle.
          return poly(
              p, {{0.5f + s * 0.3f, 0.47f}, {0.5f + s * 0.38f, 0.62f}, {0.5f + s * 0.22f, 0.6f}});
        },
        kSnow);
}

// Closer: a stopwatch near its end, on fire.
void closer(Painter& pt) {
  // The flames come first because the dial, whose top is at y 0.32, must hide their flat base at y
  // 0.4.
  pt.fill(
      [](P p) {
        return poly(p, {{0.5f, 0.06f},
                        {0.64f, 0.22f},
                        {0.72f, 0.14f},
                        {0.8f, 0.4f},
                        {0.2f, 0.4f},
                        {0.28f, 0.14f},
                        {0.36f, 0.22f}});
      },
      kOrange);
  pt.fill([](P p) { return circle(p, {0.5f, 0.58f}, 0.26f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.5f, 0.58f}, 0.26f, 0.04f); }, kInk);
  pt.fill([](P p) { return box(p, {0.5f, 0.29f}, 0.05f, 0.04f, 0.01f); }, kInk);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.58f}, {0.5f, 0.4f}, 0.025f); }, kRed);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.58f}, {0.36f, 0.5f}, 0.025f); }, kInk);
  pt.fill(
      [](P p) {
        // Below the dial's centre, less everything left of it: this tints the lower right quarter.
        // The radius of 0.2 keeps it clear of the rim.
        return both(circle(p, {0.5f, 0.58f}, 0.2f), cut(0.58f - p.y, p.x - 0.5f));
      },
      kRed, 0.25f);
}

}  // namespace

void paint_card_icon(Painter& pt, int icon) {
  // Abilities are numbered from 1, so kIconAbility itself is not one of them.
  if (icon > kIconAbility && icon <= kIconAbility + kAbilities) {
    medal(pt);
    switch (icon - kIconAbility) {
      case 1:
        rebounder(pt);
        break;
      case 2:
        sniper(pt);
        break;
      case 3:
        three_points(pt);
        break;
      case 4:
        defender(pt);
        break;
      case 5:
        general(pt);
        break;
      case 6:
        anchor(pt);
        break;
      default:
        closer(pt);
        break;
    }
    return;
  }
  switch (icon) {
    case kIconStarEmpty:
      // The absolute value turns the filled star into a band 0.035 to either side of its edge,
      // leaving the middle hollow.
      pt.fill([](P p) { return std::fabs(star_outline(p, {0.5f, 0.53f}, 0.44f)) - 0.035f; }, kGold);
      break;
    default:
      break;
  }
}

}  // namespace tarvolin::art
