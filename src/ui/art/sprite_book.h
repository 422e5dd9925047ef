// The sprite book: every picture of the game by family and number, painted by the shape
// painter at the canvas's real pixel size and kept there as a texture, so a picture is painted
// once and drawn many times. A screen asks for a picture here and never paints one itself.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace tarvolin::art {

enum class Family : uint8_t {
  Tip,
  PlayerFace,
  CoachFace,
  Badge,
  Trophy,
  Icon,
  Flag,
  Promo,
  NationFlag,
  Glow,  // a soft round light, in the colour `a` (0xRRGGBB)
};

struct PictureKey {
  Family family = Family::Icon;
  int number = 0;
  // What else the picture is painted from: a badge's two colours, the exchange arrow's colour
  // (game colour numbers).
  uint32_t a = 0, b = 0;
};

// The picture's pixels, side x side, rows top down, each 0xRRGGBBAA with straight alpha.
std::vector<uint32_t> paint_picture(const PictureKey& key, int side);

// Draws the picture in the square (x, y, side), made at the canvas's pixel size.
void draw_picture(Canvas& c, const PictureKey& key, float x, float y, float side, float alpha = 1);

}  // namespace tarvolin::art
