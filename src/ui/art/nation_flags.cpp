/*
 * Paints one nation's flag, chosen by number, as a small picture in the unit square. Control runs
 * from `paint_nation_flag`, which lays a shadow, lets `paint` build the flag on a `Cloth`, then
 * adds a shine and an edge line. `Cloth` turns simple shapes into signed distances, negative
 * inside, maps them from the cloth's frame to the picture and trims them to the cloth's rounded
 * outline. The painter is the only state they share, so the order of calls is the order of layers:
 * a ground that covers the cloth comes first, and details follow from back to front.
 */
#include "ui/art/nation_flags.h"

#include <array>
#include <initializer_list>

#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

// The cloth in the unit square, as the language flags have it: 0.92 x 0.62, centred.
constexpr float kLeft = 0.04f, kTop = 0.19f, kH = 0.62f;
// Shapes are written in the cloth's own frame: y from 0 (top) to 1 (bottom), x from 0 (the
// hoist) to W, in heights, so a circle stays round.
constexpr float W = 0.92f / 0.62f;
// With W about 1.484, M is about 0.742. Shapes placed as M plus or minus an offset stay centred if
// the cloth's proportions change, while those with plain x values keep their distance from the
// hoist.
constexpr float M = W / 2;  // the middle of the cloth

// Shades shared between flags: changing one here recolours each flag that names it. Flags that
// need a shade of their own spell out a Color in their case instead.
constexpr Color kR{200, 16, 46, 255};
constexpr Color kB{0, 56, 168, 255};
constexpr Color kNavy{0, 36, 104, 255};
constexpr Color kSkyBlue{104, 172, 228, 255};
constexpr Color kG{0, 130, 70, 255};
constexpr Color kDeepGreen{0, 96, 50, 255};
constexpr Color kY{252, 209, 22, 255};
constexpr Color kO{246, 130, 32, 255};
constexpr Color kW{250, 250, 250, 255};
constexpr Color kK{24, 24, 26, 255};
constexpr Color kTeal{0, 168, 190, 255};
constexpr Color kBrown{140, 90, 50, 255};
constexpr Color kGrey{150, 156, 166, 255};

// A star of `points` points around c, its outer radius r, one point straight up.
float star_sdf(P q, P c, float r, int points = 5, float inner = 0.42f) {
  // Room for 32 corners, which is exactly the largest star the clamp below lets through: 16
  // points, with an outer and an inner corner apiece. Raising the clamp means enlarging this array
  // too.
  std::array<P, 32> v{};
  // Fewer than 3 points are drawn as 3 and more than 16 as 16. From here on n counts corners, not
  // points.
  const int n = std::clamp(points, 3, 16) * 2;
  for (int k = 0; k < n; ++k) {
    // The corners are evenly spaced around the full turn, starting at -90 degrees, which is up
    // because y grows downwards. A five-pointed star has n = 10, so they step by 36 degrees: -90,
    // -54, -18 and so on.
    const float a =
        (-90.0f + 180.0f / static_cast<float>(n / 2) * static_cast<float>(k)) * 3.14159265f / 180;
    // Even corners are tips at r, odd ones the notches between them at r * inner. With r = 0.1 and
    // the default inner, the notches lie 0.042 from the centre.
    const float rr = k % 2 ? r * inner : r;
    v[static_cast<size_t>(k)] = {c.x + rr * std::cos(a), c.y + rr * std::sin(a)};
  }
  // Only the first n entries are filled in, so n is passed rather than the array's size; the
  // zeroed rest would pull the outline to the origin.
  return poly(q, v.data(), n);
}

float rect_sdf(P q, float x0, float y0, float x1, float y1) {
  // Each term is the signed distance past one side, and the largest decides, so the result is
  // negative only when q is inside all four. The corners must come as left, top, right, bottom;
  // swapped ones leave nothing inside.
  return std::max({x0 - q.x, q.x - x1, y0 - q.y, q.y - y1});
}

// A band along the whole line through a and b, w wide.
float band_sdf(P q, P a, P b, float w) {
  // The cross product of d with the vector from a to q, divided by the length of d, is the
  // distance from q to the line. The points a and b only give the direction, so the band runs on
  // past both of them.
  const P d = b - a;
  // The floor keeps the division below from being by zero when a and b coincide.
  const float l = std::max(len(d), 1e-6f);
  // w is the full width, hence the half: with w = 0.3, points up to 0.15 from the line on either
  // side are inside.
  return std::fabs(d.x * (q.y - a.y) - d.y * (q.x - a.x)) / l - w / 2;
}

float tri_sdf(P q, P a, P b, P c) {
  const P v[3] = {a, b, c};
  return poly(q, v, 3);
}

// Drawing surface for one flag. The shape methods build a distance function in the cloth's frame
// and hand it to `lay`, so none of them has to care about the picture's coordinates or the rounded
// corners. Only a reference to the painter is held, so the painter must outlive the Cloth.
class Cloth {
 public:
  explicit Cloth(Painter& pt) : pt_(pt) {}

  // A shape given in the cloth's frame, kept on the cloth.
  template <class F>
  void lay(F&& f, Color c, float alpha = 1) {
    // The callers' lambdas, like this one, mostly capture locals by reference, so the shape has to
    // be used up before the painter's `fill` returns and must not be kept for later.
    pt_.fill(
        [&](P p) {
          // Takes a picture point into the cloth's frame. The picture's centre (0.5, 0.5) becomes
          // (0.46 / 0.62, 0.31 / 0.62), about (0.742, 0.5), which is (M, 0.5).
          const P q{(p.x - kLeft) / kH, (p.y - kTop) / kH};
          // f measures in cloth heights, so its distance is multiplied by kH to bring it back to
          // picture units before it is combined with the outline. Without this the two distances
          // would be on different scales.
          return both(outline(p), f(q) * kH);
        },
        c, alpha);
  }
  // Works in picture units, unlike the shapes given to `lay`: half sizes 0.46 and 0.31 about the
  // centre give x from 0.04 to 0.96 and y from 0.19 to 0.81, matching kLeft, kTop and kH. These
  // numbers have to change together. It is static so that it can be passed to the painter as it is
  // and reused for the edge line.
  static float outline(P p) { return box(p, {0.5f, 0.5f}, 0.46f, 0.31f, 0.03f); }

  // The outline is already in picture units and is the whole cloth, so this goes straight to the
  // painter, not through `lay`.
  void fill(Color c) { pt_.fill(outline, c); }
  // Bands across or down the cloth, each `weight` parts of it.
  void bands(bool across, std::initializer_list<std::pair<Color, float>> parts) {
    // The weights are summed first, so they may be in whatever unit suits the flag. Weights 2 and
    // 1 across give bands from 0 to 0.667 and from 0.667 to 1. An empty list draws nothing and
    // does not reach the division.
    float total = 0;
    for (const auto& [c, w] : parts) total += w;
    // Bands across share out the height, which is 1 in this frame; bands down share out the width,
    // W.
    const float span = across ? 1 : W;
    float at = 0;
    for (const auto& [c, w] : parts) {
      // Starts exactly where the previous band ended, so neighbours share an edge and leave no
      // gap.
      const float from = at, to = at + w / total * span;
      at = to;
      lay(
          [&](P q) {
            // Along its length the band runs well past the cloth, and `lay` trims it, so its short
            // ends cannot show as an edge.
            return across ? rect_sdf(q, -1, from, W + 1, to) : rect_sdf(q, from, -1, to, 2);
          },
          c);
    }
  }
  void h(std::initializer_list<Color> cs) { equal(true, cs); }
  void v(std::initializer_list<Color> cs) { equal(false, cs); }
  // n stripes across, alternating two colours, the first at the top.
  void stripes(int n, Color a, Color b) {
    for (int k = 0; k < n; ++k) {
      // With n = 13 the first stripe runs from 0 to 1/13. An odd n puts colour a at both top and
      // bottom; an even n ends on b.
      const float from = static_cast<float>(k) / n, to = static_cast<float>(k + 1) / n;
      lay([&](P q) { return rect_sdf(q, -1, from, W + 1, to); }, k % 2 ? b : a);
    }
  }
  void rect(float x0, float y0, float x1, float y1, Color c) {
    lay([&](P q) { return rect_sdf(q, x0, y0, x1, y1); }, c);
  }
  void disc(float x, float y, float r, Color c) {
    lay([&](P q) { return circle(q, {x, y}, r); }, c);
  }
  void ring(float x, float y, float r, float t, Color c) {
    // The qualifier is needed: inside the class the plain name `ring` finds this method, which
    // hides the free function.
    lay([&](P q) { return art::ring(q, {x, y}, r, t); }, c);
  }
  void star(float x, float y, float r, Color c, int points = 5) {
    lay([&](P q) { return star_sdf(q, {x, y}, r, points); }, c);
  }
  // A disc of radius r with a disc of radius r2, dx to the right, taken out of it.
  void crescent(float x, float y, float r, float dx, float r2, Color c) {
    // The horns open to the right only if dx + r2 is greater than r; otherwise the hole stays
    // inside the disc. With r = 0.23, dx = 0.07 and r2 = 0.19, the hole passes the right rim by
    // 0.03 and leaves 0.11 of thickness at the left.
    lay([&](P q) { return cut(circle(q, {x, y}, r), circle(q, {x + dx, y}, r2)); }, c);
  }
  void tri(P a, P b, P c, Color col) {
    lay([&](P q) { return tri_sdf(q, a, b, c); }, col);
  }
  // The triangle at the hoist reaching `depth` into the cloth.
  void hoist(float depth, Color c, float inset = 0) {
    // A positive inset pulls both corners at the hoist in from the edge, so a smaller triangle can
    // sit inside a larger one and leave a border along the slanting sides.
    tri({0, inset}, {depth, 0.5f}, {0, 1 - inset}, c);
  }
  void band(P a, P b, float w, Color c) {
    lay([&](P q) { return band_sdf(q, a, b, w); }, c);
  }
  void nordic(float x, float t, Color c) {
    // x is the middle of the upright and t the full thickness of both arms. Neither arm has an end
    // of its own; the cloth's outline stops them.
    lay([&](P q) { return either(std::fabs(q.x - x) - t / 2, std::fabs(q.y - 0.5f) - t / 2); }, c);
  }
  void plus(float x, float y, float arm, float t, Color c) {
    // arm is measured from the centre to a tip, while t is a full thickness. An arm of 0.08
    // therefore makes a cross 0.16 across.
    lay([&](P q) { return either(box(q, {x, y}, arm, t / 2), box(q, {x, y}, t / 2, arm)); }, c);
  }
  void saltire(float w, Color c) {
    lay(
        [&](P q) {
          // The two bands follow the cloth's diagonals from corner to corner, and w is the full
          // width of each.
          return either(band_sdf(q, {0, 0}, {W, 1}, w), band_sdf(q, {0, 1}, {W, 0}, w));
        },
        c);
  }
  // The union flag in the rectangle (x0, y0) to (x1, y1).
  void union_jack(float x0, float y0, float x1, float y1) {
    // a to b is one diagonal of the rectangle and c to d the other.
    const P a{x0, y0}, b{x1, y1}, c{x1, y0}, d{x0, y1};
    // All widths below are fractions of s, the rectangle's height, so the same drawing serves a
    // corner of the flag and the full cloth.
    const float s = y1 - y0, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // The bands and crosses have no ends, and `lay` trims only to the whole cloth. This holds them
    // inside the rectangle, without which a flag in the corner would spill over the rest.
    auto in = [=](P q, float f) { return both(rect_sdf(q, x0, y0, x1, y1), f); };
    rect(x0, y0, x1, y1, kNavy);
    // White diagonals first, then the narrower red ones, then the white cross and its red core.
    // Each layer covers the middle of what lies below, so another order would bury the red or run
    // the diagonals over the cross.
    lay(
        [=](P q) {
          return in(q, either(band_sdf(q, a, b, s * 0.2f), band_sdf(q, c, d, s * 0.2f)));
        },
        kW);
    lay(
        [=](P q) {
          return in(q, either(band_sdf(q, a, b, s * 0.07f), band_sdf(q, c, d, s * 0.07f)));
        },
        kR);
    lay(
        [=](P q) {
          // Here the factor is half the width: for a rectangle 0.5 high the white cross is 0.17
          // wide, and the red one laid on it later is 0.1.
          return in(q, either(std::fabs(q.x - mx) - s * 0.17f, std::fabs(q.y - my) - s * 0.17f));
        },
        kW);
    lay(
        [=](P q) {
          return in(q, either(std::fabs(q.x - mx) - s * 0.1f, std::fabs(q.y - my) - s * 0.1f));
        },
        kR);
  }
  // A double-headed eagle, spread, at (x, y).
  void eagle(float x, float y, float s, Color c) {
    lay(
        [=](P q) {
          // Both wings, body and tail are one outline of eight corners, given as offsets from (x,
          // y) times s. With s = 1.1 the wings span about 0.75, half of the cloth's width.
          const P wing[] = {{x - 0.34f * s, y - 0.28f * s}, {x, y - 0.06f * s},
                            {x + 0.34f * s, y - 0.28f * s}, {x + 0.26f * s, y + 0.08f * s},
                            {x + 0.08f * s, y + 0.16f * s}, {x, y + 0.4f * s},
                            {x - 0.08f * s, y + 0.16f * s}, {x - 0.26f * s, y + 0.08f * s}};
          const float body = poly(q, wing, 8);
          // The two heads are discs joined to the outline, placed evenly either side of the
          // middle.
          return either(body, either(circle(q, {x - 0.09f * s, y - 0.2f * s}, 0.06f * s),
                                     circle(q, {x + 0.09f * s, y - 0.2f * s}, 0.06f * s)));
        },
        c);
  }
  // A small shield, pointed at its foot.
  void shield(float x, float y, float s, Color c) {
    lay(
        [=](P q) {
          // s is the full width. The shield reaches 0.6 * s above y and 0.65 * s below, so its
          // point lies slightly further from y than its top.
          const P v[] = {{x - 0.5f * s, y - 0.6f * s},
                         {x + 0.5f * s, y - 0.6f * s},
                         {x + 0.5f * s, y + 0.2f * s},
                         {x, y + 0.65f * s},
                         {x - 0.5f * s, y + 0.2f * s}};
          return poly(q, v, 5);
        },
        c);
  }

 private:
  // Serves `h` and `v`: the same layout as `bands`, with equal shares worked out from the number
  // of colours. Three colours down the cloth get W / 3 each, about 0.495.
  void equal(bool across, std::initializer_list<Color> cs) {
    const float n = static_cast<float>(cs.size());
    const float span = across ? 1 : W;
    float k = 0;
    for (Color c : cs) {
      const float from = k / n * span, to = (k + 1) / n * span;
      k += 1;
      lay(
          [&](P q) {
            return across ? rect_sdf(q, -1, from, W + 1, to) : rect_sdf(q, from, -1, to, 2);
          },
          c);
    }
  }
  Painter& pt_;
};

// The Y of South Africa and Vanuatu: from both hoist corners to the middle, then to the fly.
float pall(P q, float t, float meet) {
  // The tail towards the fly is a rectangle of height t, and the two arms are strokes of half
  // width t / 2, so all three limbs are equally thick where they join at x = meet.
  return either(either(rect_sdf(q, meet, 0.5f - t / 2, W + 1, 0.5f + t / 2),
                       stroke(q, {-0.1f, -0.08f}, {meet, 0.5f}, t / 2)),
                stroke(q, {-0.1f, 1.08f}, {meet, 0.5f}, t / 2));
}

// The case numbers are the contract with the caller: 0 to 118 are taken, and renumbering one
// changes which flag a given number shows. Each case starts with a ground over the whole cloth,
// and every later call paints on top of it.
void paint(Cloth& f, int nation) {
  switch (nation) {
    case 0:  // Afghanistan
      f.v({kK, kR, kG});
      f.ring(M, 0.5f, 0.2f, 0.045f, kW);
      f.rect(M - 0.06f, 0.42f, M + 0.06f, 0.56f, kW);
      break;
    case 1:  // Albania
      f.fill(kR);
      f.eagle(M, 0.5f, 1.1f, kK);
      break;
    case 2:  // Algeria
      f.v({kG, kW});
      f.crescent(M, 0.5f, 0.23f, 0.07f, 0.19f, kR);
      f.star(M + 0.1f, 0.5f, 0.1f, kR);
      break;
    case 3:  // Angola
      f.h({kR, kK});
      // `cut` takes away the part left of x = M - 0.02, where the second distance is negative,
      // leaving the right-hand arc of the ring.
      f.lay([](P q) { return cut(art::ring(q, {M, 0.5f}, 0.17f, 0.05f), q.x - M + 0.02f); }, kY);
      f.star(M - 0.05f, 0.45f, 0.09f, kY);
      break;
    case 4:  // Saudi Arabia
      f.fill(kDeepGreen);
      for (float x : {-0.3f, -0.12f, 0.06f, 0.22f}) f.rect(M + x, 0.3f, M + x + 0.13f, 0.42f, kW);
      f.rect(M - 0.33f, 0.58f, M + 0.3f, 0.63f, kW);
      f.rect(M + 0.24f, 0.54f, M + 0.27f, 0.67f, kW);
      break;
    case 5:  // Argentina
      f.h({kSkyBlue, kW, kSkyBlue});
      // The star's notches lie at 0.13 * 0.42, about 0.055, under the disc of 0.08 painted next,
      // so only the tips show, as rays. The disc must come second.
      f.star(M, 0.5f, 0.13f, kO, 12);
      f.disc(M, 0.5f, 0.08f, kY);
      break;
    // Three flags share the ground and the corner flag here; the number is tested again to pick
    // the ground colour and the details on the fly side.
    case 6:    // Australia
    case 36:   // Fiji
    case 109:  // Tuvalu
      f.fill(nation == 6 ? kNavy : kSkyBlue);
      f.union_jack(0, 0, M, 0.5f);
      if (nation == 6) {
        f.star(M / 2, 0.76f, 0.12f, kW, 7);
        for (P s :
             {P{W * 0.76f, 0.2f}, P{W * 0.62f, 0.46f}, P{W * 0.9f, 0.4f}, P{W * 0.76f, 0.84f}})
          f.star(s.x, s.y, 0.065f, kW, 7);
      } else if (nation == 36) {
        f.shield(W * 0.74f, 0.55f, 0.3f, kW);
        // Lines up with the shield's top, which is at 0.55 - 0.6 * 0.3 = 0.37 and 0.3 wide. Moving
        // or resizing the shield means moving this bar as well.
        f.rect(W * 0.74f - 0.15f, 0.37f, W * 0.74f + 0.15f, 0.45f, kR);
      } else {
        for (P s : {P{0.9f, 0.2f}, P{1.2f, 0.3f}, P{1.05f, 0.45f}, P{1.35f, 0.55f}, P{0.85f, 0.7f},
                    P{1.15f, 0.72f}, P{1.3f, 0.85f}, P{0.4f, 0.8f}, P{0.65f, 0.88f}})
          f.star(s.x, s.y, 0.05f, kY);
      }
      break;
    case 7:  // Austria
      f.h({kR, kW, kR});
      break;
    case 8:  // Azerbaijan
      f.h({Color{0, 166, 214, 255}, kR, kG});
      f.crescent(M - 0.03f, 0.5f, 0.12f, 0.035f, 0.1f, kW);
      f.star(M + 0.08f, 0.5f, 0.055f, kW, 8);
      break;
    case 9:  // Bahamas
      f.h({kTeal, kY, kTeal});
      f.hoist(0.6f, kK);
      break;
    case 10:  // Bangladesh
      f.fill(kDeepGreen);
      f.disc(W * 0.45f, 0.5f, 0.3f, kR);
      break;
    case 11:  // Belgium
      f.v({kK, kY, kR});
      break;
    case 12:  // Belarus
      f.bands(true, {{kR, 2}, {kG, 1}});
      f.rect(0, 0, 0.2f, 1, kW);
      for (float y : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        f.lay([y](P q) { return std::fabs(q.x - 0.1f) + std::fabs(q.y - y) - 0.07f; }, kR);
      break;
    case 13:  // Bosnia
      f.fill(Color{0, 35, 149, 255});
      f.tri({0.42f, 0}, {1.14f, 0}, {1.14f, 1}, kY);
      // Nine stars follow the triangle's slanting side, 0.15 to its left. The first is centred at
      // y = -0.02 and the last at y = 1, so `lay` cuts both at the cloth's edge.
      for (int k = 0; k <= 8; ++k) {
        const float t = static_cast<float>(k) / 8;
        f.star(0.42f + 0.72f * t - 0.15f, t * 1.02f - 0.02f, 0.05f, kW);
      }
      break;
    case 14:  // Brazil
      f.fill(Color{0, 151, 57, 255});
      f.lay(
          [](P q) {
            const P v[] = {{0.1f, 0.5f}, {M, 0.08f}, {W - 0.1f, 0.5f}, {M, 0.92f}};
            return poly(q, v, 4);
          },
          kY);
      f.disc(M, 0.5f, 0.22f, Color{0, 39, 118, 255});
      f.lay(
          [](P q) {
            // The ring is much larger than the disc and centred below it, so only a shallow arc
            // crosses the disc; `both` drops whatever lies outside.
            return both(circle(q, {M, 0.5f}, 0.22f), art::ring(q, {M - 0.1f, 0.95f}, 0.5f, 0.04f));
          },
          kW);
      break;
    case 15:  // Bulgaria
      f.h({kW, Color{0, 150, 110, 255}, kR});
      break;
    case 16:  // Burundi
      f.fill(kG);
      // These two triangles leave the ground showing only at the left and right. The saltire then
      // covers the seams along the diagonals, so it has to follow them.
      f.tri({0, 0}, {W, 0}, {M, 0.5f}, kR);
      f.tri({0, 1}, {W, 1}, {M, 0.5f}, kR);
      f.saltire(0.14f, kW);
      f.disc(M, 0.5f, 0.25f, kW);
      for (P s : {P{M, 0.39f}, P{M - 0.09f, 0.57f}, P{M + 0.09f, 0.57f}})
        f.star(s.x, s.y, 0.06f, kR, 6);
      break;
    case 17:  // Cambodia
      f.bands(true, {{kB, 1}, {kR, 2}, {kB, 1}});
      f.rect(M - 0.25f, 0.6f, M + 0.25f, 0.66f, kW);
      f.rect(M - 0.2f, 0.5f, M + 0.2f, 0.6f, kW);
      f.tri({M - 0.21f, 0.5f}, {M - 0.09f, 0.5f}, {M - 0.15f, 0.36f}, kW);
      f.tri({M - 0.08f, 0.5f}, {M + 0.08f, 0.5f}, {M, 0.3f}, kW);
      f.tri({M + 0.09f, 0.5f}, {M + 0.21f, 0.5f}, {M + 0.15f, 0.36f}, kW);
      break;
    case 18:  // Cameroon
      f.v({Color{0, 122, 94, 255}, kR, kY});
      f.star(M, 0.5f, 0.12f, kY);
      break;
    case 19:  // Canada
      f.bands(false, {{kR, 1}, {kW, 2}, {kR, 1}});
      f.lay(
          [](P q) {
            constexpr float s = 0.27f;
            // The leaf in its own frame, y downwards, from the tip at -1 to the foot of the stem
            // at 0.95. It is scaled by s and centred at (M, 0.48), so the tip ends up at 0.48 -
            // 0.27 = 0.21.
            const P pts[] = {{0, -1},          {0.2f, -0.6f},   {0.45f, -0.75f},  {0.38f, -0.25f},
                             {0.8f, -0.45f},   {0.65f, -0.05f}, {0.85f, 0.05f},   {0.4f, 0.35f},
                             {0.45f, 0.55f},   {0.05f, 0.5f},   {0.05f, 0.95f},   {-0.05f, 0.95f},
                             {-0.05f, 0.5f},   {-0.45f, 0.55f}, {-0.4f, 0.35f},   {-0.85f, 0.05f},
                             {-0.65f, -0.05f}, {-0.8f, -0.45f}, {-0.38f, -0.25f}, {-0.45f, -0.75f},
                             {-0.2f, -0.6f}};
            // The 21 here must agree with the number of points above and with the count passed to
            // `poly`.
            std::array<P, 21> v{};
            for (size_t k = 0; k < v.size(); ++k) v[k] = {M + pts[k].x * s, 0.48f + pts[k].y * s};
            return poly(q, v.data(), 21);
          },
          kR);
      break;
    case 20:  // Chad
      f.v({Color{0, 38, 100, 255}, kY, kR});
      break;
    case 21:  // Chile
      f.h({kW, kR});
      f.rect(0, 0, 0.5f, 0.5f, kB);
      f.star(0.25f, 0.26f, 0.13f, kW);
      break;
    case 22:  // China
      f.fill(Color{222, 41, 16, 255});
      f.star(0.25f, 0.27f, 0.15f, kY);
      for (P s : {P{0.5f, 0.1f}, P{0.6f, 0.21f}, P{0.6f, 0.36f}, P{0.5f, 0.46f}})
        f.star(s.x, s.y, 0.05f, kY);
      break;
    case 23:  // Colombia
      f.bands(true, {{kY, 2}, {kB, 1}, {kR, 1}});
      break;
    case 24:  // Congo
      f.fill(Color{0, 149, 67, 255});
      f.tri({W, 0}, {W, 1}, {0, 1}, kR);
      // Runs along the same diagonal as the triangle's long side and hides the seam, half of its
      // width falling on either colour.
      f.band({0, 1}, {W, 0}, 0.3f, kY);
      break;
    case 25:  // North Korea
      f.bands(true, {{kB, 6}, {kW, 1}, {kR, 15}, {kW, 1}, {kB, 6}});
      f.disc(0.5f, 0.5f, 0.2f, kW);
      f.star(0.5f, 0.51f, 0.19f, kR);
      break;
    case 26:  // South Korea
      f.fill(kW);
      f.disc(M, 0.5f, 0.24f, Color{0, 71, 160, 255});
      f.lay(
          [](P q) {
            // q.y - 0.5 is negative above the middle, so this keeps the upper half of the disc.
            return both(circle(q, {M, 0.5f}, 0.24f), q.y - 0.5f);
          },
          Color{205, 46, 58, 255});
      // The two small discs have half the large radius and touch at the centre. They carry each
      // colour across the straight line between the halves and so bend it into an S, which is why
      // they come after both halves.
      f.disc(M - 0.12f, 0.5f, 0.12f, Color{205, 46, 58, 255});
      f.disc(M + 0.12f, 0.5f, 0.12f, Color{0, 71, 160, 255});
      for (int k = 0; k < 4; ++k) {
        // k runs over the corners in the order top left, top right, bottom left, bottom right.
        const float sx = k % 2 ? 1.0f : -1.0f, sy = k < 2 ? -1.0f : 1.0f;
        const P c{M + sx * 0.5f, 0.5f + sy * 0.3f};
        // Corners on the same diagonal share a sign product and so a tilt: k = 0 and 3 get -56, k
        // = 1 and 2 get 56.
        const float deg = sx * sy > 0 ? -56.0f : 56.0f;
        f.lay(
            [c, deg](P q) {
              // The point is turned about the group's centre instead of turning the bars, so the
              // three bars can be tested as upright boxes. The large starting value of d loses to
              // the first one.
              const P r = turned(q, c, deg);
              float d = 1e9f;
              for (float o : {-0.065f, 0.0f, 0.065f})
                d = std::min(d, box(r, {c.x + o, c.y}, 0.02f, 0.12f));
              return d;
            },
            kK);
      }
      break;
    case 27:  // Ivory Coast
      f.v({Color{247, 127, 0, 255}, kW, Color{0, 158, 96, 255}});
      break;
    case 28:  // Costa Rica
      f.bands(true, {{kNavy, 1}, {kW, 1}, {kR, 2}, {kW, 1}, {kNavy, 1}});
      break;
    case 29:  // Croatia
      f.h({kR, kW, Color{23, 23, 150, 255}});
      // Exactly the size of the checks that follow: 4 columns of 0.07 make 0.28, and 5 rows of
      // 0.068 make 0.34. Only the red squares are painted, where i + j is even; this white shows
      // through as the others.
      f.rect(M - 0.14f, 0.3f, M + 0.14f, 0.64f, kW);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
          if ((i + j) % 2 == 0)
            f.rect(M - 0.14f + i * 0.07f, 0.3f + j * 0.068f, M - 0.07f + i * 0.07f,
                   0.368f + j * 0.068f, kR);
      break;
    case 30:  // Cuba
      f.stripes(5, kNavy, kW);
      f.hoist(0.75f, kR);
      f.star(0.25f, 0.5f, 0.13f, kW);
      break;
    case 31:  // Denmark
      f.fill(Color{198, 12, 48, 255});
      f.nordic(0.52f, 0.13f, kW);
      break;
    case 32:  // Ecuador
      f.bands(true, {{kY, 2}, {kB, 1}, {kR, 1}});
      f.lay([](P q) { return box(q, {M, 0.5f}, 0.08f, 0.12f, 0.08f); }, kBrown);
      f.disc(M, 0.46f, 0.05f, kSkyBlue);
      break;
    case 33:  // Egypt
      f.h({kR, kW, kK});
      f.eagle(M, 0.5f, 0.5f, Color{192, 148, 52, 255});
      break;
    case 34:  // Estonia
      f.h({Color{0, 114, 206, 255}, kK, kW});
      break;
    case 35:  // Ethiopia
      f.h({kG, kY, kR});
      f.disc(M, 0.5f, 0.22f, Color{15, 71, 175, 255});
      f.star(M, 0.51f, 0.17f, kY);
      break;
    case 37:  // Philippines
      f.h({kB, kR});
      f.hoist(0.87f, kW);
      f.star(0.28f, 0.5f, 0.15f, kY, 8);
      f.disc(0.28f, 0.5f, 0.08f, kY);
      for (P s : {P{0.07f, 0.12f}, P{0.07f, 0.88f}, P{0.72f, 0.5f}}) f.star(s.x, s.y, 0.05f, kY);
      break;
    case 38:  // Finland
      f.fill(kW);
      f.nordic(0.52f, 0.2f, Color{0, 47, 108, 255});
      break;
    case 39:  // France
      f.v({Color{0, 35, 149, 255}, kW, Color{237, 41, 57, 255}});
      break;
    case 40:  // Gambia
      f.bands(true, {{kR, 6}, {kW, 1}, {kNavy, 4}, {kW, 1}, {kG, 6}});
      break;
    case 41:  // Georgia
      f.fill(kW);
      // An arm of 1 is longer than M, so the cross runs from edge to edge and is trimmed by the
      // cloth.
      f.plus(M, 0.5f, 1, 0.16f, kR);
      for (P c : {P{W / 4, 0.22f}, P{3 * W / 4, 0.22f}, P{W / 4, 0.78f}, P{3 * W / 4, 0.78f}})
        f.plus(c.x, c.y, 0.08f, 0.045f, kR);
      break;
    case 42:  // Germany
      f.h({kK, Color{221, 0, 0, 255}, Color{255, 206, 0, 255}});
      break;
    case 43:  // Ghana
      f.h({kR, kY, kG});
      f.star(M, 0.51f, 0.15f, kK);
      break;
    case 44:  // Jamaica
      f.fill(kK);
      f.tri({0, 0}, {W, 0}, {M, 0.5f}, Color{0, 155, 58, 255});
      f.tri({0, 1}, {W, 1}, {M, 0.5f}, Color{0, 155, 58, 255});
      f.saltire(0.15f, kY);
      break;
    case 45:  // Japan
      f.fill(kW);
      f.disc(M, 0.5f, 0.3f, Color{188, 0, 45, 255});
      break;
    case 46:  // Jordan
      f.h({kK, kW, kG});
      f.hoist(0.7f, kR);
      f.star(0.24f, 0.5f, 0.08f, kW, 7);
      break;
    case 47:  // Greece
      f.stripes(9, Color{13, 94, 175, 255}, kW);
      // Five of the nine stripes high and just as wide, so its lower edge falls on a stripe
      // boundary. The cross on it is centred at 2.5/9 with a half width of 0.5/9, making its arms
      // one stripe thick.
      f.rect(0, 0, 5.0f / 9, 5.0f / 9, Color{13, 94, 175, 255});
      f.lay(
          [](P q) {
            return both(
                rect_sdf(q, 0, 0, 5.0f / 9, 5.0f / 9),
                either(std::fabs(q.x - 2.5f / 9) - 0.5f / 9, std::fabs(q.y - 2.5f / 9) - 0.5f / 9));
          },
          kW);
      break;
    case 48:  // Guatemala
      f.v({Color{73, 151, 208, 255}, kW, Color{73, 151, 208, 255}});
      f.ring(M, 0.5f, 0.12f, 0.035f, kG);
      f.disc(M, 0.5f, 0.05f, kY);
      break;
    case 49:  // Guyana
      f.fill(Color{0, 158, 73, 255});
      // Four triangles nested from the largest to the smallest. Each one covers most of the one
      // before, so the order decides which borders remain visible.
      f.hoist(W, kW);
      f.hoist(W - 0.07f, kY, 0.04f);
      f.hoist(0.76f, kK);
      f.hoist(0.7f, kR, 0.06f);
      break;
    case 50:  // Haiti
      f.h({Color{0, 32, 159, 255}, Color{210, 16, 52, 255}});
      f.rect(M - 0.2f, 0.32f, M + 0.2f, 0.68f, kW);
      f.tri({M - 0.1f, 0.62f}, {M + 0.1f, 0.62f}, {M, 0.38f}, kG);
      break;
    case 51:  // Honduras
      f.h({Color{0, 115, 207, 255}, kW, Color{0, 115, 207, 255}});
      for (P s : {P{M, 0.5f}, P{M - 0.18f, 0.43f}, P{M + 0.18f, 0.43f}, P{M - 0.18f, 0.57f},
                  P{M + 0.18f, 0.57f}})
        f.star(s.x, s.y, 0.05f, Color{0, 115, 207, 255});
      break;
    case 52:  // India
      f.h({Color{255, 153, 51, 255}, kW, Color{19, 136, 8, 255}});
      f.ring(M, 0.5f, 0.11f, 0.025f, kNavy);
      f.lay(
          [](P q) {
            float d = 1e9f;
            // Eight strokes through the centre, 22.5 degrees apart, give sixteen spokes, since
            // each reaches the rim on both sides.
            for (int k = 0; k < 8; ++k) {
              const float a = k * 3.14159265f / 8;
              const P e{0.1f * std::cos(a), 0.1f * std::sin(a)};
              d = std::min(d, stroke(q, P{M, 0.5f} - e, P{M, 0.5f} + e, 0.008f));
            }
            return d;
          },
          kNavy);
      break;
    case 53:  // Indonesia
      f.h({kR, kW});
      break;
    case 54:  // Iran
      f.h({Color{35, 159, 64, 255}, kW, Color{218, 0, 0, 255}});
      f.ring(M, 0.5f, 0.08f, 0.03f, Color{218, 0, 0, 255});
      f.rect(M - 0.015f, 0.4f, M + 0.015f, 0.6f, Color{218, 0, 0, 255});
      break;
    case 55:  // Iraq
      f.h({kR, kW, kK});
      for (float x : {-0.22f, -0.03f, 0.16f}) f.rect(M + x, 0.42f, M + x + 0.08f, 0.58f, kG);
      break;
    case 56:  // Ireland
      f.v({Color{22, 155, 98, 255}, kW, Color{255, 136, 62, 255}});
      break;
    case 57:  // Iceland
      f.fill(Color{2, 82, 156, 255});
      // The wide cross goes first and the narrow one on top, leaving a white border of (0.22 -
      // 0.11) / 2 = 0.055 on either side of the red.
      f.nordic(0.52f, 0.22f, kW);
      f.nordic(0.52f, 0.11f, kR);
      break;
    case 58:  // Solomon Islands
      f.fill(Color{0, 81, 186, 255});
      f.tri({W, 0}, {W, 1}, {0, 1}, kG);
      f.band({0, 1}, {W, 0}, 0.1f, kY);
      for (P s : {P{0.15f, 0.14f}, P{0.45f, 0.14f}, P{0.3f, 0.27f}, P{0.15f, 0.4f}, P{0.45f, 0.4f}})
        f.star(s.x, s.y, 0.05f, kW);
      break;
    case 59:  // Israel
      f.fill(kW);
      f.rect(-1, 0.1f, W + 1, 0.24f, Color{0, 56, 184, 255});
      f.rect(-1, 0.76f, W + 1, 0.9f, Color{0, 56, 184, 255});
      f.lay(
          [](P q) {
            const float up = tri_sdf(q, {M, 0.3f}, {M + 0.17f, 0.6f}, {M - 0.17f, 0.6f});
            const float down = tri_sdf(q, {M, 0.7f}, {M - 0.17f, 0.4f}, {M + 0.17f, 0.4f});
            return either(std::fabs(up) - 0.018f, std::fabs(down) - 0.018f);
          },
          Color{0, 56, 184, 255});
      break;
    case 60:  // Italy
      f.v({Color{0, 146, 70, 255}, kW, Color{206, 43, 55, 255}});
      break;
    case 61:  // Kazakhstan
      f.fill(Color{0, 175, 202, 255});
      f.star(M, 0.4f, 0.19f, kY, 16);
      f.disc(M, 0.4f, 0.12f, kY);
      f.lay(
          [](P q) {
            const P v[] = {{M - 0.32f, 0.6f}, {M, 0.56f}, {M + 0.32f, 0.6f}, {M, 0.7f}};
            return poly(q, v, 4);
          },
          kY);
      for (float y : {0.15f, 0.38f, 0.62f, 0.85f})
        f.lay([y](P q) { return std::fabs(q.x - 0.1f) + std::fabs(q.y - y) - 0.07f; }, kY);
      break;
    case 62:  // Kenya
      f.bands(true, {{kK, 6}, {kW, 1}, {kR, 6}, {kW, 1}, {kG, 6}});
      f.lay(
          [](P q) {
            return either(stroke(q, {M - 0.2f, 0.15f}, {M + 0.2f, 0.85f}, 0.015f),
                          stroke(q, {M + 0.2f, 0.15f}, {M - 0.2f, 0.85f}, 0.015f));
          },
          kW);
      // A corner radius equal to the half width rounds the ends fully. The red box laid next is
      // 0.03 smaller all round, so this one remains as a border.
      f.lay([](P q) { return box(q, {M, 0.5f}, 0.11f, 0.3f, 0.11f); }, kK);
      f.lay([](P q) { return box(q, {M, 0.5f}, 0.08f, 0.27f, 0.08f); }, kR);
      f.rect(M - 0.02f, 0.3f, M + 0.02f, 0.7f, kW);
      break;
    case 63:  // Laos
      f.bands(true, {{kR, 1}, {Color{0, 40, 104, 255}, 2}, {kR, 1}});
      f.disc(M, 0.5f, 0.2f, kW);
      break;
    case 64:  // Latvia
      f.bands(true, {{Color{158, 48, 57, 255}, 2}, {kW, 1}, {Color{158, 48, 57, 255}, 2}});
      break;
    case 65:  // Lebanon
      f.bands(true, {{kR, 1}, {kW, 2}, {kR, 1}});
      f.tri({M - 0.2f, 0.64f}, {M + 0.2f, 0.64f}, {M, 0.3f}, Color{0, 166, 81, 255});
      f.rect(M - 0.025f, 0.62f, M + 0.025f, 0.7f, Color{0, 166, 81, 255});
      break;
    case 66:  // Liberia
      f.stripes(11, Color{191, 10, 48, 255}, kW);
      f.rect(0, 0, 5.0f / 11, 5.0f / 11, Color{0, 40, 104, 255});
      f.star(2.5f / 11, 2.5f / 11, 0.13f, kW);
      break;
    case 67:  // Lithuania
      f.h({Color{253, 185, 19, 255}, Color{0, 106, 68, 255}, Color{193, 39, 45, 255}});
      break;
    case 68:  // Malaysia
      f.stripes(14, Color{204, 0, 1, 255}, kW);
      f.rect(0, 0, 0.75f, 8.0f / 14, Color{1, 0, 102, 255});
      f.crescent(0.26f, 4.0f / 14, 0.17f, 0.05f, 0.14f, kY);
      f.star(0.5f, 4.0f / 14, 0.12f, kY, 14);
      break;
    case 69:  // Morocco
      f.fill(Color{193, 39, 45, 255});
      f.lay(
          [](P q) {
            return std::fabs(star_sdf(q, {M, 0.52f}, 0.24f, 5, 0.38f)) - 0.018f;
          },
          Color{0, 98, 51, 255});
      break;
    case 70:  // Macedonia
      f.fill(Color{206, 32, 39, 255});
      for (int k = 0; k < 8; ++k) {
        const float a = k * 3.14159265f / 4;
        // The rays end 1.2 from the centre, beyond the corners of the cloth at about 0.9, so their
        // flat ends are trimmed away and they seem to run off the flag.
        const P c{M, 0.5f}, e{c.x + 1.2f * std::cos(a), c.y + 1.2f * std::sin(a)};
        const P side{-std::sin(a) * 0.22f, std::cos(a) * 0.22f};
        f.tri(c, e + side, e - side, kY);
      }
      // Covers the point where the rays meet. The smaller disc after it leaves a ring 0.03 wide
      // between the sun and its rays.
      f.disc(M, 0.5f, 0.13f, Color{206, 32, 39, 255});
      f.disc(M, 0.5f, 0.1f, kY);
      break;
    case 71:  // Mexico
      f.v({Color{0, 104, 71, 255}, kW, Color{206, 17, 38, 255}});
      f.lay(
          [](P q) {
            // 0.5 - q.y is negative below the middle, so only the lower half of the ring is kept.
            return both(art::ring(q, {M, 0.5f}, 0.13f, 0.03f), 0.5f - q.y);
          },
          Color{0, 104, 71, 255});
      f.disc(M, 0.47f, 0.07f, kBrown);
      break;
    case 72:  // Moldova
      f.v({Color{0, 70, 174, 255}, Color{255, 210, 0, 255}, Color{204, 9, 47, 255}});
      f.eagle(M, 0.48f, 0.55f, kBrown);
      f.shield(M, 0.56f, 0.14f, Color{204, 9, 47, 255});
      break;
    case 73:  // Montenegro
      f.fill(Color{212, 175, 55, 255});
      f.rect(0.06f, 0.06f, W - 0.06f, 0.94f, Color{196, 12, 12, 255});
      f.eagle(M, 0.5f, 0.9f, Color{212, 175, 55, 255});
      break;
    case 74:  // Mozambique
      // Weights need not be whole: these add up to 9.8, so a white line takes 0.4 / 9.8, about
      // 0.04 of the height.
      f.bands(true, {{Color{0, 150, 57, 255}, 3}, {kW, 0.4f}, {kK, 3}, {kW, 0.4f}, {kY, 3}});
      f.hoist(0.7f, kR);
      f.star(0.24f, 0.5f, 0.13f, kY);
      break;
    case 75:  // Namibia
      f.fill(Color{0, 53, 128, 255});
      f.tri({W, 0}, {W, 1}, {0, 1}, Color{0, 150, 57, 255});
      // The white band goes under the red one and is 0.1 wider, which leaves a white line of 0.05
      // along each side.
      f.band({0, 1}, {W, 0}, 0.34f, kW);
      f.band({0, 1}, {W, 0}, 0.24f, Color{210, 16, 52, 255});
      f.star(0.3f, 0.27f, 0.15f, kY, 12);
      f.disc(0.3f, 0.27f, 0.08f, kY);
      break;
    case 76:  // Nigeria
      f.v({Color{0, 135, 81, 255}, kW, Color{0, 135, 81, 255}});
      break;
    case 77:  // Norway
      f.fill(Color{186, 12, 47, 255});
      f.nordic(0.52f, 0.25f, kW);
      f.nordic(0.52f, 0.12f, Color{0, 32, 91, 255});
      break;
    case 78:  // Netherlands
      f.h({Color{174, 28, 40, 255}, kW, Color{33, 70, 139, 255}});
      break;
    case 79:  // Pakistan
      f.fill(Color{1, 65, 28, 255});
      f.rect(0, 0, 0.37f, 1, kW);
      f.crescent(0.9f, 0.52f, 0.25f, 0.08f, 0.22f, kW);
      f.star(1.06f, 0.42f, 0.08f, kW);
      break;
    case 80:  // Panama
      f.fill(kW);
      f.rect(M, 0, W + 1, 0.5f, Color{218, 18, 26, 255});
      f.rect(-1, 0.5f, M, 2, Color{0, 82, 147, 255});
      f.star(M / 2, 0.25f, 0.11f, Color{0, 82, 147, 255});
      f.star(M * 1.5f, 0.75f, 0.11f, Color{218, 18, 26, 255});
      break;
    case 81:  // Peru
      f.v({Color{217, 16, 35, 255}, kW, Color{217, 16, 35, 255}});
      break;
    case 82:  // Poland
      f.h({kW, Color{220, 20, 60, 255}});
      break;
    case 83:  // Portugal
      f.bands(false, {{Color{0, 102, 0, 255}, 2}, {Color{255, 0, 0, 255}, 3}});
      f.ring(W * 0.4f, 0.5f, 0.17f, 0.05f, kY);
      f.shield(W * 0.4f, 0.5f, 0.2f, kW);
      f.shield(W * 0.4f, 0.5f, 0.15f, kR);
      break;
    case 84:  // United Kingdom
      f.union_jack(0, 0, W, 1);
      break;
    case 85:  // Czech Republic
      f.h({kW, Color{215, 20, 26, 255}});
      f.hoist(0.74f, Color{17, 69, 126, 255});
      break;
    case 86:  // South Africa
      f.h({Color{224, 60, 49, 255}, Color{0, 35, 149, 255}});
      // The same shape twice, first wide in white and then narrower in green, leaves white edges
      // of 0.07. The yellow and black triangles go into the fork afterwards.
      f.lay([](P q) { return pall(q, 0.34f, 0.6f); }, kW);
      f.lay([](P q) { return pall(q, 0.2f, 0.6f); }, Color{0, 119, 73, 255});
      f.hoist(0.44f, kY, 0.12f);
      f.hoist(0.35f, kK, 0.21f);
      break;
    case 87:  // Romania
      f.v({Color{0, 43, 127, 255}, kY, kR});
      break;
    case 88:  // Russia
      f.h({kW, Color{0, 57, 166, 255}, Color{213, 43, 30, 255}});
      break;
    case 89:  // Samoa
      f.fill(Color{206, 17, 38, 255});
      f.rect(0, 0, M, 0.5f, Color{0, 43, 127, 255});
      for (P s : {P{0.37f, 0.1f}, P{0.25f, 0.22f}, P{0.49f, 0.2f}, P{0.37f, 0.39f}})
        f.star(s.x, s.y, 0.06f, kW);
      break;
    case 90:  // San Marino
      f.h({kW, Color{94, 182, 228, 255}});
      f.shield(M, 0.5f, 0.24f, Color{200, 160, 60, 255});
      f.shield(M, 0.5f, 0.18f, Color{94, 182, 228, 255});
      break;
    case 91:  // Sao Tome and Principe
      f.bands(true, {{Color{18, 173, 43, 255}, 2}, {kY, 3}, {Color{18, 173, 43, 255}, 2}});
      f.hoist(0.45f, kR);
      f.star(0.78f, 0.5f, 0.1f, kK);
      f.star(1.13f, 0.5f, 0.1f, kK);
      break;
    case 92:  // Senegal
      f.v({Color{0, 133, 63, 255}, Color{253, 239, 66, 255}, Color{227, 27, 35, 255}});
      f.star(M, 0.51f, 0.13f, Color{0, 133, 63, 255});
      break;
    case 93:  // Serbia
      f.h({Color{198, 54, 60, 255}, Color{12, 64, 118, 255}, kW});
      f.shield(0.5f, 0.47f, 0.28f, Color{198, 54, 60, 255});
      f.plus(0.5f, 0.44f, 0.1f, 0.04f, kW);
      f.rect(0.42f, 0.2f, 0.58f, 0.26f, kY);
      break;
    case 94:  // Sierra Leone
      f.h({Color{30, 181, 58, 255}, kW, Color{0, 114, 198, 255}});
      break;
    case 95:  // Syria
      f.h({kR, kW, kK});
      f.star(M - 0.2f, 0.51f, 0.1f, Color{0, 122, 61, 255});
      f.star(M + 0.2f, 0.51f, 0.1f, Color{0, 122, 61, 255});
      break;
    case 96:  // Slovenia
      f.h({kW, Color{0, 93, 164, 255}, Color{237, 28, 36, 255}});
      f.shield(0.42f, 0.36f, 0.26f, Color{237, 28, 36, 255});
      f.shield(0.42f, 0.36f, 0.2f, Color{0, 93, 164, 255});
      f.tri({0.34f, 0.42f}, {0.5f, 0.42f}, {0.42f, 0.3f}, kW);
      break;
    case 97:  // Somalia
      f.fill(Color{65, 137, 221, 255});
      f.star(M, 0.52f, 0.22f, kW);
      break;
    case 98:  // Spain
      f.bands(true, {{Color{198, 11, 30, 255}, 1},
                     {Color{255, 196, 0, 255}, 2},
                     {Color{198, 11, 30, 255}, 1}});
      f.shield(0.45f, 0.5f, 0.2f, Color{198, 11, 30, 255});
      f.rect(0.36f, 0.38f, 0.54f, 0.42f, Color{200, 160, 60, 255});
      break;
    case 99:  // United States
      f.stripes(13, Color{178, 34, 52, 255}, kW);
      f.rect(0, 0, 0.6f, 7.0f / 13, Color{60, 59, 110, 255});
      f.lay(
          [](P q) {
            float d = 1e9f;
            // Five rows of six dots, odd rows shifted by half a step of 0.048. All thirty are
            // merged into one shape and painted in a single call.
            for (int r = 0; r < 5; ++r)
              for (int c = 0; c < 6; ++c)
                d = std::min(d, circle(q, {0.06f + c * 0.096f + (r % 2) * 0.048f, 0.06f + r * 0.1f},
                                       0.018f));
            // Needed for the shifted rows: their last dot is centred at 0.06 + 0.48 + 0.048 =
            // 0.588, so with a radius of 0.018 it would pass the blue field's edge at 0.6.
            return both(d, rect_sdf(q, 0, 0, 0.6f, 7.0f / 13));
          },
          kW);
      break;
    case 100:  // Sudan
      f.h({Color{210, 16, 52, 255}, kW, kK});
      f.hoist(0.5f, Color{0, 114, 41, 255});
      break;
    case 101:  // Sweden
      f.fill(Color{0, 106, 167, 255});
      f.nordic(0.52f, 0.2f, Color{254, 204, 0, 255});
      break;
    case 102:  // Switzerland
      f.fill(Color{255, 0, 0, 255});
      f.plus(M, 0.5f, 0.3f, 0.18f, kW);
      break;
    case 103:  // Tanzania
      f.fill(Color{30, 181, 58, 255});
      f.tri({W, 0}, {W, 1}, {0, 1}, Color{0, 163, 221, 255});
      f.band({0, 1}, {W, 0}, 0.36f, kY);
      f.band({0, 1}, {W, 0}, 0.26f, kK);
      break;
    case 104:  // Thailand
      f.bands(true, {{Color{165, 25, 49, 255}, 1},
                     {kW, 1},
                     {Color{45, 42, 74, 255}, 2},
                     {kW, 1},
                     {Color{165, 25, 49, 255}, 1}});
      break;
    case 105:  // Togo
      f.stripes(5, Color{0, 106, 78, 255}, Color{255, 206, 0, 255});
      // Three of the five stripes high, so the lower edge meets a stripe boundary.
      f.rect(0, 0, 0.6f, 0.6f, Color{210, 16, 52, 255});
      f.star(0.3f, 0.31f, 0.18f, kW);
      break;
    case 106:  // Trinidad and Tobago
      f.fill(Color{218, 26, 53, 255});
      f.band({0, 0}, {W, 1}, 0.42f, kW);
      f.band({0, 0}, {W, 1}, 0.32f, kK);
      break;
    case 107:  // Tunisia
      f.fill(Color{231, 0, 19, 255});
      f.disc(M, 0.5f, 0.25f, kW);
      f.crescent(M, 0.5f, 0.19f, 0.06f, 0.155f, Color{231, 0, 19, 255});
      f.star(M + 0.05f, 0.5f, 0.1f, Color{231, 0, 19, 255});
      break;
    case 108:  // Turkey
      f.fill(Color{227, 10, 23, 255});
      f.crescent(0.52f, 0.5f, 0.25f, 0.065f, 0.2f, kW);
      f.star(0.84f, 0.5f, 0.11f, kW);
      break;
    case 110:  // Ukraine
      f.h({Color{0, 87, 183, 255}, Color{255, 215, 0, 255}});
      break;
    case 111:  // Uganda
      f.h({kK, Color{252, 220, 4, 255}, Color{217, 0, 0, 255}, kK, Color{252, 220, 4, 255},
           Color{217, 0, 0, 255}});
      f.disc(M, 0.5f, 0.22f, kW);
      f.lay(
          [](P q) {
            return either(circle(q, {M, 0.44f}, 0.06f),
                          box(q, {M + 0.02f, 0.56f}, 0.04f, 0.09f, 0.03f));
          },
          kK);
      break;
    case 112:  // Hungary
      f.h({Color{206, 41, 57, 255}, kW, Color{71, 112, 80, 255}});
      break;
    case 113:  // Uruguay
      f.stripes(9, kW, Color{0, 56, 168, 255});
      f.rect(0, 0, 0.56f, 5.0f / 9, kW);
      f.star(0.28f, 2.5f / 9, 0.17f, Color{252, 209, 22, 255}, 16);
      f.disc(0.28f, 2.5f / 9, 0.09f, Color{252, 209, 22, 255});
      break;
    case 114:  // Vanuatu
      f.h({Color{210, 16, 52, 255}, Color{0, 146, 70, 255}});
      f.lay([](P q) { return pall(q, 0.18f, 0.62f); }, kK);
      // Fills the fork in black. It has to come between the two palls: laid last, it would cover
      // the inner half of the yellow arms, whose middle lines run along its sides.
      f.hoist(0.62f, kK);
      f.lay([](P q) { return pall(q, 0.06f, 0.62f); }, Color{253, 206, 18, 255});
      f.ring(0.2f, 0.5f, 0.08f, 0.025f, Color{253, 206, 18, 255});
      break;
    case 115:  // Venezuela
      f.h({Color{255, 204, 0, 255}, Color{0, 36, 125, 255}, Color{207, 20, 43, 255}});
      for (int k = 0; k < 8; ++k) {
        // Angles go from 200 to 340 degrees in steps of 20. With y downwards their sines are
        // negative, so the stars form an arch above (M, 0.72), from y of about 0.62 at the ends to
        // 0.44 at the top.
        const float a = (200.0f + k * 20.0f) * 3.14159265f / 180;
        f.star(M + 0.28f * std::cos(a), 0.72f + 0.28f * std::sin(a), 0.04f, kW);
      }
      break;
    case 116:  // Vietnam
      f.fill(Color{218, 37, 29, 255});
      f.star(M, 0.52f, 0.3f, Color{255, 255, 0, 255});
      break;
    case 117:  // Zambia
      f.fill(Color{25, 138, 0, 255});
      f.rect(W - 0.45f, 0.4f, W - 0.3f, 2, Color{222, 32, 16, 255});
      f.rect(W - 0.3f, 0.4f, W - 0.15f, 2, kK);
      // The last column and the bottoms of all three run past the cloth, so the rounded corner
      // comes from the trimming in `lay`.
      f.rect(W - 0.15f, 0.4f, W + 1, 2, Color{239, 125, 0, 255});
      f.lay(
          [](P q) {
            const P v[] = {
                {W - 0.45f, 0.18f}, {W - 0.22f, 0.28f}, {W - 0.02f, 0.18f}, {W - 0.22f, 0.34f}};
            return poly(q, v, 4);
          },
          Color{239, 125, 0, 255});
      break;
    case 118:  // Zimbabwe
      f.h({Color{0, 107, 63, 255}, Color{255, 210, 0, 255}, Color{210, 16, 52, 255}, kK,
           Color{210, 16, 52, 255}, Color{255, 210, 0, 255}, Color{0, 107, 63, 255}});
      f.hoist(0.64f, kK);
      f.hoist(0.58f, kW, 0.04f);
      f.star(0.2f, 0.5f, 0.12f, Color{210, 16, 52, 255});
      f.disc(0.2f, 0.5f, 0.04f, kY);
      break;
    // A number without a case, including a negative one, gets a plain grey cloth, so the shadow,
    // shine and edge still have something to sit on.
    default:
      f.fill(kGrey);
      break;
  }
}

}  // namespace

// The shine has to follow the flag, as it tints whatever is already there. Its lower edge slopes:
// it lies at y of about 0.57 at the hoist, 0.47 in the middle and 0.37 at the fly.
void paint_nation_flag(Painter& pt, int nation) {
  // The shadow has the cloth's size but is moved by 0.015 to the right and 0.03 down. It goes
  // straight to the painter because `lay` would trim off the very part that should show, and it
  // goes first so that the cloth covers the rest.
  pt.fill([](P p) { return box(p, {0.515f, 0.53f}, 0.46f, 0.31f, 0.04f); }, kInk, 0.35f);
  Cloth f(pt);
  paint(f, nation);
  // A shine across the upper half and a fine edge, as the language flags have.
  f.lay([](P q) { return q.y - 0.47f + (q.x - M) * 0.13f; }, kSnow, 0.12f);
  pt.fill([](P p) { return std::fabs(Cloth::outline(p)) - 0.006f; }, kInk, 0.5f);
}

}  // namespace tarvolin::art
