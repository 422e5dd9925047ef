// A bar of tabs in equal parts: each area of the screen's table draws its label centred, the
// chosen one lit and underlined. The screen's own table and press handler decide what a tab
// does; this only draws them, so every tab bar of the game looks the same.
#pragma once

#include <span>

#include "platform/canvas.h"
#include "ui/kit/tap_table.h"

namespace tarvolin {

void draw_tab_bar(Canvas& c, std::span<const TapArea> tabs, int chosen, double language);

}  // namespace tarvolin
