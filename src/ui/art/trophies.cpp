/*
 * Paints one trophy body for all cups and varies only its metal and the mark added at the end. The
 * body is built from overlapping or touching parts, and the mark must come after the bowl it lies
 * on. A code without a mark, such as the 0 of the tips, stays plain gold.
 */
#include "ui/art/trophies.h"

#include "ui/art/motifs.h"
#include "ui/art/palette.h"

namespace tarvolin::art {

void paint_trophy(Painter& pt, int cup) {
  const Color metal = cup == 1002 ? kSilver : cup == 1003 ? kBronze : kGold;
  for (float x : {0.29f, 0.71f})
    pt.fill(
        [x](P p) {
          // Keeps the outer half of each ring: left of its centre for the left handle, right of it
          // for the right one.
          return both(ring(p, {x, 0.37f}, 0.075f, 0.03f), x < 0.5f ? p.x - x : x - p.x);
        },
        metal);
  pt.fill(
      [](P p) {
        // The bowl is the lower half of a circle, joined to a rim of the same width that ends
        // where the half begins, at y = 0.3.
        return either(both(circle(p, {0.5f, 0.3f}, 0.21f), 0.3f - p.y),
                      box(p, {0.5f, 0.275f}, 0.21f, 0.025f));
      },
      metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.58f}, 0.035f, 0.08f); }, metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.68f}, 0.12f, 0.035f, 0.01f); }, metal);
  pt.fill([](P p) { return box(p, {0.5f, 0.75f}, 0.17f, 0.035f, 0.01f); }, kLeather);
  pt.fill([](P p) { return stroke(p, {0.36f, 0.3f}, {0.39f, 0.42f}, 0.012f); }, kSnow, 0.45f);
  if (cup == 1000) {
    // The summer cup, played by clubs of every league: a globe on the bowl.
    pt.fill([](P p) { return ring(p, {0.5f, 0.38f}, 0.065f, 0.018f); }, kInk, 0.75f);
    pt.fill(
        [](P p) {
          return both(ring(p, {0.5f, 0.38f}, 0.034f, 0.014f), circle(p, {0.5f, 0.38f}, 0.065f));
        },
        kInk, 0.6f);
    pt.fill([](P p) { return stroke(p, {0.435f, 0.38f}, {0.565f, 0.38f}, 0.007f); }, kInk, 0.6f);
  } else if (cup == 1001) {
    star_at(pt, {0.5f, 0.37f}, 0.075f, kSnow);
  } else if (cup == 1002) {
    pt.fill(
        [](P p) {
          return poly(
              p, {{0.41f, 0.44f}, {0.49f, 0.32f}, {0.53f, 0.37f}, {0.56f, 0.34f}, {0.61f, 0.44f}});
        },
        kInk, 0.7f);
  } else if (cup == 1003) {
    pt.fill(
        [](P p) {
          return either(circle(p, {0.5f, 0.4f}, 0.045f),
                        poly(p, {{0.455f, 0.39f}, {0.5f, 0.29f}, {0.545f, 0.39f}}));
        },
        kRed);
    pt.fill([](P p) { return circle(p, {0.5f, 0.41f}, 0.02f); }, kGold);
  }
}

}  // namespace tarvolin::art
