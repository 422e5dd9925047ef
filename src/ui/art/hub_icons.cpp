/*
 * Draws each hub icon as a stack of filled shapes on a tile whose coordinates run from 0 to 1,
 * with y growing downwards. A shape is a function of a point that gives a value below zero inside
 * it, so both() intersects two shapes, either() joins them and subtracting a small number makes a
 * shape fatter. Later fills cover earlier ones, so the order of the calls inside a painter is part
 * of the picture. paint_hub_icon is the single way in: it maps an icon number to one of the
 * painters here or to a shared motif such as the ball or the star.
 */
#include "ui/art/hub_icons.h"

#include "ui/art/icons.h"
#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

// Serves as the logo's tile and also as the colour of the hole in gear(), which is painted over
// the disc and not cut out of it.
constexpr Color kPlate{30, 44, 72, 255};
constexpr Color kLine{236, 240, 248, 255};
// Solid black; its uses pass an opacity of 0.35 or 0.3 to fill, which turns it into a soft shadow.
constexpr Color kShade{0, 0, 0, 255};
constexpr Color kPaper{244, 236, 214, 255};
constexpr Color kTeal{70, 196, 186, 255};
constexpr Color kViolet{156, 120, 230, 255};
constexpr Color kDeepRed{150, 40, 36, 255};

void logo(Painter& pt, bool open) {
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.46f, 0.46f, 0.16f); }, kPlate);
  // The outline repeats the box of the fill above. The two sets of numbers must change together,
  // or the golden edge leaves the tile.
  outline(
      pt,
      [](P p) {
        return box(p, {0.5f, 0.5f}, 0.46f, 0.46f, 0.16f);
      },
      0.025f, kGold);
  ball_at(pt, {0.42f, 0.42f}, 0.25f);
  // A round badge at the lower right: three bars (the menu) or a cross (close it).
  pt.fill([](P p) { return circle(p, {0.72f, 0.72f}, 0.19f); }, kShade, 0.35f);
  // The badge lies 0.01 left of and 0.02 above its shadow and is 0.01 smaller, so the dark rim
  // shows mostly below and to the right.
  pt.fill([](P p) { return circle(p, {0.71f, 0.7f}, 0.18f); }, kGold);
  // Both marks stay within about 0.08 of the badge's centre (0.71, 0.7), well inside its radius of
  // 0.18, so the badge looks the same size in either state.
  if (open) {
    pt.fill([](P p) { return stroke(p, {0.64f, 0.63f}, {0.78f, 0.77f}, 0.025f); }, kPlate);
    pt.fill([](P p) { return stroke(p, {0.78f, 0.63f}, {0.64f, 0.77f}, 0.025f); }, kPlate);
  } else {
    for (float y : {0.63f, 0.7f, 0.77f})
      pt.fill([y](P p) { return stroke(p, {0.63f, y}, {0.79f, y}, 0.02f); }, kPlate);
  }
}

void envelope(Painter& pt, bool read) {
  // The body's colour tells the two states apart together with the parts drawn around it: a read
  // item is silver with its letter out, a new one is gold with a red dot.
  const Color body = read ? kSilver : kGold;
  if (read) {
    // Open: the flap up behind the letter.
    pt.fill(
        [](P p) {
          return poly(p, {{0.14f, 0.44f}, {0.5f, 0.16f}, {0.86f, 0.44f}});
        },
        body, 0.8f);
    // The letter spans y 0.26 to 0.62 but the body, painted later, starts at 0.4. Only the top of
    // the letter stays in view, so it seems to stand inside the envelope. Painting the body first
    // would lay the letter on its front.
    pt.fill([](P p) { return box(p, {0.5f, 0.44f}, 0.25f, 0.18f, 0.02f); }, kSnow);
    for (float y : {0.36f, 0.44f})
      pt.fill([y](P p) { return stroke(p, {0.33f, y}, {0.67f, y}, 0.012f); }, kInk, 0.4f);
  }
  pt.fill([](P p) { return box(p, {0.5f, 0.6f}, 0.36f, 0.2f, 0.04f); }, body);
  // The two fold lines start near the body's upper corners and meet at (0.5, 0.66); they come
  // after the body because its fill would hide them.
  pt.fill([](P p) { return stroke(p, {0.16f, 0.43f}, {0.5f, 0.66f}, 0.02f); }, kInk, 0.45f);
  pt.fill([](P p) { return stroke(p, {0.84f, 0.43f}, {0.5f, 0.66f}, 0.02f); }, kInk, 0.45f);
  if (!read) {
    pt.fill([](P p) { return circle(p, {0.8f, 0.34f}, 0.13f); }, kRed);
    pt.fill([](P p) { return ring(p, {0.8f, 0.34f}, 0.13f, 0.025f); }, kSnow);
  }
}

void play_arrows(Painter& pt, Color disc) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.44f); }, disc);
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.44f, 0.03f); }, kSnow, 0.6f);
  // Taking 0.01 off the distance moves the triangle's edge outwards by that much and softens its
  // corners. The second triangle is the same one shifted right by 0.2, so its back edge at x 0.5
  // slightly overlaps the first one's tip at 0.52.
  pt.fill([](P p) { return poly(p, {{0.3f, 0.3f}, {0.52f, 0.5f}, {0.3f, 0.7f}}) - 0.01f; }, kSnow);
  pt.fill([](P p) { return poly(p, {{0.5f, 0.3f}, {0.72f, 0.5f}, {0.5f, 0.7f}}) - 0.01f; }, kSnow);
}

void house(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.46f); }, kGreen);
  pt.fill([](P p) { return poly(p, {{0.22f, 0.5f}, {0.5f, 0.24f}, {0.78f, 0.5f}}); }, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.6f}, 0.19f, 0.15f); }, kSnow);
  // The door is painted in the disc's green, which makes it look like an opening. Its bottom, 0.67
  // + 0.08 = 0.75, meets the bottom of the walls at 0.6 + 0.15, so moving one means moving the
  // other.
  pt.fill([](P p) { return box(p, {0.5f, 0.67f}, 0.05f, 0.08f); }, kGreen);
}

void plane(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.46f); }, kSky);
  auto body = [](P p) {
    // The plane is described lying along the x axis and the sample point is turned instead of the
    // corners. This keeps the numbers below symmetric about y 0.5: a wing corner at 0.22 has its
    // twin at 0.78.
    const P q = turned(p, {0.5f, 0.5f}, -35);
    float d = stroke(q, {0.22f, 0.5f}, {0.8f, 0.5f}, 0.055f);
    // Wings and then tail fins are joined to the fuselage with either(), so the whole plane is one
    // shape and needs one fill.
    d = either(d, poly(q, {{0.46f, 0.47f}, {0.36f, 0.22f}, {0.45f, 0.22f}, {0.62f, 0.47f}}));
    d = either(d, poly(q, {{0.46f, 0.53f}, {0.36f, 0.78f}, {0.45f, 0.78f}, {0.62f, 0.53f}}));
    d = either(d, poly(q, {{0.24f, 0.49f}, {0.2f, 0.36f}, {0.26f, 0.36f}, {0.32f, 0.49f}}));
    d = either(d, poly(q, {{0.24f, 0.51f}, {0.2f, 0.64f}, {0.26f, 0.64f}, {0.32f, 0.51f}}));
    return d;
  };
  pt.fill(body, kSnow);
}

void injury(Painter& pt) {
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.46f); }, kSnow);
  pt.fill([](P p) { return ring(p, {0.5f, 0.5f}, 0.44f, 0.04f); }, kRed);
  // The two bars swap their half sizes, 0.1 by 0.3 and 0.3 by 0.1, which gives a cross with equal
  // arms.
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.1f, 0.3f, 0.02f); }, kRed);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.3f, 0.1f, 0.02f); }, kRed);
}

void rosette(Painter& pt) {
  pt.fill(
      [](P p) {
        // The ribbon tails go first so that the medallion covers their upper ends. The second tail
        // mirrors this one about x 0.5: 0.24 becomes 0.76 and 0.36 becomes 0.64.
        return poly(p,
                    {{0.36f, 0.5f}, {0.24f, 0.92f}, {0.36f, 0.85f}, {0.46f, 0.94f}, {0.5f, 0.56f}});
      },
      kRed);
  pt.fill(
      [](P p) {
        return poly(p,
                    {{0.64f, 0.5f}, {0.76f, 0.92f}, {0.64f, 0.85f}, {0.54f, 0.94f}, {0.5f, 0.56f}});
      },
      kDeepRed);
  // Twelve beads sit 30 degrees apart on a circle of radius 0.3. For k = 3 the angle is 90 degrees
  // and the centre is (0.5, 0.7).
  for (int k = 0; k < 12; ++k) {
    const float a = k * 30 * 3.14159265f / 180;
    const P c{0.5f + 0.3f * std::cos(a), 0.4f + 0.3f * std::sin(a)};
    pt.fill([c](P p) { return circle(p, c, 0.075f); }, kGoldDark);
  }
  // This disc has the same radius as the circle of bead centres, so it hides their inner halves
  // and leaves a scalloped edge reaching 0.3 + 0.075 = 0.375. It has to follow the loop.
  pt.fill([](P p) { return circle(p, {0.5f, 0.4f}, 0.3f); }, kGold);
  pt.fill([](P p) { return ring(p, {0.5f, 0.4f}, 0.22f, 0.025f); }, kGoldDark);
  star_at(pt, {0.5f, 0.4f}, 0.14f, kSnow);
}

// ---------------------------------------------------------------- the menu's entries

void continue_entry(Painter& pt) { play_arrows(pt, kGreen); }

void news_entry(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.52f, 0.52f}, 0.34f, 0.3f, 0.04f); }, kShade, 0.3f);
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.34f, 0.3f, 0.04f); }, kPaper);
  pt.fill([](P p) { return box(p, {0.5f, 0.3f}, 0.27f, 0.05f); }, kInk);
  pt.fill([](P p) { return box(p, {0.34f, 0.5f}, 0.11f, 0.1f); }, kSky);
  // The three short lines start at x 0.52, clear of the picture that ends at 0.34 + 0.11 = 0.45.
  // The two below run the full width, since the picture stops at y 0.6.
  for (float y : {0.43f, 0.5f, 0.57f})
    pt.fill([y](P p) { return stroke(p, {0.52f, y}, {0.76f, y}, 0.015f); }, kInk, 0.7f);
  for (float y : {0.66f, 0.72f})
    pt.fill([y](P p) { return stroke(p, {0.24f, y}, {0.76f, y}, 0.015f); }, kInk, 0.7f);
}

void roster_entry(Painter& pt) {
  // Kept as a named shape because the fill and the outline both need it; the eleven corners mirror
  // each other about x 0.5, with the neck's point at (0.5, 0.28).
  auto shirt = [](P p) {
    return poly(p, {{0.3f, 0.16f},
                    {0.4f, 0.16f},
                    {0.5f, 0.28f},
                    {0.6f, 0.16f},
                    {0.7f, 0.16f},
                    {0.76f, 0.42f},
                    {0.7f, 0.46f},
                    {0.7f, 0.86f},
                    {0.3f, 0.86f},
                    {0.3f, 0.46f},
                    {0.24f, 0.42f}});
  };
  pt.fill(shirt, kRed);
  outline(pt, shirt, 0.025f, kSnow);
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.08f, 0.13f, 0.02f); }, kSnow);
  // A red slot inside the white block leaves a frame 0.05 wide at the sides and 0.04 at the ends,
  // which reads as a zero on the shirt.
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.03f, 0.09f); }, kRed);
}

void trades_entry(Painter& pt) {
  // The second arrow is the first turned by half a circle about the tile's centre: (0.2, 0.36)
  // becomes (0.8, 0.64).
  arrow(pt, {0.2f, 0.36f}, {0.82f, 0.36f}, 0.045f, kGold);
  arrow(pt, {0.8f, 0.64f}, {0.18f, 0.64f}, 0.045f, kSky);
}

void training_entry(Painter& pt) {
  pt.fill([](P p) { return stroke(p, {0.22f, 0.5f}, {0.78f, 0.5f}, 0.04f); }, kSilver);
  for (float x : {0.22f, 0.78f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.06f, 0.2f, 0.03f); }, kLine);
  for (float x : {0.32f, 0.68f})
    pt.fill([x](P p) { return box(p, {x, 0.5f}, 0.05f, 0.27f, 0.03f); }, kOrange);
}

void schedule_entry(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.5f, 0.55f}, 0.34f, 0.3f, 0.05f); }, kSnow);
  // Reuses the page's own box and keeps only the part where y is below 0.38, so the red header
  // follows the page's rounded upper corners. A change to the page's box has to be made here too.
  pt.fill([](P p) { return both(box(p, {0.5f, 0.55f}, 0.34f, 0.3f, 0.05f), 0.38f - p.y); }, kRed);
  for (float x : {0.33f, 0.67f})
    pt.fill([x](P p) { return stroke(p, {x, 0.16f}, {x, 0.3f}, 0.03f); }, kSilver);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // Cell centres step by 0.14 across and 0.12 down. The cell at r = 1, c = 2 lands on (0.57,
      // 0.61) and is the one drawn at full opacity, as the marked day.
      const P at{0.29f + c * 0.14f, 0.49f + r * 0.12f};
      pt.fill([at](P p) { return box(p, at, 0.04f, 0.035f, 0.01f); }, kInk,
              r == 1 && c == 2 ? 1.0f : 0.35f);
    }
}

void ranking_entry(Painter& pt) {
  const float heights[] = {0.4f, 0.6f, 0.28f};
  const Color cols[] = {kSilver, kGold, kBronze};
  for (int k = 0; k < 3; ++k) {
    // Each bar is centred half its height above y 0.84, so they share a base line. The middle one,
    // with h = 0.6, is centred at 0.54 and reaches up to 0.24, just under the star.
    const float x = 0.28f + k * 0.22f, h = heights[k];
    pt.fill([x, h](P p) { return box(p, {x, 0.84f - h / 2}, 0.09f, h / 2, 0.015f); }, cols[k]);
  }
  star_at(pt, {0.5f, 0.14f}, 0.08f, kGold);
}

void competitions_entry(Painter& pt) {
  for (float x : {0.28f, 0.72f})
    pt.fill(
        [x](P p) {
          // Keeps the outer half of each ring: for x = 0.28 the term p.x - x is negative to the
          // left, for x = 0.72 the reversed term is negative to the right. The inner halves would
          // otherwise show beside the cup.
          return both(ring(p, {x, 0.34f}, 0.09f, 0.035f), x < 0.5f ? p.x - x : x - p.x);
        },
        kGold);
  // The bowl is the lower half of a circle, cut at y 0.26, and the rim box on the next line covers
  // the straight cut. Its lowest point, 0.26 + 0.24 = 0.5, is where the stem begins.
  pt.fill([](P p) { return both(circle(p, {0.5f, 0.26f}, 0.24f), 0.26f - p.y); }, kGold);
  pt.fill([](P p) { return box(p, {0.5f, 0.24f}, 0.24f, 0.03f); }, kGold);
  pt.fill([](P p) { return box(p, {0.5f, 0.6f}, 0.04f, 0.1f); }, kGold);
  pt.fill([](P p) { return box(p, {0.5f, 0.76f}, 0.2f, 0.07f, 0.015f); }, kLeather);
  pt.fill([](P p) { return stroke(p, {0.38f, 0.26f}, {0.4f, 0.4f}, 0.015f); }, kSnow, 0.5f);
}

void search_entry(Painter& pt) {
  // The handle comes first so that the rim, painted after it, covers the handle's rounded end; the
  // glass itself is see-through at 0.45.
  pt.fill([](P p) { return stroke(p, {0.58f, 0.58f}, {0.82f, 0.82f}, 0.06f); }, kGoldDark);
  pt.fill([](P p) { return circle(p, {0.42f, 0.42f}, 0.22f); }, kSky, 0.45f);
  pt.fill([](P p) { return ring(p, {0.42f, 0.42f}, 0.22f, 0.06f); }, kLine);
  pt.fill([](P p) { return both(ring(p, {0.42f, 0.42f}, 0.13f, 0.03f), 0.4f - p.x); }, kSnow, 0.8f);
}

void whistle_entry(Painter& pt) {
  pt.fill([](P p) { return ring(p, {0.28f, 0.3f}, 0.1f, 0.03f); }, kGold);
  pt.fill([](P p) { return circle(p, {0.45f, 0.58f}, 0.25f); }, kSilver);
  pt.fill([](P p) { return box(p, {0.7f, 0.44f}, 0.16f, 0.1f, 0.03f); }, kSilver);
  pt.fill([](P p) { return circle(p, {0.45f, 0.58f}, 0.1f); }, kInk, 0.7f);
  pt.fill([](P p) { return stroke(p, {0.3f, 0.4f}, {0.36f, 0.36f}, 0.02f); }, kSnow, 0.7f);
}

void favourites_entry(Painter& pt) {
  // A slightly larger dark star under the golden one serves as its border, 0.06 wide at the tips
  // and thinner in the notches, because the notches scale with the star.
  star_at(pt, {0.5f, 0.53f}, 0.42f, kGoldDark);
  star_at(pt, {0.5f, 0.53f}, 0.36f, kGold);
}

void gear(Painter& pt, Color c) {
  for (int k = 0; k < 8; ++k) {
    const float deg = k * 45.0f;
    pt.fill(
        [deg](P p) {
          // Each pass turns the sample point about the centre, so one upright tooth serves for
          // eight. The tooth spans y 0.07 to 0.27 and the disc of radius 0.3 starts at 0.2, so
          // they overlap and no gap opens.
          return box(turned(p, {0.5f, 0.5f}, deg), {0.5f, 0.17f}, 0.08f, 0.1f, 0.02f);
        },
        c);
  }
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.3f); }, c);
  pt.fill([](P p) { return circle(p, {0.5f, 0.5f}, 0.12f); }, kPlate);
}

void simulation_entry(Painter& pt) {
  gear(pt, kTeal);
  // The triangle's corners lie less than 0.09 from the centre, so it fits in the gear's hole of
  // radius 0.12.
  pt.fill([](P p) { return poly(p, {{0.45f, 0.43f}, {0.58f, 0.5f}, {0.45f, 0.57f}}); }, kSnow);
}

void autosave_entry(Painter& pt) {
  pt.fill(
      [](P p) {
        // A square with its upper right corner cut off, from (0.72, 0.18) to (0.82, 0.28), as on a
        // floppy disk.
        return poly(
            p, {{0.18f, 0.18f}, {0.72f, 0.18f}, {0.82f, 0.28f}, {0.82f, 0.82f}, {0.18f, 0.82f}});
      },
      kViolet);
  pt.fill([](P p) { return box(p, {0.48f, 0.3f}, 0.17f, 0.1f, 0.01f); }, kSnow);
  pt.fill([](P p) { return box(p, {0.56f, 0.3f}, 0.04f, 0.07f); }, kViolet);
  pt.fill([](P p) { return box(p, {0.5f, 0.64f}, 0.23f, 0.13f, 0.02f); }, kSnow);
  for (float y : {0.6f, 0.68f})
    pt.fill([y](P p) { return stroke(p, {0.34f, y}, {0.66f, y}, 0.012f); }, kInk, 0.5f);
}

void exit_entry(Painter& pt) {
  pt.fill([](P p) { return box(p, {0.4f, 0.5f}, 0.2f, 0.34f, 0.02f); }, kLeather);
  outline(
      pt,
      [](P p) {
        return box(p, {0.4f, 0.5f}, 0.2f, 0.34f, 0.02f);
      },
      0.025f, kLine);
  pt.fill([](P p) { return circle(p, {0.51f, 0.52f}, 0.03f); }, kGold);
  // The arrow starts over the door, which ends at x 0.6, and points out to 0.9, so it must be
  // painted after the door.
  arrow(pt, {0.5f, 0.5f}, {0.9f, 0.5f}, 0.04f, kGreen);
}

}  // namespace

// Icons with numbers of their own return from the first switch; the rest fall through to the
// second, which counts menu entries from kIconMenuEntry. Icon 46 gives 6 and draws the ranking
// bars. A number that fits neither switch draws the ball, so an unknown icon is still visible.
void paint_hub_icon(Painter& pt, int icon) {
  switch (icon) {
    case kIconLogo:
      logo(pt, false);
      return;
    case kIconLogoOpen:
      logo(pt, true);
      return;
    case kIconDiamond:
      // The motif's corners run from -0.22 to 0.24 in height, so a scale of 1.9 makes it span
      // about 0.08 to 0.96 of the tile.
      diamond_at(pt, {0.5f, 0.5f}, 1.9f);
      return;
    case kIconCoin:
      coin_at(pt, {0.5f, 0.5f}, 0.42f);
      return;
    case kIconExperience:
      star_at(pt, {0.5f, 0.53f}, 0.46f, kGoldDark);
      star_at(pt, {0.5f, 0.53f}, 0.39f, kGold);
      return;
    case kIconNewItem:
      envelope(pt, false);
      return;
    case kIconReadItem:
      envelope(pt, true);
      return;
    case kIconContinue:
      play_arrows(pt, kGreen);
      return;
    case kIconHome:
      house(pt);
      return;
    case kIconAway:
      plane(pt);
      return;
    case kIconInjury:
      injury(pt);
      return;
    case kIconSponsor:
      rosette(pt);
      return;
    default:
      break;
  }
  // The cases follow the order of the menu's entries, so inserting an entry renumbers those after
  // it. A number below kIconMenuEntry comes out negative here and also ends at the default.
  switch (icon - kIconMenuEntry) {
    case 0:
      continue_entry(pt);
      break;
    case 1:
      news_entry(pt);
      break;
    case 2:
      roster_entry(pt);
      break;
    case 3:
      trades_entry(pt);
      break;
    case 4:
      training_entry(pt);
      break;
    case 5:
      schedule_entry(pt);
      break;
    case 6:
      ranking_entry(pt);
      break;
    case 7:
      competitions_entry(pt);
      break;
    case 8:
      search_entry(pt);
      break;
    case 9:
      whistle_entry(pt);
      break;
    case 10:
      favourites_entry(pt);
      break;
    case 11:
      simulation_entry(pt);
      break;
    case 12:
      autosave_entry(pt);
      break;
    case 13:
      exit_entry(pt);
      break;
    default:
      ball_at(pt, {0.5f, 0.5f}, 0.46f);
      break;
  }
}

}  // namespace tarvolin::art
