// The logical view every screen draws in and every tap is measured in: portrait, origin top
// left, y down, 720 units wide as the screens' own positions are laid out. The window shows it
// scaled to fit.
#pragma once

namespace tarvolin {

inline constexpr int kViewWidth = 720;
inline constexpr int kViewHeight = 1280;

// Dots per inch of the display; 120 is the density the layouts were made for.
struct DisplayDpi {
  double horizontal = 120;
  double vertical = 120;
};

}  // namespace tarvolin
