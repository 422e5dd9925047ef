/*
 * Holds the pictures that several icons share: the medal, the information sign, the diamond, the
 * coin, the star, the arrow and the ball. The movable ones take a position and a size and derive
 * their line widths from that size, so they keep their proportions when scaled. Their shapes
 * capture locals by reference and therefore need fill to finish with a shape before the function
 * returns.
 */
#include "ui/art/motifs.h"

#include "ui/art/palette.h"

namespace tarvolin::art {

void medal(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.47f); }, kMedal);
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.455f, 0.018f); }, kGold, 0.55f);
}

void info_sign(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.26f); }, kSky);
  pt.fill([](P p) { return circle(p, {0.5f, 0.37f}, 0.04f); }, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.035f, 0.12f, 0.015f); }, kSnow);
}

void diamond_at(Painter& pt, P c, float s) { diamond_at(pt, c, s, kIce, kSnow, kInk); }

void diamond_at(Painter& pt, P c, float s, Color body, Color light, Color line) {
  // Maps the diamond's own coordinates, centred on zero, to the tile. With c at 0.5 and s = 1.9
  // the left corner at -0.2 lands on x 0.12.
  auto at = [c, s](float x, float y) { return P{c.x + x * s, c.y + y * s}; };
  pt.fill(
      [&](P p) {
        return poly(p, {at(-0.2f, -0.1f), at(-0.12f, -0.22f), at(0.12f, -0.22f), at(0.2f, -0.1f),
                        at(0, 0.24f)});
      },
      body);
  pt.fill(
      [&](P p) {
        return poly(p,
                    {at(-0.12f, -0.22f), at(0.12f, -0.22f), at(0.06f, -0.1f), at(-0.06f, -0.1f)});
      },
      light, 0.55f);
  // The width grows with the scale, and the fixed 0.002 keeps the lines of a small diamond from
  // fading away: s = 0.5 gives 0.01, s = 1.9 gives about 0.032.
  const float w = 0.008f * s / 0.5f + 0.002f;
  pt.fill([&](P p) { return stroke(p, at(-0.2f, -0.1f), at(0.2f, -0.1f), w); }, line, 0.45f);
  pt.fill([&](P p) { return stroke(p, at(-0.06f, -0.1f), at(0, 0.24f), w); }, line, 0.35f);
  pt.fill([&](P p) { return stroke(p, at(0.06f, -0.1f), at(0, 0.24f), w); }, line, 0.35f);
}

void coin_at(Painter& pt, P c, float r) {
  pt.fill([&](P p) { return circle(p, c, r); }, kGold);
  pt.fill([&](P p) { return ring(p, c, r * 0.78f, r * 0.09f); }, kGoldDark);
  // A "D" for the Denarius.
  const float t = r * 0.13f;
  pt.fill(
      [&](P p) {
        // The stem of the letter. The strokes take t / 2 where the ring below takes t, so that all
        // parts of the letter look equally thick.
        return stroke(p, {c.x - r * 0.22f, c.y - r * 0.4f}, {c.x - r * 0.22f, c.y + r * 0.4f},
                      t / 2);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        // Keeps the right half of the ring as the bow. It starts at c.x - 0.12 r, and the two
        // short strokes after it bridge the gap to the stem at c.x - 0.22 r.
        return both(ring(p, {c.x - r * 0.12f, c.y}, r * 0.4f, t), c.x - r * 0.12f - p.x);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        return stroke(p, {c.x - r * 0.22f, c.y - r * 0.4f}, {c.x - r * 0.12f, c.y - r * 0.4f},
                      t / 2);
      },
      kGoldDark);
  pt.fill(
      [&](P p) {
        return stroke(p, {c.x - r * 0.22f, c.y + r * 0.4f}, {c.x - r * 0.12f, c.y + r * 0.4f},
                      t / 2);
      },
      kGoldDark);
}

void star_at(Painter& pt, P c, float outer, Color col) {
  const float inner = outer * 0.44f;
  auto pt_at = [&](int k) {
    // Corner 0 points straight up and the rest follow every 36 degrees, even ones on the outer
    // radius and odd ones on the inner. Corner 5 is at 90 degrees, the notch at the bottom.
    const float a = (-90.0f + 36.0f * k) * 3.14159265f / 180;
    const float r = k % 2 ? inner : outer;
    return P{c.x + r * std::cos(a), c.y + r * std::sin(a)};
  };
  pt.fill(
      [&](P p) {
        return poly(p, {pt_at(0), pt_at(1), pt_at(2), pt_at(3), pt_at(4), pt_at(5), pt_at(6),
                        pt_at(7), pt_at(8), pt_at(9)}) -
               0.008f;
      },
      col);
}

void arrow(Painter& pt, P from, P to, float w, Color col) {
  P d = to - from;
  float l = len(d);
  // from and to must lie apart, because the direction is divided by their distance.
  P u = d * (1 / l), n{-u.y, u.x};
  // The shaft stops at the base of the head so that its round end does not blunt the tip. For w =
  // 0.045 the head is 0.144 long, and the arrow should be longer than that.
  P base = to - u * (w * 3.2f);
  pt.fill([&](P p) { return stroke(p, from, base, w); }, col);
  pt.fill([&](P p) { return poly(p, {to, base + n * (w * 2.6f), base - n * (w * 2.6f)}); }, col);
}

void ball_at(Painter& pt, P c, float r) {
  pt.fill([&](P p) { return circle(p, c, r); }, kOrange);
  const float t = r * 0.07f;
  pt.fill(
      [&](P p) {
        // Clipped to the ball because the stroke's ends would stick out past its edge.
        return both(stroke(p, {c.x, c.y - r}, {c.x, c.y + r}, t), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        return both(stroke(p, {c.x - r, c.y}, {c.x + r, c.y}, t), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        // The side seam is part of a circle centred outside the ball. It crosses the middle line
        // at 1.25 r - 0.95 r = 0.3 r from the centre, and the next fill mirrors it.
        return both(ring(p, {c.x - r * 1.25f, c.y}, r * 0.95f, t * 2), circle(p, c, r));
      },
      kInk, 0.8f);
  pt.fill(
      [&](P p) {
        return both(ring(p, {c.x + r * 1.25f, c.y}, r * 0.95f, t * 2), circle(p, c, r));
      },
      kInk, 0.8f);
}

}  // namespace tarvolin::art
