// Icons and the marks on buttons: the close box's cross, the keyboard's shift in its three looks
// and its backspace, the ball of the other-courts panel; and the hub's (hub_icons.h).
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
  // The hub's header, news rows, schedule markers, player rows and sponsor plates.
  kIconLogo = 10,      // the menu closed
  kIconLogoOpen = 11,  // the menu open
  kIconDiamond = 12,
  kIconCoin = 13,
  kIconExperience = 14,
  kIconNewItem = 15,
  kIconReadItem = 16,
  kIconContinue = 17,
  kIconHome = 18,
  kIconAway = 19,
  kIconInjury = 20,
  kIconSponsor = 21,
  // The fourteen entries of the hub's menu: entry k is icon kIconMenuEntry + k.
  kIconMenuEntry = 40,
};
inline constexpr int kMenuEntryIcons = 14;

void paint_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
