/*
 * Paints a language flag as layers on one rounded cloth: a shadow, the flag's own pattern, a shine
 * and an edge line. paint_flag picks union_flag or bands, and both cover the whole cloth first and
 * then add shapes through on_cloth, which trims them to its outline.
 */
#include "ui/art/flags.h"

#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr P kCentre{0.5f, 0.5f};
constexpr float kHalfW = 0.46f, kHalfH = 0.31f;
constexpr Color kFlagRed{206, 32, 46, 255};
constexpr Color kFlagBlue{16, 36, 112, 255};
constexpr Color kFlagGreen{0, 140, 70, 255};
constexpr Color kFlagYellow{250, 190, 0, 255};
constexpr Color kFlagWhite{248, 248, 250, 255};

float cloth(P p) { return box(p, kCentre, kHalfW, kHalfH, 0.03f); }

// A shape kept on the cloth.
template <class F>
void on_cloth(Painter& pt, F&& sdf, Color c, float alpha = 1) {
  pt.fill([&](P p) { return both(cloth(p), sdf(p)); }, c, alpha);
}

// White goes down before the narrower red in both loops, leaving white borders. The diagonals come
// first so that the upright cross covers their middle.
void union_flag(Painter& pt) {
  pt.fill(cloth, kFlagBlue);
  const P tl{kCentre.x - kHalfW, kCentre.y - kHalfH}, br{kCentre.x + kHalfW, kCentre.y + kHalfH};
  const P tr{br.x, tl.y}, bl{tl.x, br.y};
  for (float w : {0.07f, 0.025f}) {
    const Color c = w > 0.05f ? kFlagWhite : kFlagRed;
    on_cloth(
        pt, [&](P p) { return either(stroke(p, tl, br, w), stroke(p, tr, bl, w)); }, c);
  }
  for (float w : {0.1f, 0.06f}) {
    const Color c = w > 0.08f ? kFlagWhite : kFlagRed;
    on_cloth(
        pt,
        [&](P p) {
          return either(std::fabs(p.x - kCentre.x) - w, std::fabs(p.y - kCentre.y) - w * 0.9f);
        },
        c);
  }
}

// Three bands across (vertical) or down (horizontal), the middle one `middle` times as wide.
void bands(Painter& pt, bool vertical, Color a, Color b, Color c, float middle) {
  // The span is shared out in 2 + middle parts. For the Spanish flag it is 0.62 in 4 parts, so the
  // edges fall at y 0.345 and 0.655.
  const float span = vertical ? 2 * kHalfW : 2 * kHalfH;
  const float first = vertical ? kCentre.x - kHalfW : kCentre.y - kHalfH;
  const float edge1 = first + span / (2 + middle),
              edge2 = first + span * (1 + middle) / (2 + middle);
  // The middle colour fills the whole cloth and the outer bands go over it, so no gap can open
  // between bands.
  pt.fill(cloth, b);
  on_cloth(
      pt, [&](P p) { return (vertical ? p.x : p.y) - edge1; }, a);
  on_cloth(
      pt, [&](P p) { return edge2 - (vertical ? p.x : p.y); }, c);
}

}  // namespace

void paint_flag(Painter& pt, int language) {
  pt.fill([](P p) { return box(p, {0.515f, 0.53f}, kHalfW, kHalfH, 0.04f); }, kInk, 0.35f);
  // Any language other than 1 or 2 gets the English flag.
  switch (language) {
    case 1:
      bands(pt, true, kFlagGreen, kFlagWhite, kFlagRed, 1);
      break;
    case 2:
      bands(pt, false, kFlagRed, kFlagYellow, kFlagRed, 2);
      break;
    default:
      union_flag(pt);
      break;
  }
  // A shine across the upper half and a fine edge.
  on_cloth(
      pt, [](P p) { return p.y - (kCentre.y - 0.02f) + (p.x - 0.5f) * 0.2f; }, kSnow, 0.14f);
  pt.fill([](P p) { return std::fabs(cloth(p)) - 0.006f; }, kInk, 0.5f);
}

}  // namespace tarvolin::art
