// Where the shipped assets (fonts) are: the folder fixed at build time, else an "assets" folder
// next to the executable or next to its folder.
#pragma once

#include <string>

namespace tarvolin {

// The first candidate folder that holds fonts/DejaVuSans.ttf; empty when none does.
std::string find_asset_dir();

}  // namespace tarvolin
