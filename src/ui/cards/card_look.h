// What the cards, the training planner and the level-up screen share in their look: the dark
// panel of a card's header, a figure under its caption in a tile, the six-band bar of a skill
// with its value in a disc, the tab bar, a square button with a sign on it, and the mark of a
// row that leads somewhere.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "platform/canvas.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"
#include "ui/kit/tap_table.h"

namespace tarvolin {

// The bar of a skill on a scale of 0 to 100, in bands of colour: red up to 17, orange to 34,
// yellow to 51, green to 68, blue to 85, purple to 100. A value of 100 or more fills it all.
struct BarBand {
  float from = 0, to = 0;  // on the scale
  Color colour;
};
std::vector<BarBand> skill_bar_bands(double value);

// The row a selection slot names in a table of `count` records, or -1 when it names none.
int selected_row(double id, const Table& t, double count);

void draw_card_panel(Canvas& c, float top, float bottom);
// The dark bar of a card's name, across the view from `top`, the name fitted to `width`.
void draw_name_bar(Canvas& c, float top, std::string_view name, float width);
// A face on its light ground in a golden frame.
void draw_card_face(Canvas& c, float x, float y, float side, const art::PictureKey& face);
// A caption over a figure, both centred in the tile.
void draw_figure_tile(Canvas& c, float x, float y, float w, float h, std::string_view caption,
                      std::string_view figure);
// The bar in (x, y, w, h), filled to the value.
void draw_skill_bar(Canvas& c, float x, float y, float w, float h, double value);
// A number in a dark disc.
void draw_value_disc(Canvas& c, float cx, float cy, float r, std::string_view text);
// A skill row: its plate (pressed or not), the name, the value's disc and the bar from bar_x to
// bar_right.
void draw_skill_row(Canvas& c, float top, float height, float right, std::string_view name,
                    double value, int index, bool pressed, float bar_x, float bar_right);
// Tabs in equal parts over their areas, the chosen one underlined; a tab that is a button
// (`button_id`, -1 for none) is drawn as one and never underlined.
void draw_tab_bar(Canvas& c, std::span<const TapArea> tabs, int chosen, int button_id,
                  double language);
// A square button with "+" or "-" on it, dimmed when it would change nothing.
void draw_sign_button(Canvas& c, float x, float y, float w, float h, std::string_view sign,
                      bool live = true);
// The chevron at the right of a row that opens something.
void draw_link_mark(Canvas& c, float cx, float cy, Color colour = kRowSubtle);

}  // namespace tarvolin
