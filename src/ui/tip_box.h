// The did-you-know box: drawn in the frame it is asked for, nothing kept between frames.
#pragma once

#include "data/tips.h"
#include "platform/canvas.h"

namespace tarvolin {

struct Game;

struct TipBoxRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// The side of a tip picture as drawn: a 100-unit picture enlarged 1.6 times.
inline constexpr float kTipPictureSide = 100 * 1.6f;

// Where the box of a choice stands: on a list screen below the header (taller for a rules
// tip), on the other-courts panel below the panel.
TipBoxRect tip_box_rect(int place, const TipChoice& choice);

// How a box is laid out: the text takes the largest size (from 28, or 24 for a rules tip) at
// which heading, empty line and tip fit its area; a picture stands at the right.
struct TipBoxLayout {
  TipBoxRect box, text, picture;  // picture: all 0 without one
  float text_size = 0;            // the tip's; the heading is a little larger and bold
  float heading_h = 0, gap = 0, body_h = 0;
};
TipBoxLayout tip_box_layout(Canvas& canvas, const Game& g, int place, const TipChoice& choice);

// Draws the tip that `place` and `rule` choose (see tip_choice), in db.language; nothing when
// they choose none or the tips were never filled.
void Suggerimenti_Continua(Canvas& canvas, const Game& g, int place, int rule);

}  // namespace tarvolin
