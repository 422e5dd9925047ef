// The match screens' icons: the time-out clock, the pause button's two looks, the instructions'
// clipboard, the menu symbol of CONTINUE, the line-up panels' condition, fouls and overall marks
// (the call-up list's injury marker is the hub's). Their numbers follow the other icons'
// (Family::Icon).
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

enum MatchIcon : int {
  kIconClock = 100,      // the time-out button
  kIconPauseBars = 101,  // the pause button while play runs
  kIconPlay = 102,       // the pause button while play is halted
  kIconTactics = 103,    // a clipboard with a play drawn on it: the instructions
  kIconMenu = 104,       // three bars
  kIconCondition = 105,  // a heart
  kIconFouls = 106,      // a whistle
  kIconOverall = 107,    // rising bars
};
inline constexpr int kFirstMatchIcon = kIconClock;
inline constexpr int kLastMatchIcon = kIconOverall;

void paint_match_icon(Painter& pt, int icon);

}  // namespace tarvolin::art
