#include "platform/color.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace tarvolin {

Color color_from_number(double n) {
  // A colour that is no number, or one far beyond any colour, reads black.
  if (!std::isfinite(n) || std::fabs(n) >= 9.0e18) return kBlack;
  int64_t v = to_int64(n);
  return Color{static_cast<uint8_t>(v & 255), static_cast<uint8_t>((v >> 8) & 255),
               static_cast<uint8_t>((v >> 16) & 255), 255};
}

int color_number(int r, int g, int b) {
  auto part = [](int x) { return std::clamp(x, 0, 255); };
  return part(r) + (part(g) << 8) + (part(b) << 16);
}

}  // namespace tarvolin
