// The cups' trophies: 1000 the Universal Cup, 1001 Paradiso, 1002 Purgatorio, 1003 Inferno; any
// other code the plain golden trophy of the tips. The cups are told apart by their metal and the
// mark on the bowl.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

void paint_trophy(Painter& pt, int cup);

}  // namespace tarvolin::art
