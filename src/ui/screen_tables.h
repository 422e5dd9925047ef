// Every tap table and every text table of the screens, listed by hand (a list that registered
// itself from static objects could lose rows when a static library drops an object file), for
// the checks that walk them all.
#pragma once

#include <vector>

#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

std::vector<ScreenTable> all_screen_tables();
std::vector<TextTable> all_text_tables();

}  // namespace tarvolin
