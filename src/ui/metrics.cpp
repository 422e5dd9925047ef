/*
 * Gives the screens the size and density of the display, the value of an animation curve at a
 * phase, and whether a pointer or touch lies in a rectangle. Nothing is stored between calls: each
 * reads the Runtime or Input it is given, or works on its arguments alone. The hit tests all end
 * in in_rectangle_at, so they agree about edges.
 */
#include "ui/metrics.h"

#include <cmath>
#include <numbers>

namespace tarvolin {

ViewSize adjust_view_new(const Runtime& rt) {
  return ViewSize{static_cast<double>(rt.view_width()), static_cast<double>(rt.view_height())};
}

// The geometric mean of both densities: 160 by 90 gives sqrt(14400) / 120 = 1.
double dpi(DisplayDpi d) { return std::sqrt(d.horizontal * d.vertical) / 120.0; }

double dpi(const Runtime& rt) { return dpi(rt.display_dpi()); }

// The phase is used as given, with no clamp to 0..1. Curves 0 to 12 reach 1 at t = 1.
double ease_in(int code, double t) {
  constexpr double pi = std::numbers::pi;
  switch (code) {
    case 0:
      return t;
    case 1:
      return t * t;
    case 2:
      return t * t * t;
    case 3:
      return t * t * t * t;
    case 4:
      return t * t * t * t * t;
    case 5:
      return std::sin(pi * t / 2);
    case 6:
      // Starts at 2^-10, about 0.001, not at 0.
      return std::pow(2.0, 10 * (t - 1));
    case 7:
      return (((59.9425 * t - 177.43) * t + 191.88) * t - 91.19) * t * t + 17.7975 * t;
    case 8:
      return (((56 * t - 175) * t + 200) * t - 100) * t * t + 20 * t;
    // Negative between t = 0 and about 0.63, so a value driven by it first moves backwards.
    case 9:
      return t * t * (2.70158 * t - 1.70158);
    case 10: {
      double s = std::sin(pi * t / 2);
      return s * s;
    }
    case 11:
      return (1 - std::cos(pi * (1 - std::cos(pi * t)) / 2)) / 2;
    case 12:
      return (((8 * t - 20) * t + 12) * t + 2) * t * t - t;
    case 13:
      // This curve and the next go out and back: 0 at t = 0, 1 at t = 0.5, 0 again at t = 1.
      return (1 - std::cos(2 * pi * t)) / 2;
    case 14:
      return (1 - std::cos(pi * (1 - std::cos(2 * pi * t)) / 2)) / 2;
    default:
      return 0;
  }
}

double get_ease(double t, int code) {
  if (code >= 0) return ease_in(code, t);
  // An unknown curve is 0, so its mirror is 1; answered here because -code could overflow.
  if (code < -14) return 1;
  // Code -2 at t = 0.5 gives 1 - 0.125 = 0.875, where code 2 gives 0.125.
  return 1 - ease_in(-code, 1 - t);
}

bool in_rectangle(const Input& in, double left, double top, double right, double bottom) {
  return in_rectangle_at(in.x(), in.y(), left, top, right, bottom);
}
bool in_rectangle(const Runtime& rt, double left, double top, double right, double bottom) {
  return in_rectangle(rt.input(), left, top, right, bottom);
}
bool in_rectangle_new(const Input& in, double left, double top, double right, double bottom) {
  return in_rectangle(in, left, top, right, bottom);
}
bool in_rectangle_new(const Runtime& rt, double left, double top, double right, double bottom) {
  return in_rectangle(rt.input(), left, top, right, bottom);
}
bool in_rectangle_device(const Input& in, double left, double top, double right, double bottom,
                         int touch) {
  return in_rectangle_at(in.touch_x(touch), in.touch_y(touch), left, top, right, bottom);
}
bool in_rectangle_device(const Runtime& rt, double left, double top, double right, double bottom,
                         int touch) {
  return in_rectangle_device(rt.input(), left, top, right, bottom, touch);
}

}  // namespace tarvolin
