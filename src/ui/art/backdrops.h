// The backgrounds of the screens outside the hub: a night-blue floor with the lines of a court
// drawn faintly over it, and a warm light where the main menu's ball stands.
#pragma once

#include "platform/canvas.h"
#include "ui/art/painter.h"

namespace tarvolin::art {

// The whole view. `lines` is how strongly the court's lines show (0 for none).
void draw_court_backdrop(Canvas& c, float lines = 1);
// A soft round light centred on (x, y): a picture of the sprite book.
void draw_glow(Canvas& c, float x, float y, float radius, Color colour);
// Its picture, in a colour given as 0xRRGGBB.
void paint_glow(Painter& pt, uint32_t rgb);

}  // namespace tarvolin::art
