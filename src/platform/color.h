// Colours as the game stores them: one number in blue-green-red order
// (red = n & 255, green = (n >> 8) & 255, blue = (n >> 16) & 255), so 65535 is yellow.
#pragma once

#include <cstdint>

namespace tarvolin {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

// Decodes a game colour number. Anything that is not a finite number reads as black.
Color color_from_number(double n);

// The game number of a colour: r + 256 g + 65536 b, each part held in 0..255.
int color_number(int r, int g, int b);

inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr int kNumberWhite = 16777215;
inline constexpr int kNumberYellow = 65535;

}  // namespace tarvolin
