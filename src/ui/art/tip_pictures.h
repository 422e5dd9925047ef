// The tip pictures: one per tip, a topic's symbol on a medal; the winter cups' rule tips show
// their cup's trophy.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void paint_tip_picture(Painter& pt, int k);

}  // namespace tarvolin::art
