/*
 * Turns a picture number into layered shapes on a Painter, and draws a card, a ribbon and a panel
 * straight on a Canvas. paint_promo_picture sorts the number by range, hands abilities, boosts and
 * shirts to their helper as an offset from the family's base and adverts as the whole number, and
 * paints the rest in its own switch. Nothing is remembered between calls. Shapes are laid from
 * back to front in fractions of the square, so the order of the fills is part of each picture,
 * while the canvas boxes are measured in the view's units.
 */
#include "ui/art/promo_art.h"

#include <cmath>

#include "ui/art/motifs.h"
#include "ui/art/palette.h"
#include "ui/kit/style.h"

namespace tarvolin::art {

namespace {

constexpr Color kFlashRed{255, 0, 0, 255};
constexpr Color kFlashDark{150, 0, 0, 255};
constexpr Color kFlashLight{255, 150, 150, 255};
constexpr Color kWhiteish{250, 250, 252, 255};
constexpr Color kPink{236, 120, 160, 255};
constexpr Color kLeaf{70, 170, 80, 255};
constexpr Color kDeepBlue{40, 80, 170, 255};
constexpr Color kPurple{130, 80, 200, 255};
constexpr Color kYellow{255, 214, 60, 255};
constexpr Color kShade{0, 0, 0, 255};

// Reached only with the three flash numbers, so the default is the star. The star's dark rim is a
// larger dark star left showing around a smaller red one, 0.46 against 0.39.
void flash(Painter& pt, int number) {
  switch (number) {
    case kPromoFlashDiamond:
      diamond_at(pt, {0.5f, 0.5f}, 1.9f, kFlashRed, kFlashLight, kFlashDark);
      break;
    case kPromoFlashCoin:
      pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.42f); }, kFlashRed);
      pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.33f, 0.04f); }, kFlashDark);
      pt.fill([](P p) { return circle(p, {0.42f, 0.38f}, 0.08f); }, kFlashLight, 0.6f);
      break;
    default:
      star_at(pt, {0.5f, 0.53f}, 0.46f, kFlashDark);
      star_at(pt, {0.5f, 0.53f}, 0.39f, kFlashRed);
      break;
  }
}

// All measures are fractions of r, so the same mark serves as a whole picture at 0.44 and as a
// small badge at 0.13. The pale ring straddles the disc's edge and reaches 1.05 r, which is the
// room to leave around c.
void plus_mark(Painter& pt, P c, float r, Color disc) {
  pt.fill([&](P p) { return circle(p, c, r); }, disc);
  pt.fill([&](P p) { return ring(p, c, r, r * 0.1f); }, kSnow, 0.8f);
  pt.fill([&](P p) { return box(p, c, r * 0.55f, r * 0.14f, r * 0.06f); }, kSnow);
  pt.fill([&](P p) { return box(p, c, r * 0.14f, r * 0.55f, r * 0.06f); }, kSnow);
}

// Scales with r like plus_mark. The rim is centred on the radius and reaches 1.07 r, so a clock of
// 0.28 takes about 0.3 on each side of its centre.
void clock_face(Painter& pt, P c, float r) {
  pt.fill([&](P p) { return circle(p, c, r); }, kSnow);
  pt.fill([&](P p) { return ring(p, c, r, r * 0.14f); }, kInk);
  // Ticks stand 30 degrees apart; k = 0 is three o'clock and, as y grows downward, k runs
  // clockwise. With their round ends they stop at 0.85 r, short of the rim that begins at 0.93 r.
  for (int k = 0; k < 12; ++k) {
    const float a = static_cast<float>(k) * 30 * 3.14159265f / 180;
    const P d{std::cos(a), std::sin(a)};
    pt.fill([&](P p) { return stroke(p, c + d * (r * 0.72f), c + d * (r * 0.82f), r * 0.03f); },
            kInk, 0.7f);
  }
  // Negative y is up, so this hand points at twelve. The red one laid after it is shorter, about
  // 0.49 r, points a little below three and covers the joint at the centre.
  pt.fill([&](P p) { return stroke(p, c, c + P{0, -r * 0.62f}, r * 0.06f); }, kInk);
  pt.fill([&](P p) { return stroke(p, c, c + P{r * 0.45f, r * 0.2f}, r * 0.06f); }, kRed);
}

// k is the offset from kPromoAbility, 1 to 7 by the caller's check, so the default stands for 7.
// The medal goes down first because each case paints over it.
void ability(Painter& pt, int k) {
  medal(pt);
  switch (k) {
    case 1:  // the strong rebounder: the ball carried up
      ball_at(pt, {0.5f, 0.6f}, 0.19f);
      arrow(pt, {0.5f, 0.37f}, {0.5f, 0.12f}, 0.035f, kGreen);
      break;
    case 2:  // the sniper: a sight on the ball
      ball_at(pt, {0.5f, 0.5f}, 0.11f);
      pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.25f, 0.035f); }, kRed);
      // Four hairs, one for each direction, run from 0.16 to 0.33 off the centre and so cross the
      // ring at 0.25 while leaving the middle open.
      for (P d : {P{0, -1}, P{0, 1}, P{-1, 0}, P{1, 0}})
        pt.fill(
            [d](P p) {
              return stroke(p, P{0.5f, 0.5f} + d * 0.16f, P{0.5f, 0.5f} + d * 0.33f, 0.018f);
            },
            kRed);
      break;
    case 3:  // the three-point specialist: the arc, the ball and three points
      // The second term keeps only what lies above y = 0.8, which turns the ring into an arch: its
      // centre line peaks at 0.86 - 0.34 = 0.52 and the three dots sit beneath it.
      pt.fill([](P p) { return both(ring(p, {0.5f, 0.86f}, 0.34f, 0.03f), p.y - 0.8f); }, kSnow);
      ball_at(pt, {0.5f, 0.36f}, 0.14f);
      for (float x : {0.38f, 0.5f, 0.62f})
        pt.fill([x](P p) { return circle(p, {x, 0.66f}, 0.04f); }, kGold);
      break;
    case 4:  // the tenacious defender: a shield
      pt.fill(
          [](P p) {
            return poly(p, {{0.28f, 0.22f},
                            {0.5f, 0.14f},
                            {0.72f, 0.22f},
                            {0.7f, 0.52f},
                            {0.5f, 0.84f},
                            {0.3f, 0.52f}});
          },
          kSky);
      // The same outline again, narrowed to x between 0.43 and 0.57, so the pale band ends exactly
      // on the shield's edge. Both copies of the points have to change together.
      pt.fill(
          [](P p) {
            return both(poly(p, {{0.28f, 0.22f},
                                 {0.5f, 0.14f},
                                 {0.72f, 0.22f},
                                 {0.7f, 0.52f},
                                 {0.5f, 0.84f},
                                 {0.3f, 0.52f}}),
                        std::fabs(p.x - 0.5f) - 0.07f);
          },
          kSnow, 0.85f);
      break;
    case 5:  // the general on court: a star over a rank's chevron
      star_at(pt, {0.5f, 0.4f}, 0.22f, kGold);
      pt.fill([](P p) { return stroke(p, {0.3f, 0.64f}, {0.5f, 0.74f}, 0.04f); }, kGold);
      pt.fill([](P p) { return stroke(p, {0.5f, 0.74f}, {0.7f, 0.64f}, 0.04f); }, kGold);
      break;
    case 6:  // the defense's anchor
      pt.fill([](P p) { return ring(p, {0.5f, 0.22f}, 0.06f, 0.03f); }, kSilver);
      pt.fill([](P p) { return stroke(p, {0.5f, 0.28f}, {0.5f, 0.78f}, 0.03f); }, kSilver);
      pt.fill([](P p) { return stroke(p, {0.36f, 0.36f}, {0.64f, 0.36f}, 0.025f); }, kSilver);
      // Keeps the ring only below y = 0.56, leaving the anchor's curved arms. They end near x =
      // 0.24 and 0.76, where the next two triangles, mirrored about x = 0.5, cap them as flukes.
      pt.fill([](P p) { return both(ring(p, {0.5f, 0.5f}, 0.27f, 0.05f), 0.56f - p.y); }, kSilver);
      pt.fill([](P p) { return poly(p, {{0.18f, 0.54f}, {0.3f, 0.5f}, {0.24f, 0.64f}}); }, kSilver);
      pt.fill([](P p) { return poly(p, {{0.82f, 0.54f}, {0.7f, 0.5f}, {0.76f, 0.64f}}); }, kSilver);
      break;
    default:  // the closer: a stopwatch
      pt.fill([](P p) { return box(p, {0.5f, 0.17f}, 0.06f, 0.04f, 0.01f); }, kSilver);
      clock_face(pt, {0.5f, 0.54f}, 0.28f);
      break;
  }
}

// Each coin is a dark slab with a gold one 0.02 higher, leaving a dark lower edge. A coin spans y
// - 0.07 to y + 0.06, so the step of 0.13 makes neighbours just touch; a larger step would open
// gaps.
void coin_stack(Painter& pt) {
  for (int k = 0; k < 3; ++k) {
    const float y = 0.74f - 0.13f * static_cast<float>(k);
    pt.fill([y](P p) { return box(p, {0.42f, y}, 0.22f, 0.06f, 0.06f); }, kGoldDark);
    pt.fill([y](P p) { return box(p, {0.42f, y - 0.02f}, 0.22f, 0.05f, 0.05f); }, kGold);
  }
}

void boost(Painter& pt, int k) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.46f, 0.46f, 0.14f); }, kMedal);
  pt.fill(
      [](P p) {
        return std::fabs(box(p, {0.5f, 0.5f}, 0.46f, 0.46f, 0.14f)) - 0.012f;
      },
      kGold, 0.6f);
  switch (k) {
    case 1:  // the salary cap: coins and a rising arrow
      coin_stack(pt);
      arrow(pt, {0.76f, 0.8f}, {0.76f, 0.2f}, 0.035f, kGreen);
      break;
    case 2:  // the extra training: a dumbbell
      pt.fill([](P p) { return stroke(p, {0.26f, 0.5f}, {0.74f, 0.5f}, 0.035f); }, kSilver);
      // The outer plate covers x from 0.18 to 0.30 and the inner one 0.30 to 0.38, so they meet
      // without a gap, and likewise on the right. The bar is laid first so that its ends vanish
      // behind them.
      for (float x : {0.24f, 0.76f})
        pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.06f, 0.2f, 0.03f); }, kSnow);
      for (float x : {0.34f, 0.66f})
        pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.04f, 0.14f, 0.02f); }, kSilver);
      break;
    case 3:  // the purchase budget: a money bag
      pt.fill([](P p) { return circle(p, {0.5f, 0.6f}, 0.25f); }, kLeather);
      pt.fill(
          [](P p) {
            return poly(p, {{0.38f, 0.2f}, {0.62f, 0.2f}, {0.55f, 0.36f}, {0.45f, 0.36f}});
          },
          kLeather);
      // The neck's lower edge at 0.36 just overlaps the round bag, whose top is at 0.35; the gold
      // tie runs along that join.
      pt.fill([](P p) { return stroke(p, {0.42f, 0.36f}, {0.58f, 0.36f}, 0.025f); }, kGold);
      coin_at(pt, {0.5f, 0.62f}, 0.13f);
      break;
    case 4:  // one more hour: a clock and a plus
      clock_face(pt, {0.45f, 0.52f}, 0.28f);
      plus_mark(pt, {0.74f, 0.76f}, 0.13f, kGreen);
      break;
    default:  // the finances: bars rising
      // h is half a bar's height and the centre is 0.8 - h, so the bars share a foot at y = 0.8
      // while their tops climb by 0.16: 0.6, 0.44, 0.28 and 0.12.
      for (int b = 0; b < 4; ++b) {
        const float x = 0.26f + 0.15f * static_cast<float>(b);
        const float h = 0.1f + 0.08f * static_cast<float>(b);
        pt.fill([x, h](P p) { return box(p, {x, 0.8f - h}, 0.05f, h, 0.015f); }, kSky);
      }
      arrow(pt, {0.2f, 0.62f}, {0.8f, 0.2f}, 0.03f, kGreen);
      break;
  }
}

// The sister game's club brands in the shirt set's order, then the general shirt.
struct ShirtColours {
  // The body colour fills the cloth and the badge's middle; the trim colour goes on the neck,
  // armholes, side bands and badge.
  Color body, trim;
};
// Indexed by the shirt number itself, which is why row 0 exists. The bodies of rows 1 to 7 are
// also the stripes of shirt 8, so recolouring a brand changes that shirt too.
constexpr ShirtColours kShirts[9] = {
    {{60, 60, 60, 255}, {200, 200, 200, 255}},    // unused: shirts start at 1
    {{30, 160, 160, 255}, {245, 245, 245, 255}},  // QUARNISE
    {{200, 40, 50, 255}, {250, 200, 60, 255}},    // MIRTHALON
    {{30, 44, 100, 255}, {200, 210, 225, 255}},   // SKOLVARIN
    {{40, 140, 70, 255}, {20, 24, 28, 255}},      // ORNETHAL
    {{110, 50, 170, 255}, {255, 220, 60, 255}},   // GLIMRADE
    {{240, 130, 30, 255}, {24, 40, 90, 255}},     // VELMORAN
    {{26, 26, 30, 255}, {220, 40, 40, 255}},      // TUNDERACK
    {{245, 245, 248, 255}, {40, 80, 170, 255}},   // the sister game's clubs
};

// Negative inside the cloth, so it serves both as a shape to fill and, through both(), as a mask
// that trims details to the shirt. The points must stay in order around the edge for poly to tell
// inside from outside, and they mirror about x = 0.5.
float jersey(P p) {
  return poly(p, {{0.3f, 0.1f},
                  {0.4f, 0.1f},
                  {0.45f, 0.19f},
                  {0.5f, 0.21f},
                  {0.55f, 0.19f},
                  {0.6f, 0.1f},
                  {0.7f, 0.1f},
                  {0.72f, 0.22f},
                  {0.8f, 0.34f},
                  {0.8f, 0.9f},
                  {0.2f, 0.9f},
                  {0.2f, 0.34f},
                  {0.28f, 0.22f}});
}

// A k outside 1 to 8 takes row 8's colours but not its stripes, since the test further down looks
// at k itself.
void shirt(Painter& pt, int k) {
  const ShirtColours& s = kShirts[k >= 1 && k <= 8 ? k : 8];
  // Subtracting from the sample point moves the shape the other way, so the shadow falls 0.015 to
  // the right and 0.02 down. It is laid before the cloth, which hides all but its edge.
  pt.fill([](P p) { return jersey(p + P{-0.015f, -0.02f}); }, kShade, 0.3f);
  pt.fill(jersey, s.body);
  // Trims at the neck and the armholes, a band down each side.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.08f}, 0.12f, 0.025f), jersey(p)); }, s.trim);
  pt.fill([](P p) { return both(ring(p, {0.86f, 0.18f}, 0.17f, 0.025f), jersey(p)); }, s.trim);
  pt.fill([](P p) { return both(ring(p, {0.14f, 0.18f}, 0.17f, 0.025f), jersey(p)); }, s.trim);
  for (float x : {0.25f, 0.75f})
    pt.fill([x](P p) { return both(std::fabs(p.x - x) - 0.02f, jersey(p)); }, s.trim, 0.9f);
  if (k == 8) {
    // The sister game's clubs together: a stripe of every brand's colour across the chest.
    for (int b = 1; b <= 7; ++b) {
      // Seven blocks share the shirt's width from 0.2 to 0.8, a step of about 0.0857. Each is
      // 0.086 wide, a hair more than the step, so no body colour shows between neighbours; the
      // seventh starts near 0.714.
      const float x = 0.2f + 0.6f * static_cast<float>(b - 1) / 7;
      pt.fill(
          [x](P p) {
            return both(box(p, {x + 0.043f, 0.52f}, 0.043f, 0.06f), jersey(p));
          },
          kShirts[b].body);
    }
  } else {
    // A round badge on the chest.
    pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.12f); }, s.trim);
    // Smaller than the trim disc beneath by 0.035, which is what remains visible as the badge's
    // ring.
    pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.085f); }, s.body);
    ball_at(pt, {0.5f, 0.5f}, 0.06f);
  }
}

void lightning(Painter& pt, P c, float s, Color col) {
  auto at = [c, s](float x, float y) { return P{c.x + x * s, c.y + y * s}; };
  pt.fill(
      [&](P p) {
        return poly(p, {at(0.05f, -0.5f), at(-0.25f, 0.08f), at(-0.02f, 0.08f), at(-0.1f, 0.5f),
                        at(0.25f, -0.1f), at(0.02f, -0.1f)});
      },
      col);
}

// Takes the whole picture number, not an offset. Any number without a case of its own ends as the
// capsule and leaf.
void advert_picture(Painter& pt, int number) {
  switch (number) {
    case kPromoSupplement:  // an energy drink can
      pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.22f, 0.38f, 0.08f); }, kOrange);
      pt.fill([](P p) { return box(p, {0.5f, 0.16f}, 0.19f, 0.04f, 0.03f); }, kSilver);
      pt.fill([](P p) { return box(p, {0.5f, 0.88f}, 0.19f, 0.035f, 0.03f); }, kSilver);
      pt.fill([](P p) { return box(p, {0.5f, 0.52f}, 0.22f, 0.16f); }, kInk, 0.85f);
      lightning(pt, {0.5f, 0.52f}, 0.36f, kYellow);
      break;
    case kPromoSkincare:  // a jar of cream and a drop
      pt.fill([](P p) { return box(p, {0.5f, 0.36f}, 0.28f, 0.07f, 0.03f); }, kPink);
      pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.3f, 0.2f, 0.08f); }, kWhiteish);
      pt.fill([](P p) { return box(p, {0.5f, 0.62f}, 0.3f, 0.07f); }, kPink, 0.7f);
      // Repeats the jar's box, so the two must change together. Drawn after the pink band so that
      // the line also closes the band's ends.
      outline(
          pt,
          [](P p) {
            return box(p, {0.5f, 0.62f}, 0.3f, 0.2f, 0.08f);
          },
          0.012f, kSilver);
      pt.fill(
          [](P p) {
            // The triangle's base at y = 0.18 lies within the circle, so the two join into one
            // drop without a notch.
            return either(circle(p, {0.5f, 0.2f}, 0.06f),
                          poly(p, {{0.45f, 0.18f}, {0.5f, 0.06f}, {0.55f, 0.18f}}));
          },
          kSky);
      break;
    case kPromoReviews:  // a phone with stars, under a magnifier
      pt.fill([](P p) { return box(p, {0.42f, 0.5f}, 0.2f, 0.36f, 0.05f); }, kInk);
      pt.fill([](P p) { return box(p, {0.42f, 0.5f}, 0.17f, 0.3f, 0.02f); }, kSnow);
      for (int s = 0; s < 3; ++s) {
        const float x = 0.33f + 0.09f * static_cast<float>(s);
        star_at(pt, {x, 0.42f}, 0.045f, kGold);
      }
      pt.fill([](P p) { return ring(p, {0.64f, 0.6f}, 0.13f, 0.04f); }, kGoldDark);
      pt.fill([](P p) { return stroke(p, {0.73f, 0.7f}, {0.86f, 0.84f}, 0.035f); }, kGoldDark);
      break;
    case kPromoBlog: {  // an open book under an atom
      auto left = [](P p) {
        return poly(p, {{0.14f, 0.6f}, {0.5f, 0.68f}, {0.5f, 0.9f}, {0.14f, 0.82f}});
      };
      auto right = [](P p) {
        return poly(p, {{0.86f, 0.6f}, {0.5f, 0.68f}, {0.5f, 0.9f}, {0.86f, 0.82f}});
      };
      // Both pages are filled before either is outlined: they share the spine at x = 0.5, and
      // filling the right page later would hide half of the left page's line there.
      pt.fill(left, kSnow);
      pt.fill(right, kSilver);
      outline(pt, left, 0.012f, kInk, 0.6f);
      outline(pt, right, 0.012f, kInk, 0.6f);
      const P c{0.5f, 0.34f};
      for (float deg : {0.0f, 60.0f, 120.0f})
        pt.fill(
            [c, deg](P p) {
              const P q = turned(p, c, deg);
              // Shrinking x by 0.45 before measuring stretches the ring into an ellipse: it
              // reaches 0.12 / 0.45, about 0.27, along its own x axis and 0.12 across. The turn by
              // deg gives the three orbits their tilt.
              return ring(P{c.x + (q.x - c.x) * 0.45f, q.y}, c, 0.12f, 0.012f);
            },
            kPurple);
      pt.fill([c](P p) { return circle(p, c, 0.04f); }, kRed);
      break;
    }
    case kPromoProEdition:  // the ball, crowned
      ball_at(pt, {0.5f, 0.62f}, 0.26f);
      pt.fill(
          [](P p) {
            return poly(p, {{0.3f, 0.3f},
                            {0.3f, 0.12f},
                            {0.4f, 0.22f},
                            {0.5f, 0.08f},
                            {0.6f, 0.22f},
                            {0.7f, 0.12f},
                            {0.7f, 0.3f}});
          },
          kGold);
      // The jewels sit on the crown's tips, the middle one at y = 0.08 and the outer ones at 0.12.
      // The exact comparison with 0.5f works because x comes unchanged from this list.
      for (float x : {0.3f, 0.5f, 0.7f})
        pt.fill([x](P p) { return circle(p, {x, x == 0.5f ? 0.08f : 0.12f}, 0.03f); }, kRed);
      break;
    default:  // kPromoHerbal: a capsule and a leaf
      pt.fill([](P p) { return stroke(p, {0.24f, 0.72f}, {0.56f, 0.4f}, 0.12f); }, kWhiteish);
      pt.fill(
          [](P p) {
            // Keeps the part where x - y is above -0.16. The capsule's midpoint (0.4, 0.56) gives
            // exactly -0.16, so the colours split there, square to its length, with the upper
            // right half green.
            return both(stroke(p, {0.24f, 0.72f}, {0.56f, 0.4f}, 0.12f), -0.16f - (p.x - p.y));
          },
          kLeaf);
      pt.fill(
          [](P p) {
            // The overlap of two equal circles is a lens with its tips at (0.6, 0.4) and (0.8,
            // 0.2). The vein starts at the first tip and runs on past the second.
            return both(circle(p, {0.6f, 0.2f}, 0.2f), circle(p, {0.8f, 0.4f}, 0.2f));
          },
          kGreen);
      pt.fill([](P p) { return stroke(p, {0.6f, 0.4f}, {0.82f, 0.18f}, 0.012f); }, kLeaf);
      break;
  }
}

}  // namespace

// Numbers in no family, such as a bare base of 10, 20 or 30, reach the default and leave the
// painter as it was. The colour number is read only for the exchange arrow.
void paint_promo_picture(Painter& pt, int number, uint32_t a) {
  // Accepts 11 to 17 and passes on 1 to 7; the next two checks work alike, so 34 becomes shirt 4.
  // The ranges don't overlap, so their order is free.
  if (number >= kPromoAbility + 1 && number <= kPromoAbility + 7)
    return ability(pt, number - kPromoAbility);
  if (number >= kPromoBoost + 1 && number <= kPromoBoost + 5)
    return boost(pt, number - kPromoBoost);
  if (number >= kPromoShirt + 1 && number <= kPromoShirt + 8)
    return shirt(pt, number - kPromoShirt);
  // Adverts run without a gap from 40 to 45. One added beyond kPromoHerbal needs this bound raised
  // as well as a case in advert_picture.
  if (number >= kPromoSupplement && number <= kPromoHerbal) return advert_picture(pt, number);
  switch (number) {
    case kPromoFlashDiamond:
    case kPromoFlashCoin:
    case kPromoFlashStar:
      flash(pt, number);
      return;
    case kPromoPlus:
      plus_mark(pt, {0.5f, 0.5f}, 0.44f, kGreen);
      return;
    case kPromoArrow: {
      const Color col = color_from_number(static_cast<double>(a));
      pt.fill(
          [](P p) {
            // Taking 0.02 off the distance grows the arrow by that much on all sides and rounds
            // its outer corners, so it spans x from 0.06 to 0.96.
            return poly(p, {{0.08f, 0.38f},
                            {0.56f, 0.38f},
                            {0.56f, 0.18f},
                            {0.94f, 0.5f},
                            {0.56f, 0.82f},
                            {0.56f, 0.62f},
                            {0.08f, 0.62f}}) -
                   0.02f;
          },
          col);
      pt.fill(
          [](P p) {
            return poly(
                p, {{0.12f, 0.42f}, {0.6f, 0.42f}, {0.6f, 0.3f}, {0.8f, 0.46f}, {0.12f, 0.46f}});
          },
          kSnow, 0.35f);
      return;
    }
    case kPromoVideo:
      pt.fill([](P p) { return box(p, {0.5f, 0.48f}, 0.42f, 0.3f, 0.06f); }, kInk);
      pt.fill([](P p) { return box(p, {0.5f, 0.48f}, 0.37f, 0.25f, 0.03f); }, kSky);
      pt.fill([](P p) { return circle(p, {0.5f, 0.48f}, 0.17f); }, kSnow);
      // The corners' x values average 0.5, so the triangle's centre of mass sits at the disc's
      // centre even though its box leans right.
      pt.fill([](P p) { return poly(p, {{0.45f, 0.39f}, {0.6f, 0.48f}, {0.45f, 0.57f}}); }, kRed);
      pt.fill([](P p) { return box(p, {0.5f, 0.86f}, 0.16f, 0.03f, 0.02f); }, kInk);
      return;
    case kPromoMoreApps: {
      const Color tiles[4] = {kRed, kGreen, kSky, kGold};
      for (int t = 0; t < 4; ++t) {
        // The remainder picks the column and the quotient the row: t = 3 lands at (0.67, 0.67) in
        // gold. Tiles 0.28 wide at steps of 0.34 leave 0.06 between them.
        const P c{0.33f + 0.34f * static_cast<float>(t % 2),
                  0.33f + 0.34f * static_cast<float>(t / 2)};
        pt.fill([c](P p) { return box(p, c, 0.14f, 0.14f, 0.05f); }, tiles[t]);
      }
      return;
    }
    case kPromoSocial:
      pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.46f, 0.46f, 0.12f); }, kDeepBlue);
      pt.fill(
          [](P p) {
            return either(box(p, {0.42f, 0.4f}, 0.24f, 0.15f, 0.08f),
                          poly(p, {{0.28f, 0.5f}, {0.4f, 0.52f}, {0.26f, 0.64f}}));
          },
          kSnow);
      pt.fill(
          [](P p) {
            return either(box(p, {0.62f, 0.64f}, 0.2f, 0.12f, 0.07f),
                          poly(p, {{0.74f, 0.72f}, {0.64f, 0.74f}, {0.76f, 0.84f}}));
          },
          kSky);
      return;
    default:
      return;
  }
}

// The upper gradient ends in the card's own base colour, so its lower edge doesn't show. The
// shadow extends 5 to the right and 8 below the given box.
void draw_reward_card(Canvas& c, float x, float y, float w, float h) {
  c.fill_round_rect(x + 5, y + 8, w, h, 26, kShadow, 0.4f);
  c.fill_round_rect(x, y, w, h, 26, Color{236, 226, 196, 255});
  c.vertical_gradient(x + 8, y + 6, w - 16, h * 0.5f, Color{255, 252, 240, 255},
                      Color{236, 226, 196, 255});
  c.outline_round_rect(x, y, w, h, 26, kDialogEdge, 4);
  c.outline_round_rect(x + 8, y + 8, w - 16, h - 16, 20, kDialogEdge, 1.5f, 0.5f);
}

// The ribbon needs h + 8 of height, since its tails hang 8 lower than the band.
void draw_video_ribbon(Canvas& c, float y, float h) {
  constexpr Color kBand{176, 30, 40, 255}, kBandDark{110, 14, 22, 255};
  constexpr float kTail = 28;
  c.fill_rect(0, y + 8, kTail, h, kBandDark);
  c.fill_rect(kViewWidth - kTail, y + 8, kTail, h, kBandDark);
  c.fill_rect(kTail - 14, y + 4, kViewWidth - 2 * kTail + 28, h, kShadow, 0.35f);
  // The band starts at x = 18 and ends 18 short of the right side, covering 10 of each 28-wide
  // tail. Tails and shadow have to come first to look folded behind it.
  c.fill_round_rect(kTail - 10, y, kViewWidth - 2 * kTail + 20, h, 10, kBand);
  c.vertical_gradient(kTail - 4, y + 4, kViewWidth - 2 * kTail + 8, h * 0.45f,
                      Color{224, 70, 76, 255}, kBand);
  c.fill_rect(kTail - 10, y + 6, kViewWidth - 2 * kTail + 20, 3, kGoldLine, 0.8f);
  // Mirrors the upper line: 3 thick and 6 in from the band's edge, hence h - 9.
  c.fill_rect(kTail - 10, y + h - 9, kViewWidth - 2 * kTail + 20, 3, kGoldLine, 0.8f);
}

// The gradient covers about the upper half and finishes in the bottom colour already filling the
// box, so the two tones blend without a seam. The edge goes last so that no fill covers it.
void draw_promo_panel(Canvas& c, float x, float y, float w, float h, Color top, Color bottom,
                      Color edge) {
  c.fill_round_rect(x + 3, y + 6, w, h, 18, kShadow, 0.35f);
  c.fill_round_rect(x, y, w, h, 18, bottom);
  c.vertical_gradient(x + 6, y + 4, w - 12, h * 0.5f, top, bottom);
  c.outline_round_rect(x, y, w, h, 18, edge, 2);
}

}  // namespace tarvolin::art
