// What the hub's list screens share in their look: the backdrop under the header, the grey
// title bar, the two row plates that alternate, and the player row of the search and the
// favourites.
#pragma once

#include <string_view>

#include "core/game.h"
#include "platform/canvas.h"

namespace tarvolin {

// The backdrop of a hub screen between top and bottom.
void draw_backdrop(Canvas& c, float top, float bottom);
// A text centred on a grey bar across the view.
void draw_title_bar(Canvas& c, float top, float height, std::string_view text);
// A list row's plate; rows alternate between two schemes, which carry no meaning.
void draw_row_plate(Canvas& c, float left, float top, float right, float bottom, int index,
                    bool pressed = false);

// A figure under its label, both centred on x: the tables' columns (points, overall...).
void draw_figure(Canvas& c, float x, float label_y, float figure_y, std::string_view label,
                 std::string_view figure, float figure_size);

// A player as the search and the favourites list him, in the row from top to top + height
// and from the left edge to `right`: his club's emblem (the free agents', or an injury cross),
// his shirt number in a dark disc, "Surname N." and his role, and his overall, condition and
// age under their labels; `pressed` while the finger is down on it.
void draw_player_row(Canvas& c, const Game& g, int player, float top, float height, float right,
                     int index, bool pressed = false);

}  // namespace tarvolin
