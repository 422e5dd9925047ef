// The language flags: 0 English, 1 Italian, 2 Spanish, each a 3:2 flag with a soft shine,
// standing in the middle of its square.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

inline constexpr int kFlags = 3;

void paint_flag(Painter& pt, int language);

}  // namespace tarvolin::art
