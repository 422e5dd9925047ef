// The hub's icons: the logo in its two states, the header's diamond, coin and experience star,
// the news rows' new and read marks, the CONTINUE mark, the schedule's home and away markers,
// the injury cross, the sponsor plate's rosette and the fourteen entries of the menu.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void paint_hub_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
