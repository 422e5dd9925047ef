// Small shared helpers of the screens: the view size, the display density, easing curves and
// the strict rectangle hit test.
#pragma once

#include "platform/input.h"
#include "platform/runtime.h"

namespace tarvolin {

struct ViewSize {
  double display_w = 0;
  double display_h = 0;
};

// The size of the view the screens draw in, for a screen to copy into its display_w / display_h.
ViewSize adjust_view_new(const Runtime& rt);

// Density factor: sqrt(horizontal dpi x vertical dpi) / 120; 1 on a 120 dpi display.
double dpi(const Runtime& rt);
double dpi(DisplayDpi d);

// Curve `code` (0..14) at phase t; any other code gives 0. Note the argument order, unlike
// get_ease.
double ease_in(int code, double t);
// Code >= 0: ease_in(code, t). Code k < 0: the mirrored curve 1 - ease_in(-k, 1 - t).
double get_ease(double t, int code);

// True only when left < x < right and top < y < bottom: a point on an edge is outside. Says
// nothing of the button state; callers pair it with a press, hold or release.
constexpr bool in_rectangle_at(double x, double y, double left, double top, double right,
                               double bottom) {
  return left < x && x < right && top < y && y < bottom;
}
// The same test on the pointer (the first touch).
bool in_rectangle(const Input& in, double left, double top, double right, double bottom);
bool in_rectangle(const Runtime& rt, double left, double top, double right, double bottom);
bool in_rectangle_new(const Input& in, double left, double top, double right, double bottom);
bool in_rectangle_new(const Runtime& rt, double left, double top, double right, double bottom);
// The same test on touch point `touch` (0 is the pointer).
bool in_rectangle_device(const Input& in, double left, double top, double right, double bottom,
                         int touch);
bool in_rectangle_device(const Runtime& rt, double left, double top, double right, double bottom,
                         int touch);

}  // namespace tarvolin
