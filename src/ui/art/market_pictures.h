// The market's pictures: the club's executive, who sets what the user may offer.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void paint_executive(Painter& pt);

}  // namespace tarvolin::art
