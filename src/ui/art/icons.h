// Icons and the marks on buttons: the close box's cross, the keyboard's shift in its three looks
// and its backspace, the ball of the other-courts panel.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

enum Icon : int {
  kIconClose = 0,
  kIconShiftOff = 1,
  kIconShiftOne = 2,   // one capital
  kIconShiftLock = 3,  // caps lock
  kIconBackspace = 4,
  kIconBall = 5,
};

void paint_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
