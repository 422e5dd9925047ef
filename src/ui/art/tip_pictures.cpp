/*
 * Paints a tip's symbol on a medal from simple filled shapes. paint_tip_picture lays the medal
 * first, then its switch picks the helper or shared motif for the tip number. Coordinates are
 * fractions of the picture's side with y growing downward, so the drawings do not depend on the
 * pixel size. Each shape is a function that is negative inside and positive outside, which is why
 * `both` with a term such as p.y - 0.4 keeps only the part above that height. Later fills lie over
 * earlier ones, so the order of the calls in a helper is part of the drawing.
 */
#include "ui/art/tip_pictures.h"

#include <utility>

#include "data/tips.h"
#include "ui/art/motifs.h"
#include "ui/art/palette.h"
#include "ui/art/trophies.h"

namespace tarvolin::art {

namespace {

// The bar comes first so that the plates cover it. The plates stand in pairs mirrored about x =
// 0.5, the taller ones inside.
void dumbbell(Painter& pt) {
  pt.fill([](P p) { return stroke(p, {0.22f, 0.5f}, {0.78f, 0.5f}, 0.03f); }, kSilver);
  for (float x : {0.31f, 0.69f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.05f, 0.17f, 0.025f); }, kSnow);
  for (float x : {0.22f, 0.78f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.035f, 0.11f, 0.02f); }, kSky);
}

// The pane is filled faintly so the medal shows through, then the frame goes over its edge. The
// handle starts at (0.56, 0.56), about 0.17 from the lens centre, so it grows out of the frame of
// radius 0.16.
void magnifier(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.44f, 0.44f}, 0.15f); }, kSky, 0.35f);
  pt.fill([](P p) { return ring(p, {0.44f, 0.44f}, 0.16f, 0.055f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.56f, 0.56f}, {0.73f, 0.73f}, 0.045f); }, kGold);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.37f}, {0.42f, 0.33f}, 0.014f); }, kSnow, 0.8f);
}

void tag(Painter& pt) {
  const P c{0.5f, 0.5f};
  pt.fill(
      [&](P p) {
        // Turning the point instead of the corners lets the tag be written as if it lay level. The
        // line below uses the same turn and centre, which keeps it aligned with the tag.
        P q = turned(p, c, -30);
        // Subtracting 0.015 pushes the outline outward and rounds its corners. The hole is cut
        // after that, so it keeps its own radius of 0.035 and lets the medal show.
        return cut(
            poly(q,
                 {{0.25f, 0.5f}, {0.38f, 0.36f}, {0.76f, 0.36f}, {0.76f, 0.64f}, {0.38f, 0.64f}}) -
                0.015f,
            circle(q, {0.38f, 0.5f}, 0.035f));
      },
      kGold);
  pt.fill(
      [&](P p) {
        P q = turned(p, c, -30);
        return box(q, {0.6f, 0.5f}, 0.1f, 0.018f, 0.018f);
      },
      kGoldDark);
}

void megaphone(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.27f, 0.5f}, 0.04f, 0.075f, 0.015f); }, kSnow);
  pt.fill(
      [](P p) {
        return poly(p, {{0.3f, 0.43f}, {0.6f, 0.3f}, {0.6f, 0.7f}, {0.3f, 0.57f}});
      },
      kSnow);
  pt.fill([](P p) { return box(p, {0.615f, 0.5f}, 0.022f, 0.22f, 0.015f); }, kSky);
  pt.fill([](P p) { return stroke(p, {0.4f, 0.58f}, {0.44f, 0.7f}, 0.028f); }, kSnow);
  // The sound waves are rings around (0.64, 0.5) of which only the part right of x = 0.69 remains:
  // at x = 0.74 the second term is -0.05, inside, and at x = 0.64 it is 0.05, outside.
  for (float r : {0.1f, 0.18f})
    pt.fill([r](P p) { return both(ring(p, {0.64f, 0.5f}, r, 0.03f), 0.69f - p.x); }, kGold);
}

void bolt(Painter& pt) {
  pt.fill(
      [](P p) {
        return poly(p, {{0.57f, 0.18f},
                        {0.33f, 0.54f},
                        {0.48f, 0.54f},
                        {0.41f, 0.82f},
                        {0.68f, 0.44f},
                        {0.53f, 0.44f},
                        {0.62f, 0.18f}}) -
               0.008f;
      },
      kGold);
}

// The arrow runs in the gap between the two motifs: the coin ends at 0.29 + 0.15 = 0.44 and the
// arrow starts at 0.46.
void exchange(Painter& pt) {
  coin_at(pt, {0.29f, 0.5f}, 0.15f);
  arrow(pt, {0.46f, 0.5f}, {0.6f, 0.5f}, 0.022f, kSnow);
  diamond_at(pt, {0.74f, 0.5f}, 0.55f);
}

void chart_up(Painter& pt) {
  const float h[3] = {0.12f, 0.2f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    const float x = 0.32f + 0.15f * i;
    // A box takes its centre and half sizes, so half the height goes to each. Every bar then
    // stands on y = 0.74: the tallest, 0.3 high, has its centre at 0.59 and reaches from 0.44 to
    // 0.74.
    pt.fill([&](P p) { return box(p, {x, 0.74f - h[i] / 2}, 0.05f, h[i] / 2, 0.012f); }, kSnow);
  }
  arrow(pt, {0.26f, 0.5f}, {0.7f, 0.22f}, 0.025f, kGold);
}

void person(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.37f}, 0.115f); }, kSnow);
  // The shoulders are the rounded top of a box that would reach down to y = 0.92; the cut at 0.76
  // gives them a flat lower edge.
  pt.fill([](P p) { return both(box(p, {0.5f, 0.72f}, 0.21f, 0.2f, 0.16f), p.y - 0.76f); }, kSnow);
  pt.fill(
      [](P p) {
        return poly(
            p, {{0.47f, 0.53f}, {0.53f, 0.53f}, {0.55f, 0.68f}, {0.5f, 0.74f}, {0.45f, 0.68f}});
      },
      kRed);
}

void calendar(Painter& pt, bool check) {
  pt.fill([](P p) { return box(p, {0.5f, 0.54f}, 0.25f, 0.23f, 0.04f); }, kSnow);
  // The red head is the page's own box cut off below y = 0.4, so its rounded top corners match the
  // page exactly. Change both boxes together.
  pt.fill([](P p) { return both(box(p, {0.5f, 0.54f}, 0.25f, 0.23f, 0.04f), p.y - 0.4f); }, kRed);
  for (float x : {0.39f, 0.61f})
    pt.fill([x](P p) { return stroke(p, {x, 0.26f}, {x, 0.36f}, 0.022f); }, kSilver);
  // The tick's two strokes share the point (0.47, 0.67) so that they join. It takes the place of
  // the day squares, hence the early return.
  if (check) {
    pt.fill([](P p) { return stroke(p, {0.38f, 0.58f}, {0.47f, 0.67f}, 0.03f); }, kGreen);
    pt.fill([](P p) { return stroke(p, {0.47f, 0.67f}, {0.64f, 0.47f}, 0.03f); }, kGreen);
    return;
  }
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) {
      P c{0.35f + 0.1f * k, 0.5f + 0.11f * r};
      // The days stand in two rows of four; the third of the lower row, at (0.55, 0.61), is the
      // one marked in red.
      pt.fill([c](P p) { return box(p, c, 0.03f, 0.03f, 0.006f); }, k == 2 && r == 1 ? kRed : kInk,
              0.8f);
    }
}

void swap_arrows(Painter& pt) {
  arrow(pt, {0.26f, 0.4f}, {0.74f, 0.4f}, 0.03f, kSnow);
  arrow(pt, {0.74f, 0.6f}, {0.26f, 0.6f}, 0.03f, kGold);
}

// Each triangle is 0.23 wide and the second starts where the first ends, at x = 0.5, so the two
// touch.
void fast_forward(Painter& pt) {
  for (float x : {0.27f, 0.5f})
    pt.fill(
        [x](P p) {
          return poly(p, {{x, 0.32f}, {x + 0.23f, 0.5f}, {x, 0.68f}}) - 0.01f;
        },
        kSnow);
}

// The net's strings run closer together toward the bottom, from 0.36 to 0.64 at the top and from
// 0.42 to 0.58 below. The rim is drawn last so that it covers their upper ends at y = 0.6.
void hoop(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.2f, 0.13f, 0.012f); }, kSnow, 0.22f);
  ball_at(pt, {0.5f, 0.34f}, 0.13f);
  // Plain copies of the two ends: not every compiler lets a lambda capture a structured binding.
  for (const auto& net :
       {std::pair{P{0.36f, 0.6f}, P{0.42f, 0.77f}}, std::pair{P{0.64f, 0.6f}, P{0.58f, 0.77f}},
        std::pair{P{0.46f, 0.6f}, P{0.47f, 0.77f}}, std::pair{P{0.54f, 0.6f}, P{0.53f, 0.77f}}}) {
    const P a = net.first, b = net.second;
    pt.fill([a, b](P p) { return stroke(p, a, b, 0.008f); }, kSnow);
  }
  pt.fill([](P p) { return stroke(p, {0.39f, 0.69f}, {0.61f, 0.69f}, 0.007f); }, kSnow, 0.8f);
  pt.fill([](P p) { return stroke(p, {0.34f, 0.6f}, {0.66f, 0.6f}, 0.022f); }, kRed);
}

void shield(Painter& pt) {
  pt.fill(
      [](P p) {
        return poly(p, {{0.29f, 0.29f},
                        {0.5f, 0.22f},
                        {0.71f, 0.29f},
                        {0.69f, 0.52f},
                        {0.5f, 0.78f},
                        {0.31f, 0.52f}}) -
               0.012f;
      },
      kSky);
  // Shades the right half. Its outer corners and its growth of 0.012 repeat those of the whole
  // shield, so the shade ends exactly at the edge; a change to one outline needs the same change
  // in the other.
  pt.fill(
      [](P p) {
        return poly(p, {{0.5f, 0.22f}, {0.71f, 0.29f}, {0.69f, 0.52f}, {0.5f, 0.78f}}) - 0.012f;
      },
      kInk, 0.25f);
  pt.fill([](P p) { return stroke(p, {0.39f, 0.44f}, {0.5f, 0.55f}, 0.03f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.55f}, {0.61f, 0.44f}, 0.03f); }, kSnow);
}

// The dark dial is a smaller circle over the white one, which leaves a white rim 0.045 wide. The
// red hub comes last, over the point where both hands begin.
void stopwatch(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.25f}, 0.05f, 0.03f, 0.01f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.27f}, {0.5f, 0.33f}, 0.02f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.68f, 0.33f}, {0.72f, 0.29f}, 0.02f); }, kSilver);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.24f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.195f); }, kInk);
  for (int k = 0; k < 12; ++k) {
    // Sine for x and minus cosine for y put mark 0 at the top and go clockwise, as y grows
    // downward. Mark 3 is at 90 degrees, so its outer end lies at (0.67, 0.56), to the right of
    // the centre.
    const float a = k * 30 * 3.14159265f / 180;
    P o{0.5f + 0.17f * std::sin(a), 0.56f - 0.17f * std::cos(a)};
    P i{0.5f + 0.145f * std::sin(a), 0.56f - 0.145f * std::cos(a)};
    pt.fill([o, i](P p) { return stroke(p, o, i, 0.007f); }, kSnow, 0.8f);
  }
  pt.fill([](P p) { return stroke(p, {0.5f, 0.56f}, {0.5f, 0.43f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.56f}, {0.6f, 0.62f}, 0.014f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.56f}, 0.022f); }, kRed);
}

void pause_sign(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.27f, 0.03f); }, kSnow, 0.5f);
  for (float x : {0.43f, 0.57f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.04f, 0.14f, 0.02f); }, kSnow);
}

// The discs go from the largest to the smallest, each leaving a band of the one before. The
// arrow's tip at (0.53, 0.47) is about 0.042 from the centre, just within the inner disc of 0.045.
void target(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.28f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.2f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.12f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.045f); }, kSnow);
  arrow(pt, {0.78f, 0.22f}, {0.53f, 0.47f}, 0.018f, kGold);
}

// The frame is what the smaller dark box leaves of the white one, 0.025 on each side. The arrow
// goes from beside the cross to just short of the ring, whose line is at x = 0.595 on the left.
void tactic_board(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.28f, 0.21f, 0.03f); }, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.255f, 0.185f, 0.02f); }, kBoard);
  pt.fill([](P p) { return stroke(p, {0.31f, 0.38f}, {0.39f, 0.46f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.39f, 0.38f}, {0.31f, 0.46f}, 0.014f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.64f, 0.6f}, 0.045f, 0.022f); }, kGold);
  arrow(pt, {0.4f, 0.52f}, {0.57f, 0.6f}, 0.012f, kSnow);
}

// The ring and its link are painted first, so the body covers the link's lower end. Body and
// mouthpiece are one joined shape, and the white tip shares the mouthpiece's right end at x =
// 0.75.
void whistle(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.3f, 0.36f}, 0.06f, 0.022f); }, kGold);
  pt.fill([](P p) { return stroke(p, {0.34f, 0.41f}, {0.38f, 0.45f}, 0.014f); }, kGold);
  pt.fill(
      [](P p) {
        return either(circle(p, {0.45f, 0.57f}, 0.17f),
                      box(p, {0.6f, 0.45f}, 0.15f, 0.055f, 0.02f));
      },
      kSilver);
  pt.fill([](P p) { return box(p, {0.72f, 0.45f}, 0.03f, 0.055f, 0.01f); }, kSnow);
  pt.fill([](P p) { return circle(p, {0.45f, 0.57f}, 0.06f); }, kInk, 0.75f);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.5f}, {0.4f, 0.46f}, 0.012f); }, kSnow, 0.7f);
}

// With y growing downward, the green arrow from 0.74 to 0.26 points up and the red one points
// down.
void substitution(Painter& pt) {
  arrow(pt, {0.38f, 0.74f}, {0.38f, 0.26f}, 0.035f, kGreen);
  arrow(pt, {0.62f, 0.26f}, {0.62f, 0.74f}, 0.035f, kRed);
}

void floppy(Painter& pt) {
  pt.fill(
      [](P p) {
        // The triangle reaches 0.01 beyond the body's corner at (0.75, 0.25), so the cut leaves no
        // sliver along the edges.
        return cut(box(p, {0.5f, 0.5f}, 0.25f, 0.25f, 0.03f),
                   poly(p, {{0.68f, 0.24f}, {0.76f, 0.24f}, {0.76f, 0.32f}}));
      },
      kSky);
  pt.fill([](P p) { return box(p, {0.49f, 0.33f}, 0.13f, 0.08f, 0.01f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.54f, 0.33f}, 0.03f, 0.055f, 0.006f); }, kInk);
  pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.18f, 0.1f, 0.015f); }, kSnow);
  for (float y : {0.59f, 0.65f})
    pt.fill([y](P p) { return stroke(p, {0.38f, y}, {0.62f, y}, 0.006f); }, kSky, 0.8f);
}

void level_badge(Painter& pt) {
  star_at(pt, {0.5f, 0.36f}, 0.16f, kGold);
  // Each y gives a chevron pointing up, made of two strokes that meet in the middle: for 0.58 the
  // apex is at 0.55 and the feet are at 0.64.
  for (float y : {0.58f, 0.7f}) {
    pt.fill([y](P p) { return stroke(p, {0.36f, y + 0.06f}, {0.5f, y - 0.03f}, 0.028f); }, kSnow);
    pt.fill([y](P p) { return stroke(p, {0.5f, y - 0.03f}, {0.64f, y + 0.06f}, 0.028f); }, kSnow);
  }
}

void briefcase(Painter& pt) {
  // The handle is cut at y = 0.38, which is also the body's top edge (0.56 - 0.18), so the two
  // meet without a gap. Moving the body means moving the cut.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.36f}, 0.08f, 0.03f), p.y - 0.38f); }, kLeather);
  pt.fill([](P p) { return box(p, {0.5f, 0.56f}, 0.26f, 0.18f, 0.04f); }, kLeather);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.26f, 0.012f); }, kInk, 0.4f);
  pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.04f, 0.035f, 0.008f); }, kGold);
}

// The flap's two lines meet at (0.5, 0.55), and the seal is drawn last to cover that joint.
void envelope(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.26f, 0.18f, 0.02f); }, kSnow);
  pt.fill([](P p) { return stroke(p, {0.26f, 0.36f}, {0.5f, 0.55f}, 0.012f); }, kSky);
  pt.fill([](P p) { return stroke(p, {0.74f, 0.36f}, {0.5f, 0.55f}, 0.012f); }, kSky);
  pt.fill([](P p) { return circle(p, {0.5f, 0.55f}, 0.055f); }, kRed);
}

void coin_stack(Painter& pt) {
  for (int k = 0; k < 4; ++k) {
    // The stack is built upward. Coins are 0.08 thick but only 0.075 apart, so each overlaps the
    // one below by 0.005 and no gap shows.
    const float y = 0.7f - 0.075f * k;
    pt.fill([y](P p) { return box(p, {0.4f, y}, 0.15f, 0.04f, 0.04f); }, kGold);
    pt.fill([y](P p) { return box(p, {0.4f, y + 0.02f}, 0.15f, 0.012f); }, kGoldDark, 0.7f);
  }
  coin_at(pt, {0.64f, 0.5f}, 0.15f);
}

// All three steps stand on y = 0.76: 0.62 + 0.14, 0.68 + 0.08 and 0.7 + 0.06. A new height needs a
// new centre to keep the common floor.
void podium(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.09f, 0.14f, 0.01f); }, kGold);
  pt.fill([](P p) { return box(p, {0.32f, 0.68f}, 0.09f, 0.08f, 0.01f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.68f, 0.7f}, 0.09f, 0.06f, 0.01f); }, kBronze);
  star_at(pt, {0.5f, 0.35f}, 0.1f, kSnow);
}

void infinity(Painter& pt) {
  pt.fill(
      [](P p) {
        // The circles' centre lines stop 0.02 apart, at 0.49 and 0.51; the width of the bands is
        // what joins the loops.
        return either(ring(p, {0.37f, 0.5f}, 0.12f, 0.05f), ring(p, {0.63f, 0.5f}, 0.12f, 0.05f));
      },
      kGold);
}

// The blades cross at about (0.5, 0.49), where the dark rivet is placed last, over both.
void scissors(Painter& pt) {
  pt.fill([](P p) { return stroke(p, {0.42f, 0.62f}, {0.66f, 0.24f}, 0.025f); }, kSilver);
  pt.fill([](P p) { return stroke(p, {0.58f, 0.62f}, {0.34f, 0.24f}, 0.025f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.38f, 0.7f}, 0.075f, 0.032f); }, kRed);
  pt.fill([](P p) { return ring(p, {0.62f, 0.7f}, 0.075f, 0.032f); }, kRed);
  pt.fill([](P p) { return circle(p, {0.5f, 0.49f}, 0.02f); }, kInk);
}

void plus_sign(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.26f); }, kGreen);
  pt.fill(
      [](P p) {
        return either(box(p, {0.5f, 0.5f}, 0.15f, 0.04f, 0.02f),
                      box(p, {0.5f, 0.5f}, 0.04f, 0.15f, 0.02f));
      },
      kSnow);
}

void contract(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.46f, 0.5f}, 0.19f, 0.26f, 0.02f); }, kSnow);
  for (int k = 0; k < 5; ++k) {
    const float y = 0.34f + 0.07f * k;
    // The last line of text is shorter, like the end of a paragraph.
    const float right = k == 4 ? 0.46f : 0.56f;
    pt.fill([y, right](P p) { return stroke(p, {0.35f, y}, {right, y}, 0.008f); }, kSky);
  }
  pt.fill([](P p) { return stroke(p, {0.5f, 0.72f}, {0.74f, 0.42f}, 0.028f); }, kGold);
  pt.fill([](P p) { return poly(p, {{0.47f, 0.77f}, {0.48f, 0.69f}, {0.53f, 0.73f}}); }, kInk);
}

}  // namespace

// Some numbers share a symbol, such as 7 and 23. A number without a case, negative ones included,
// takes the default branch.
void paint_tip_picture(Painter& pt, int k) {
  medal(pt);
  switch (k) {
    case 0:
    case 37:
      dumbbell(pt);
      break;
    case 1:
      magnifier(pt);
      break;
    case 2:
      star_at(pt, {0.5f, 0.52f}, 0.28f, kGold);
      break;
    case 3:
      tag(pt);
      break;
    case 4:
      megaphone(pt);
      break;
    case 5:
      bolt(pt);
      break;
    case 6:
      exchange(pt);
      break;
    case 7:
    case 23:
      diamond_at(pt, {0.5f, 0.5f}, 1.1f);
      break;
    case 8:
      chart_up(pt);
      break;
    case 9:
      person(pt);
      break;
    case 10:
      calendar(pt, false);
      break;
    case 11:
      calendar(pt, true);
      break;
    case 12:
      swap_arrows(pt);
      break;
    case 13:
      fast_forward(pt);
      break;
    case 14:
      hoop(pt);
      break;
    case 15:
      shield(pt);
      break;
    case 16:
      stopwatch(pt);
      break;
    case 17:
      pause_sign(pt);
      break;
    case 18:
      target(pt);
      break;
    case 19:
      tactic_board(pt);
      break;
    case 20:
      whistle(pt);
      break;
    case 21:
      substitution(pt);
      break;
    case 22:
    case 25:
      floppy(pt);
      break;
    case 24:
      level_badge(pt);
      break;
    case 26:
      briefcase(pt);
      break;
    case 27:
      envelope(pt);
      break;
    case 28:
      coin_stack(pt);
      break;
    case 29:
      podium(pt);
      break;
    case 30:
      infinity(pt);
      break;
    case 31:
      coin_at(pt, {0.5f, 0.5f}, 0.25f);
      break;
    case 32:
      paint_trophy(pt, 0);
      break;
    case 33:
      scissors(pt);
      break;
    case 34:
      plus_sign(pt);
      break;
    case 35:
      contract(pt);
      break;
    case 36:
      info_sign(pt);
      break;
    default:
      // A non-zero code is a cup's trophy; zero means the tip belongs to no cup, and it gets the
      // ball.
      if (int cup = tip_cup_code(k))
        paint_trophy(pt, cup);
      else
        ball_at(pt, {0.5f, 0.5f}, 0.25f);
      break;
  }
}

}  // namespace tarvolin::art
