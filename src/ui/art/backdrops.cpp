#include "ui/art/backdrops.h"

#include "platform/view.h"

namespace tarvolin::art {

namespace {

constexpr Color kFloorTop{22, 34, 62, 255};
constexpr Color kFloorBottom{6, 9, 20, 255};
constexpr Color kCourtLine{150, 180, 230, 255};

}  // namespace

void draw_court_backdrop(Canvas& c, float lines) {
  const float w = kViewWidth, h = kViewHeight;
  c.vertical_gradient(0, 0, w, h, kFloorTop, kFloorBottom);
  if (lines <= 0) return;
  const float a = 0.09f * lines, t = 4;
  // Half-court line and centre circle.
  c.line(0, h / 2, w, h / 2, kCourtLine, t, a);
  c.outline_circle(w / 2, h / 2, 150, kCourtLine, t, a);
  c.outline_circle(w / 2, h / 2, 50, kCourtLine, t, a);
  // A key and a three-point arc at either end.
  for (int end = 0; end < 2; ++end) {
    const float base = end == 0 ? 0 : h, dir = end == 0 ? 1 : -1;
    const float key_depth = 300;
    const float top = end == 0 ? 0 : h - key_depth;
    c.outline_rect(w / 2 - 140, top, 280, key_depth, kCourtLine, t, a);
    c.outline_circle(w / 2, base + dir * key_depth, 110, kCourtLine, t, a);
    c.outline_circle(w / 2, base + dir * 60, 330, kCourtLine, t, a);
  }
  c.outline_rect(12, 12, w - 24, h - 24, kCourtLine, t, a);
}

void draw_glow(Canvas& c, float x, float y, float radius, Color colour) {
  // Many faint discs one inside the other: brighter towards the middle, no ring showing.
  constexpr int kRings = 40;
  for (int k = kRings; k >= 1; --k) {
    const float r = radius * static_cast<float>(k) / kRings;
    c.fill_circle(x, y, r, colour, 0.011f);
  }
}

}  // namespace tarvolin::art
