#include "ui/art/backdrops.h"

#include <cstdint>

#include "platform/bits.h"
#include "platform/view.h"
#include "ui/art/sprite_book.h"

namespace tarvolin::art {

namespace {

constexpr Color kFloorTop{22, 34, 62, 255};
constexpr Color kFloorBottom{6, 9, 20, 255};
constexpr Color kCourtLine{150, 180, 230, 255};

}  // namespace

namespace {

void paint_court(Canvas& c, float lines) {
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

}  // namespace

void draw_court_backdrop(Canvas& c, float lines) {
  c.draw_layer(layer_key("court", bits_of(lines)), 0, 0, kViewWidth, kViewHeight,
               [lines](Canvas& layer) { paint_court(layer, lines); });
}

void paint_glow(Painter& pt, uint32_t rgb) {
  // Many faint discs one inside the other: brighter towards the middle, no ring showing. The
  // painter keeps its fractions of alpha, so the faint edge keeps its colour.
  const Color colour{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                     static_cast<uint8_t>(rgb), 255};
  constexpr int kRings = 40;
  for (int k = kRings; k >= 1; --k) {
    const float r = 0.5f * static_cast<float>(k) / kRings;
    pt.fill([r](P p) { return circle(p, {0.5f, 0.5f}, r); }, colour, 0.011f);
  }
}

void draw_glow(Canvas& c, float x, float y, float radius, Color colour) {
  const uint32_t rgb = uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
  draw_picture(c, {Family::Glow, 0, rgb}, x - radius, y - radius, 2 * radius);
}

}  // namespace tarvolin::art
