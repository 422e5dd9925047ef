#include "ui/art/frames.h"

#include <algorithm>
#include <cstdint>

#include "platform/bits.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"

namespace tarvolin::art {

void draw_panel(Canvas& c, float x, float y, float w, float h, float r, Color top, Color bottom,
                float fade, float alpha) {
  // A rounded cap in the top colour, then a gradient from it across the whole width below the
  // corners, so no seam shows.
  r = std::min({r, w / 2, h / 2});
  const float g = std::clamp(h * fade, r, h - r) - r;
  c.fill_round_rect(x, y, w, h, r, bottom, alpha);
  c.fill_round_rect(x, y, w, 2 * r, r, top, alpha);
  if (g > 0) c.vertical_gradient(x, y + r, w, g, top, bottom, alpha);
}

void draw_dialog_box(Canvas& c, float x, float y, float w, float h) {
  constexpr float r = 34;
  c.fill_round_rect(x + 6, y + 10, w, h, r, kShadow, 0.45f);
  draw_panel(c, x, y, w, h, r, kDialogTop, kDialogBottom, 0.6f);
  c.outline_round_rect(x, y, w, h, 34, kDialogEdge, 4);
  c.outline_round_rect(x + 10, y + 10, w - 20, h - 20, 26, kDialogEdge, 1.5f, 0.35f);
}

void draw_dialog_button(Canvas& c, float left, float top, float right, float bottom, float alpha) {
  // Centred on the label's line, 117 units below the area's top.
  const float x = left + 14, y = top + 38, w = right + 1 - left - 28, h = bottom + 1 - top - 48;
  if (w <= 0 || h <= 0) return;
  c.fill_round_rect(x + 3, y + 5, w, h, 22, kShadow, 0.35f * alpha);
  c.fill_round_rect(x, y, w, h, 22, kButtonBottom, alpha);
  c.vertical_gradient(x + 6, y + 4, w - 12, h * 0.5f, kButtonTop, kButtonBottom, alpha);
  c.outline_round_rect(x, y, w, h, 22, kButtonEdge, 2, alpha);
}

void draw_close_box(Canvas& c, float left, float top, float right, float bottom) {
  const float side = std::min(right - left, bottom - top) * 0.56f;
  const float cx = (left + right + 1) / 2, cy = (top + bottom + 1) / 2;
  draw_picture(c, {Family::Icon, kIconClose}, cx - side / 2, cy - side / 2, side);
}

void draw_picture_frame(Canvas& c, float x, float y, float side, float bar) {
  c.fill_round_rect(x - 6, y - 6, side + 12, side + bar + 12, 10, kDialogEdge);
  c.fill_rect(x - 2, y - 2, side + 4, side + 4, Color{236, 238, 242, 255});
  c.fill_rect(x - 2, y + side, side + 4, bar + 2, kCaptionBar);
}

void draw_field_box(Canvas& c, float x, float y, float w, float h) {
  c.fill_round_rect(x + 2, y + 4, w, h, 16, kShadow, 0.25f);
  c.fill_round_rect(x, y, w, h, 16, kFieldFill);
  c.outline_round_rect(x, y, w, h, 16, kFieldEdge, 2);
}

void draw_menu_button(Canvas& c, float x, float y, float w, float h, float alpha) {
  // Painted once for its size, with its shadow, and drawn faded as a whole.
  const auto paint = [w, h](Canvas& l) {
    const float r = h / 2;
    l.fill_round_rect(4, 8, w, h, r, kShadow, 0.4f);
    l.fill_round_rect(0, 0, w, h, r, Color{178, 72, 18, 255});
    // A lighter pill over the upper half: the light on a glossy button.
    const float gh = h * 0.56f;
    l.fill_round_rect(8, 5, w - 16, gh, gh / 2, Color{255, 160, 70, 255}, 0.85f);
    l.fill_round_rect(20, 8, w - 40, gh * 0.45f, gh * 0.22f, Color{255, 214, 160, 255}, 0.35f);
    l.outline_round_rect(0, 0, w, h, r, Color{255, 214, 150, 255}, 3);
  };
  c.draw_layer(layer_key("menu button", bits_of(w), bits_of(h)), x, y, w + 4, h + 8, paint, alpha);
}

void draw_round_button(Canvas& c, int icon, float x, float y, float side, float alpha) {
  // An opaque disc first: a faded button dims, and nothing behind it shows through.
  c.fill_circle(x + side / 2, y + side / 2, side * 0.47f, Color{10, 14, 26, 255});
  draw_picture(c, {Family::Icon, icon}, x, y, side, alpha);
}

void draw_mat_frame(Canvas& c, float x, float y, float side) {
  c.fill_round_rect(x - 8, y - 8, side + 16, side + 16, 12, kDialogEdge);
  c.fill_round_rect(x - 4, y - 4, side + 8, side + 8, 9, kWhite);
}

}  // namespace tarvolin::art
