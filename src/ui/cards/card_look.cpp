/*
 * Draws the shared pieces of the cards from the rectangles and values passed in, keeping no state
 * of its own between calls. The larger pieces are built from the smaller: a skill row lays down
 * its plate, then its name, its value disc and its bar, and the bar gets its coloured parts from
 * skill_bar_bands. That function and selected_row need no canvas; they turn raw numbers, which may
 * be out of range, into something the drawing and the lookups can use.
 */
#include "ui/cards/card_look.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "ui/art/frames.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// The upper end of each band; a band starts where the one before it ends. The ends must rise and
// finish at 100, and they pair by index with kBandColours.
constexpr float kBandEnds[6] = {17, 34, 51, 68, 85, 100};
constexpr Color kBandColours[6] = {{214, 56, 48, 255}, {240, 140, 40, 255}, {236, 200, 56, 255},
                                   {62, 176, 84, 255}, {48, 120, 220, 255}, {140, 72, 204, 255}};
constexpr Color kPanelTop{30, 40, 62, 255};
constexpr Color kPanelBottom{16, 22, 36, 255};
constexpr Color kTileFill{40, 52, 78, 255};
constexpr Color kTileEdge{78, 94, 126, 255};
constexpr Color kBarTrack{200, 206, 216, 255};
constexpr Color kDisc{30, 38, 56, 255};
constexpr Color kSignTop{70, 150, 90, 255};
constexpr Color kSignBottom{40, 110, 60, 255};
constexpr Color kSignOff{120, 128, 140, 255};
constexpr Color kNameBar{12, 16, 26, 255};
constexpr Color kFaceGround{214, 222, 234, 255};
constexpr float kNameBarHeight = 76;

}  // namespace

// A value of 40 gives three bands: 0 to 17, 17 to 34 and 34 to 40. A value that is zero, negative
// or not finite gives an empty list, so the bar shows its bare track.
std::vector<BarBand> skill_bar_bands(double value) {
  std::vector<BarBand> out;
  const float v = std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 100.0)) : 0;
  float from = 0;
  for (int k = 0; k < 6 && from < v; ++k) {
    out.push_back({from, std::min(v, kBandEnds[k]), kBandColours[k]});
    // Moves on to the band's full end, not to the value, so the loop stops after the band that
    // holds the value. At exactly 34 it stops after two bands and adds no empty third.
    from = kBandEnds[k];
  }
  return out;
}

// The row has to lie within both the table's height and the record count, so a row that exists in
// the table but lies past the last record is refused too.
int selected_row(double id, const Table& t, double count) {
  const int row = row_of(id);
  return row >= 0 && row < t.height() && row < count_of(count) ? row : -1;
}

void draw_name_bar(Canvas& c, float top, std::string_view name, float width) {
  c.fill_rect(0, top, kViewWidth, kNameBarHeight, kNameBar);
  const TextStyle s{.size = 36, .bold = true, .color = kWhite, .valign = VAlign::Middle};
  c.draw_text(24, top + kNameBarHeight / 2, name, fitted(c, name, s, width, 20));
}

void draw_card_face(Canvas& c, float x, float y, float side, const art::PictureKey& face) {
  // Frame, ground and picture go down in this order because each is painted over the one before.
  art::draw_mat_frame(c, x, y, side);
  c.fill_rect(x, y, side, side, kFaceGround);
  art::draw_picture(c, face, x, y, side);
}

void draw_card_panel(Canvas& c, float top, float bottom) {
  c.vertical_gradient(0, top, kViewWidth, bottom - top, kPanelTop, kPanelBottom);
  // The gold line takes the last 3 units inside the panel, so whatever starts at `bottom` does not
  // cover it.
  c.fill_rect(0, bottom - 3, kViewWidth, 3, kGoldLine);
}

void draw_figure_tile(Canvas& c, float x, float y, float w, float h, std::string_view caption,
                      std::string_view figure) {
  c.fill_round_rect(x, y, w, h, 14, kTileFill);
  c.outline_round_rect(x, y, w, h, 14, kTileEdge, 1.5f);
  const TextStyle cap{.size = 22,
                      .bold = true,
                      .color = kCaptionText,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  const TextStyle fig{.size = 40,
                      .bold = true,
                      .color = kWhite,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  // The caption is centred at 27% of the height and the figure at 66%: about 24 and 58 in a tile
  // 88 high.
  c.draw_text(x + w / 2, y + h * 0.27f, caption, fitted(c, caption, cap, w - 12));
  // A figure may be a salary of many digits: it shrinks as an amount does.
  c.draw_text(x + w / 2, y + h * 0.66f, figure, fitted(c, figure, fig, w - 12, kSmallestAmount));
}

void draw_skill_bar(Canvas& c, float x, float y, float w, float h, double value) {
  c.fill_round_rect(x, y, w, h, h / 2, kBarTrack);
  for (const BarBand& b : skill_bar_bands(value)) {
    // Scale to view: in a bar 256 wide, the band from 17 to 34 starts about 43.5 from the left and
    // ends at about 87.
    const float l = x + w * b.from / 100, r = x + w * b.to / 100;
    c.fill_rect(l, y, r - l, h, b.colour);
  }
  c.outline_round_rect(x, y, w, h, h / 2, kShadow, 1, 0.35f);
}

void draw_value_disc(Canvas& c, float cx, float cy, float r, std::string_view text) {
  c.fill_circle(cx, cy, r, kDisc);
  c.outline_circle(cx, cy, r, kGoldLine, 2);
  // The text follows the radius: a disc of radius 28 gets size 25.2 and a width of 47.6 to fit
  // into.
  const TextStyle s{.size = r * 0.9f,
                    .bold = true,
                    .color = kWhite,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle};
  c.draw_text(cx, cy, text, fitted(c, text, s, r * 1.7f, 12));
}

void draw_skill_row(Canvas& c, float top, float height, float right, std::string_view name,
                    double value, int index, bool pressed, float bar_x, float bar_right) {
  draw_row_plate(c, 12, top + 5, right, top + height - 5, index, pressed);
  const float mid = top + height / 2;
  const TextStyle label{.size = 27, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  // The disc's centre lies 48 left of the bar and the name stops 40 short of that centre. With
  // bar_x at 430 the disc is at 382 with its edge at 354, and the name ends by 342.
  const float disc_x = bar_x - 48;
  c.draw_text(30, mid, name, fitted(c, name, label, disc_x - 30 - 40, 17));
  // A value that is not finite reads 0, to agree with the empty bar beside it.
  draw_value_disc(c, disc_x, mid, 28, number_text(std::isfinite(value) ? value : 0));
  draw_skill_bar(c, bar_x, mid - 11, bar_right - bar_x, 22, value);
}

void draw_sign_button(Canvas& c, float x, float y, float w, float h, std::string_view sign,
                      bool live) {
  c.fill_round_rect(x + 2, y + 3, w, h, 12, kShadow, 0.35f);
  c.fill_round_rect(x, y, w, h, 12, live ? kSignBottom : kSignOff);
  // The gradient ends in the colour of the fill beneath it, so its lower edge does not show.
  if (live) c.vertical_gradient(x + 4, y + 3, w - 8, h * 0.5f, kSignTop, kSignBottom);
  // The sign as two strokes of one weight, so "-" and "+" match.
  const float arm = std::min(w, h) * 0.28f, t = std::max(4.0f, std::min(w, h) * 0.12f);
  const float cx = x + w / 2, cy = y + h / 2;
  c.fill_round_rect(cx - arm, cy - t / 2, 2 * arm, t, t / 2, kWhite);
  // The horizontal stroke is common to both signs; any sign other than "+" is therefore drawn as
  // "-".
  if (sign == "+") c.fill_round_rect(cx - t / 2, cy - arm, t, 2 * arm, t / 2, kWhite);
}

void draw_link_mark(Canvas& c, float cx, float cy, Color colour) {
  c.line(cx - 7, cy - 13, cx + 6, cy, colour, 4);
  c.line(cx + 6, cy, cx - 7, cy + 13, colour, 4);
}

}  // namespace tarvolin
