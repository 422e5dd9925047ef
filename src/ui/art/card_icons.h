// The cards' icons: the seven special abilities, the training planner's clock and the
// favourite star left empty.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void paint_card_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
