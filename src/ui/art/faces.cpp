/*
 * Builds a portrait from a face number alone, so the same number gives the same face. paint_face
 * first breaks the number into choices of skin, hair, style, clothes and background, then paints
 * from back to front, and later fills cover earlier ones. player_face and coach_face bring large
 * ids down to a face number beforehand.
 */
#include "ui/art/faces.h"

#include <array>

#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr std::array<Color, 6> kSkins{{{244, 212, 186, 255},
                                       {228, 184, 146, 255},
                                       {204, 148, 106, 255},
                                       {168, 112, 74, 255},
                                       {128, 84, 54, 255},
                                       {98, 64, 42, 255}}};
// The order matters to paint_face: the first five are natural colours and the last two are greys
// kept for coaches.
constexpr std::array<Color, 7> kHairs{{{34, 28, 26, 255},
                                       {72, 46, 30, 255},
                                       {112, 74, 42, 255},
                                       {214, 172, 92, 255},
                                       {160, 72, 36, 255},
                                       {150, 150, 156, 255},
                                       {222, 222, 226, 255}}};
constexpr std::array<Color, 8> kShirts{{{198, 40, 40, 255},
                                        {30, 90, 180, 255},
                                        {24, 130, 80, 255},
                                        {230, 170, 30, 255},
                                        {110, 60, 160, 255},
                                        {240, 240, 244, 255},
                                        {30, 34, 44, 255},
                                        {0, 140, 160, 255}}};
constexpr std::array<Color, 5> kBacks{{{206, 222, 238, 255},
                                       {226, 216, 200, 255},
                                       {212, 230, 214, 255},
                                       {232, 212, 216, 255},
                                       {218, 214, 232, 255}}};
constexpr Color kEyeWhite{250, 250, 250, 255};
constexpr Color kEyeDark{36, 30, 30, 255};
constexpr Color kLip{150, 64, 60, 255};
constexpr Color kJacket{44, 52, 70, 255};

// Scales the three colour channels and keeps alpha. The clamp stops a factor above 1 from going
// past 255.
Color shade(Color c, float k) {
  auto ch = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A fixed mix of the number's bits, so neighbouring numbers look unalike.
uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// Hair and beard shapes use nearly the same box, slightly larger, so they overlap the head's edge
// and no skin shows around them. Changing the head means changing those too.
float head(P p) { return box(p, {0.5f, 0.45f}, 0.185f, 0.235f, 0.175f); }

}  // namespace

// Ids above 103 wrap onto 1 to 103, so 104 gives 1 and 206 gives 103. Face 0 comes only from id 0
// itself.
int player_face(long long id) {
  return id > 103 ? static_cast<int>((id - 1) % 103 + 1) : static_cast<int>(id);
}
// The same wrap with 93: coach 94 gets face 1, and ids above 93 never land on faces 94 to 106.
int coach_face(long long id) {
  return id > 93 ? static_cast<int>((id - 1) % 93 + 1) : static_cast<int>(id);
}

void paint_face(Painter& pt, int number, bool coach) {
  // Every number a combination of its own: the number is spread over all combinations by a
  // multiplier prime to their count, then read digit by digit in mixed radix.
  const uint32_t combos = 6 * 6 * 6 * 2 * 8 * 5 * (coach ? 2 : 1);
  uint32_t v = static_cast<uint32_t>(
      (static_cast<uint64_t>(number) * 7919u + (coach ? 101u : 37u)) % combos);
  // Takes the lowest digit off v, so the order of the calls decides what each digit means. Adding,
  // dropping or moving a call changes existing faces, and the radices must multiply to `combos`.
  // Player 1 starts from 7956 and reads skin 0, hair 0, style 5, no beard, shirt 2 and background
  // 2.
  auto digit = [&v](uint32_t radix) {
    const uint32_t d = v % radix;
    v /= radix;
    return static_cast<int>(d);
  };
  const Color skin = kSkins[digit(6)];
  const int hair_pick = digit(6);
  // Coaches are older: the last two hair colours are their greys.
  Color hair = kHairs[coach && hair_pick >= 4 ? 5 + (hair_pick & 1) : hair_pick % 5];
  // Style 5 means receding hair for a player but a bald head for a coach.
  const int style = digit(6);
  const bool bald = coach && style == 5;
  const bool beard = digit(2) == 1;
  const Color shirt = kShirts[digit(8)];
  const Color back = kBacks[digit(5)];
  // For players the && skips the digit, which matches the extra factor of 2 that only coaches have
  // in `combos`.
  const bool glasses = coach && digit(2) == 1;
  // Used only for the tilt of the brows, so that detail varies without taking part in the digits
  // above.
  const uint32_t h = mix(static_cast<uint32_t>(number));

  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.5f, 0.5f, 0.06f); }, back);
  // Long hair falls behind the head.
  if (style == 4 && !bald)
    pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.225f, 0.24f, 0.16f); }, shade(hair, 0.85f));

  // Shoulders and clothes.
  if (coach) {
    pt.fill([](P p) { return box(p, {0.5f, 1.04f}, 0.43f, 0.3f, 0.26f); }, kJacket);
    pt.fill([](P p) { return poly(p, {{0.4f, 0.76f}, {0.6f, 0.76f}, {0.5f, 1.0f}}); }, kEyeWhite);
    // On a coach the shirt colour becomes the tie, over the white triangle of the shirt front.
    pt.fill(
        [](P p) {
          return poly(p, {{0.48f, 0.79f}, {0.52f, 0.79f}, {0.54f, 1.0f}, {0.46f, 1.0f}});
        },
        shirt);
  } else {
    pt.fill([](P p) { return box(p, {0.5f, 1.04f}, 0.41f, 0.3f, 0.26f); }, shirt);
    // The vest's neckline and arm holes.
    pt.fill(
        [](P p) {
          return both(circle(p, {0.5f, 0.76f}, 0.1f), 0.74f - p.y);
        },
        shade(skin, 0.9f));
    pt.fill([](P p) { return ring(p, {0.5f, 0.76f}, 0.1f, 0.02f); }, shade(shirt, 0.7f));
  }
  // Neck and ears.
  pt.fill([](P p) { return box(p, {0.5f, 0.72f}, 0.075f, 0.08f, 0.03f); }, shade(skin, 0.88f));
  for (float x : {0.315f, 0.685f})
    pt.fill([x](P p) { return circle(p, {x, 0.48f}, 0.042f); }, shade(skin, 0.93f));
  // Painted after the neck and ears, so their inner parts disappear behind it.
  pt.fill(head, skin);

  // Hair on top.
  if (!bald) {
    switch (style) {
      case 0:  // short crop
        pt.fill(
            [](P p) {
              // The box is a little larger than the head, and the second condition keeps only what
              // lies above the hairline at y 0.33.
              return both(box(p, {0.5f, 0.44f}, 0.198f, 0.25f, 0.185f), p.y - 0.33f);
            },
            hair);
        break;
      case 1:  // buzz cut: a thin shadow of hair
        pt.fill(
            [](P p) {
              return both(box(p, {0.5f, 0.45f}, 0.19f, 0.238f, 0.178f), p.y - 0.31f);
            },
            hair, 0.75f);
        break;
      case 2:  // curls
        for (int k = 0; k < 7; ++k) {
          const float x = 0.33f + 0.057f * k;
          // Every other curl sits 0.02 lower, which makes the top edge uneven. The cap below fills
          // the gaps between them.
          const float y = 0.25f + 0.02f * ((k % 2) ? 1.0f : 0.0f);
          pt.fill([x, y](P p) { return circle(p, {x, y}, 0.06f); }, hair);
        }
        pt.fill(
            [](P p) {
              return both(box(p, {0.5f, 0.42f}, 0.2f, 0.25f, 0.18f), p.y - 0.3f);
            },
            hair);
        break;
      case 3:  // side part with a fringe
        pt.fill(
            [](P p) {
              return both(box(p, {0.5f, 0.44f}, 0.198f, 0.25f, 0.185f), p.y - 0.31f);
            },
            hair);
        pt.fill(
            [](P p) {
              return poly(p, {{0.32f, 0.3f}, {0.58f, 0.27f}, {0.44f, 0.37f}, {0.33f, 0.4f}});
            },
            hair);
        break;
      case 4:  // long
        pt.fill(
            [](P p) {
              return both(box(p, {0.5f, 0.44f}, 0.2f, 0.25f, 0.185f), p.y - 0.32f);
            },
            hair);
        break;
      default:  // receding
        pt.fill(
            [](P p) {
              // The circle removes the top middle down to y 0.36, the hairline itself, so hair
              // remains only at the temples.
              return cut(both(box(p, {0.5f, 0.45f}, 0.196f, 0.245f, 0.18f), p.y - 0.36f),
                         circle(p, {0.5f, 0.22f}, 0.14f));
            },
            hair);
        break;
    }
  } else {
    // A bald coach keeps a patch of hair at each side of the head.
    for (float x : {0.32f, 0.68f})
      pt.fill([x](P p) { return box(p, {x, 0.42f}, 0.025f, 0.06f, 0.02f); }, hair, 0.85f);
  }

  // Brows, eyes, nose, mouth.
  // Brows level or raised at the inner end: friendly, never a scowl.
  const float brow_tilt = ((h >> 25) % 3) * 0.004f;
  for (float s : {-1.0f, 1.0f}) {
    const float x = 0.5f + s * 0.08f;
    pt.fill(
        [x, s, brow_tilt](P p) {
          // s mirrors the tilt so that the inner end is the raised one on both sides. At a tilt of
          // 0.008 the inner ends are at y 0.397 and the outer ends at 0.413.
          return stroke(p, {x - 0.035f, 0.405f - brow_tilt * s},
                        {x + 0.035f, 0.405f + brow_tilt * s}, 0.011f);
        },
        shade(hair, 0.8f));
    pt.fill([x](P p) { return circle(p, {x, 0.455f}, 0.026f); }, kEyeWhite);
    pt.fill([x](P p) { return circle(p, {x + 0.004f, 0.458f}, 0.014f); }, kEyeDark);
  }
  pt.fill(
      [](P p) {
        return stroke(p, {0.5f, 0.47f}, {0.488f, 0.545f}, 0.011f);
      },
      shade(skin, 0.78f));
  if (beard) {
    // Cheeks and chin, the mouth left clear.
    pt.fill(
        [](P p) {
          // Starts at y 0.555, just under the nose, and the small box cut out leaves space for the
          // smile, which is painted afterwards.
          return cut(both(box(p, {0.5f, 0.45f}, 0.19f, 0.238f, 0.178f), 0.555f - p.y),
                     box(p, {0.5f, 0.58f}, 0.06f, 0.026f, 0.026f));
        },
        hair, 0.92f);
  }
  // A smile: the lower arc of a ring.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.545f}, 0.05f, 0.016f), 0.56f - p.y); }, kLip);
  if (glasses) {
    for (float x : {0.42f, 0.58f})
      pt.fill([x](P p) { return ring(p, {x, 0.457f}, 0.045f, 0.012f); }, kInk);
    pt.fill([](P p) { return stroke(p, {0.465f, 0.452f}, {0.535f, 0.452f}, 0.006f); }, kInk);
  }
}

}  // namespace tarvolin::art
