/*
 * Paints a portrait of a man in a suit in front of an office window, from back to front: wall and
 * window, clothes, neck and ears, head, hair, then the face. Each layer relies on the next to hide
 * its rough edges, so moving a fill changes what is seen. The coordinates run from 0 to 1 across
 * the tile, with y growing downwards.
 */
#include "ui/art/market_pictures.h"

#include "ui/art/palette.h"

namespace tarvolin::art {

namespace {

constexpr Color kWall{212, 220, 232, 255};
constexpr Color kPane{168, 206, 240, 255};
constexpr Color kFrame{250, 252, 255, 255};
constexpr Color kSuit{36, 42, 60, 255};
constexpr Color kLapel{26, 30, 44, 255};
constexpr Color kShirt{246, 248, 252, 255};
constexpr Color kTie{186, 40, 44, 255};
constexpr Color kTieDark{130, 24, 30, 255};
constexpr Color kSkin{234, 196, 164, 255};
constexpr Color kSkinShade{210, 170, 138, 255};
constexpr Color kGrey{176, 178, 186, 255};
constexpr Color kEye{40, 34, 34, 255};
constexpr Color kLip{150, 70, 64, 255};

// The corner radius of 0.165 is almost the half width of 0.175, which rounds the box into an oval.
// It spans x 0.325 to 0.675 and y 0.21 to 0.65, and the ears and hair are placed by these edges.
float head(P p) { return box(p, {0.5f, 0.43f}, 0.175f, 0.22f, 0.165f); }

}  // namespace

void paint_executive(Painter& pt) {
  // An office wall with a window behind him.
  pt.fill([](P p) { return box(p, {0.5f, 0.5f}, 0.5f, 0.5f, 0.06f); }, kWall);
  pt.fill([](P p) { return box(p, {0.8f, 0.3f}, 0.15f, 0.19f, 0.01f); }, kFrame);
  // The pane is 0.025 smaller on each side than the white box under it, which leaves the window's
  // frame; the two thin bars after it divide the pane in four.
  pt.fill([](P p) { return box(p, {0.8f, 0.3f}, 0.125f, 0.165f); }, kPane);
  pt.fill([](P p) { return box(p, {0.8f, 0.3f}, 0.008f, 0.165f); }, kFrame);
  pt.fill([](P p) { return box(p, {0.8f, 0.3f}, 0.125f, 0.008f); }, kFrame);

  // The suit, its lapels, the shirt and a red tie.
  pt.fill([](P p) { return box(p, {0.5f, 1.05f}, 0.45f, 0.32f, 0.27f); }, kSuit);
  pt.fill([](P p) { return poly(p, {{0.4f, 0.74f}, {0.6f, 0.74f}, {0.5f, 1.0f}}); }, kShirt);
  pt.fill(
      [](P p) {
        // The lapel's inner edge runs from (0.4, 0.74) to (0.5, 1.0), the same line as the shirt's
        // side, so no suit shows between them. The other lapel mirrors it about x 0.5.
        return poly(p, {{0.4f, 0.74f}, {0.34f, 0.8f}, {0.46f, 1.0f}, {0.5f, 1.0f}});
      },
      kLapel);
  pt.fill(
      [](P p) {
        return poly(p, {{0.6f, 0.74f}, {0.66f, 0.8f}, {0.54f, 1.0f}, {0.5f, 1.0f}});
      },
      kLapel);
  pt.fill(
      [](P p) {
        return poly(p, {{0.47f, 0.76f}, {0.53f, 0.76f}, {0.515f, 0.8f}, {0.485f, 0.8f}});
      },
      kTieDark);
  pt.fill(
      [](P p) {
        // The blade begins at y 0.8 with the width the knot ends with, 0.485 to 0.515.
        return poly(
            p, {{0.485f, 0.8f}, {0.515f, 0.8f}, {0.54f, 0.94f}, {0.5f, 0.99f}, {0.46f, 0.94f}});
      },
      kTie);
  pt.fill([](P p) { return poly(p, {{0.25f, 0.86f}, {0.33f, 0.86f}, {0.29f, 0.9f}}); }, kShirt);

  // Neck, ears and head.
  pt.fill([](P p) { return box(p, {0.5f, 0.69f}, 0.07f, 0.07f, 0.03f); }, kSkinShade);
  // The ears are centred on the head's side edges, so the head painted next covers their inner
  // halves.
  for (float x : {0.325f, 0.675f})
    pt.fill([x](P p) { return circle(p, {x, 0.46f}, 0.04f); }, kSkinShade);
  pt.fill(head, kSkin);

  // Grey hair, receding, kept short at the sides.
  pt.fill(
      [](P p) {
        // The hair is a slightly larger copy of the head, kept above y 0.33. The circle then
        // clears the forehead: at x 0.5 it covers y 0.11 to 0.35, more than the hair's whole depth
        // there, so hair stays only towards the sides.
        return cut(both(box(p, {0.5f, 0.42f}, 0.186f, 0.235f, 0.175f), p.y - 0.33f),
                   circle(p, {0.5f, 0.23f}, 0.12f));
      },
      kGrey);
  for (float x : {0.33f, 0.67f})
    pt.fill([x](P p) { return box(p, {x, 0.4f}, 0.022f, 0.06f, 0.02f); }, kGrey);

  // Brows, eyes behind golden glasses, nose and a small smile.
  for (float s : {-1.0f, 1.0f}) {
    // The two passes give x 0.425 and 0.575, the centres of the eyes.
    const float x = 0.5f + s * 0.075f;
    pt.fill([x](P p) { return stroke(p, {x - 0.032f, 0.39f}, {x + 0.032f, 0.39f}, 0.01f); }, kGrey);
    // The offset of 0.003 is not multiplied by s, so both eyes look the same way.
    pt.fill([x](P p) { return circle(p, {x + 0.003f, 0.44f}, 0.014f); }, kEye);
    pt.fill([x](P p) { return ring(p, {x, 0.44f}, 0.043f, 0.011f); }, kGoldDark);
  }
  // The bridge reaches 0.465 and 0.535, just into the rims of the two lenses.
  pt.fill([](P p) { return stroke(p, {0.465f, 0.436f}, {0.535f, 0.436f}, 0.006f); }, kGoldDark);
  pt.fill([](P p) { return stroke(p, {0.5f, 0.46f}, {0.49f, 0.52f}, 0.01f); }, kSkinShade);
  // Only the part of the ring below y 0.54 is kept, an arc whose ends turn up.
  pt.fill([](P p) { return both(ring(p, {0.5f, 0.525f}, 0.045f, 0.014f), 0.54f - p.y); }, kLip);
}

}  // namespace tarvolin::art
