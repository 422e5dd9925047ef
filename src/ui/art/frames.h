// Boxes, buttons and frames drawn straight on the canvas: the dialog box, its buttons and close
// box, the frames of the pictures a message shows, and the box of a text field.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace tarvolin::art {

// A rounded box whose top colour fades into its bottom one over the upper `fade` of its height.
void draw_panel(Canvas& c, float x, float y, float w, float h, float r, Color top, Color bottom,
                float fade = 0.55f, float alpha = 1);
// The dialog box (w x h at x, y): a shadow, a dark gradient, a golden edge.
void draw_dialog_box(Canvas& c, float x, float y, float w, float h);
// A button of the dialog form over the area left..right, top..bottom (bounds inclusive).
void draw_dialog_button(Canvas& c, float left, float top, float right, float bottom,
                        float alpha = 1);
// The close box's cross in the area left..right, top..bottom.
void draw_close_box(Canvas& c, float left, float top, float right, float bottom);
// A picture's frame: a light mat around the square (x, y, side) and a black caption bar of
// height `bar` under it, for a caption in small yellow type.
void draw_picture_frame(Canvas& c, float x, float y, float side, float bar);
// A text field's box.
void draw_field_box(Canvas& c, float x, float y, float w, float h);
// A big button of the screens outside the hub (the main menu, the new-coach form's OK): a warm
// orange pill with a light edge, at an opacity.
void draw_menu_button(Canvas& c, float x, float y, float w, float h, float alpha = 1);
// A round picture button (a round icon or the ball) at an opacity, over a dark disc.
void draw_round_button(Canvas& c, int icon, float x, float y, float side, float alpha);
// A golden frame with a white mat around the square (x, y, side): a face, a badge.
void draw_mat_frame(Canvas& c, float x, float y, float side);

}  // namespace tarvolin::art
