#include "ui/tip_box.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "ui/art/sprite_book.h"

namespace tarvolin {

namespace {

constexpr Color kBoxShadow{0, 0, 0, 255};
constexpr Color kBoxFill{22, 32, 54, 255};
constexpr Color kBoxEdge{214, 168, 64, 255};
constexpr Color kHeading{246, 198, 80, 255};
constexpr Color kBody{236, 240, 248, 255};

// ---------------------------------------------------------------- the box

constexpr float kPad = 26;         // text inset from the box edge
constexpr float kPictureGap = 20;  // space around the picture
constexpr float kMinTextSize = 16;

TextStyle heading_style(float size, float width) {
  return {size * 1.12f, true, kHeading, 1, HAlign::Center, VAlign::Top, width};
}
TextStyle body_style(float size, float width) {
  return {size, false, kBody, 1, HAlign::Center, VAlign::Top, width};
}

}  // namespace

TipBoxRect tip_box_rect(int place, const TipChoice& choice) {
  // On the other-courts panel: under the panel (down to 840) and above the news screen's bar
  // (from 1163), so the header's counters, the date and the newest news stay in sight.
  if (place != kTipPlaceList) return {20, 850, 680, 304};
  // Below a list screen's header and tabs, and below a single news row.
  if (choice.rule) return {20, 290, 680, 600};
  return {20, 310, 680, 350};
}

TipBoxLayout tip_box_layout(Canvas& canvas, const Game& g, int place, const TipChoice& choice) {
  TipBoxLayout l;
  l.box = tip_box_rect(place, choice);
  const TipBoxRect& b = l.box;
  l.text = {b.x + kPad, b.y + kPad, b.w - 2 * kPad, b.h - 2 * kPad};
  if (choice.picture) {
    l.picture = {b.x + b.w - kPictureGap - kTipPictureSide, b.y + (b.h - kTipPictureSide) / 2,
                 kTipPictureSide, kTipPictureSide};
    l.text.w = l.picture.x - kPictureGap - l.text.x;
  }
  const std::string_view heading = tip_heading(g.db.language);
  const std::string& body = tip_text(g.db, choice.index);
  // The largest size from the box's own down at which heading, empty line and tip fit.
  for (float size = choice.rule ? 24.0f : 28.0f;; size -= 1) {
    l.text_size = size;
    l.heading_h = canvas.measure_text(heading, heading_style(size, l.text.w)).height;
    l.gap = canvas.line_height(size);
    l.body_h = canvas.measure_text(body, body_style(size, l.text.w)).height;
    if (l.heading_h + l.gap + l.body_h <= l.text.h || size - 1 < kMinTextSize) break;
  }
  return l;
}

void Suggerimenti_Continua(Canvas& canvas, const Game& g, int place, int rule) {
  const TipChoice choice = tip_choice(g.db, place, rule);
  if (!choice.drawn()) return;
  const std::string& body = tip_text(g.db, choice.index);
  if (body.empty()) return;

  const TipBoxLayout l = tip_box_layout(canvas, g, place, choice);
  const TipBoxRect& b = l.box;
  canvas.fill_round_rect(b.x + 4, b.y + 7, b.w, b.h, 20, kBoxShadow, 0.45f);
  canvas.fill_round_rect(b.x, b.y, b.w, b.h, 20, kBoxFill, 0.97f);
  canvas.outline_round_rect(b.x, b.y, b.w, b.h, 20, kBoxEdge, 3);
  canvas.outline_round_rect(b.x + 7, b.y + 7, b.w - 14, b.h - 14, 15, kBoxEdge, 1, 0.35f);
  if (choice.picture)
    art::draw_picture(canvas, {art::Family::Tip, choice.index}, l.picture.x, l.picture.y,
                      l.picture.w);

  const float total = l.heading_h + l.gap + l.body_h;
  const float cx = l.text.x + l.text.w / 2;
  const float top = l.text.y + std::max(0.0f, (l.text.h - total) / 2);
  canvas.draw_text(cx, top, tip_heading(g.db.language), heading_style(l.text_size, l.text.w));
  canvas.draw_text(cx, top + l.heading_h + l.gap, body, body_style(l.text_size, l.text.w));
}

}  // namespace tarvolin
