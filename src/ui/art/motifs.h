// Small motifs several picture families paint with: a medal to stand a symbol on, a diamond, a
// coin, a star, an arrow, a ball, the information sign.
// Positions and sizes are in the picture's unit square.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void medal(Painter& pt);
void diamond_at(Painter& pt, P c, float s);
// The same diamond in other colours: its body, the light on its top, its facets' lines.
void diamond_at(Painter& pt, P c, float s, Color body, Color light, Color line);
void coin_at(Painter& pt, P c, float r);
void star_at(Painter& pt, P c, float outer, Color col);
void arrow(Painter& pt, P from, P to, float w, Color col);
void ball_at(Painter& pt, P c, float r);
void info_sign(Painter& pt);

}  // namespace tarvolin::art
