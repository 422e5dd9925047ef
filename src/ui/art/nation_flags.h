// The flags of the 119 nations of the nations table, by its row: each a 3:2 cloth standing in
// the middle of its square, its stripes, crosses and emblems simplified to what reads at the
// size of a card's header.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

inline constexpr int kNationFlags = 119;

// A number outside 0..118 paints a plain grey cloth.
void paint_nation_flag(Painter& pt, int nation);

}  // namespace tarvolin::art
