// Icons and the marks on buttons: the close box's cross, the keyboard's shift in its three looks
// and its backspace, the ball of the other-courts panel, the main menu's round buttons and its
// big ball, the face picker's arrows; and the hub's (hub_icons.h).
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
  kIconInfo = 6,           // the game's information page
  kIconCredits = 7,        // a scroll with a star
  kIconSocialPage = 8,     // a globe: the game's social page
  kIconSocialAccount = 9,  // a speech bubble: the maker's account
  kIconExit = 10,          // the power sign
  kIconMenuBall = 11,      // the main menu's ball, lit from above
  kIconArrowLeft = 12,
  kIconArrowRight = 13,
  kIconStar = 14,  // a golden star: a championship's rank
  // The hub's header, news rows, schedule markers, player rows and sponsor plates.
  kIconLogo = 20,      // the menu closed
  kIconLogoOpen = 21,  // the menu open
  kIconDiamond = 22,
  kIconCoin = 23,
  kIconExperience = 24,
  kIconNewItem = 25,
  kIconReadItem = 26,
  kIconContinue = 27,
  kIconHome = 28,
  kIconAway = 29,
  kIconInjury = 30,
  kIconSponsor = 31,
  kIconPlus = 32,  // the "+" of a purchase with diamonds: a green disc with a white cross
  // The fourteen entries of the hub's menu: entry k is icon kIconMenuEntry + k.
  kIconMenuEntry = 40,
  // The cards: special ability k (1 to 7) is icon kIconAbility + k; the favourite star of a
  // player who is none. (The training planner's clock is the match screens' time-out clock.)
  kIconAbility = 60,
  kIconStarEmpty = 71,
  // The market's offer screens.
  kIconExecutive = 70,
};
inline constexpr int kAbilities = 7;
inline constexpr int kMenuEntryIcons = 14;
inline constexpr int kLastIcon = kIconStar;  // the last of the plain icons

void paint_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
