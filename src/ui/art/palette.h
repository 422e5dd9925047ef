// The colours the pictures are painted in.
#pragma once

#include "platform/color.h"

namespace tarvolin::art {

// Opaque colours shared between pictures, so a change to one recolours each shape that names it.
// Each ends in an alpha of 255, and Painter::fill multiplies that by its own alpha argument, so
// fading is chosen where a shape is laid.
inline constexpr Color kMedal{36, 54, 92, 255};
inline constexpr Color kGold{244, 192, 70, 255};
inline constexpr Color kGoldDark{186, 132, 36, 255};
inline constexpr Color kSnow{238, 242, 250, 255};
inline constexpr Color kSky{124, 182, 255, 255};
inline constexpr Color kRed{226, 82, 70, 255};
inline constexpr Color kGreen{96, 200, 122, 255};
inline constexpr Color kOrange{236, 130, 50, 255};
inline constexpr Color kSilver{198, 206, 220, 255};
inline constexpr Color kBronze{204, 128, 74, 255};
inline constexpr Color kIce{112, 222, 250, 255};
inline constexpr Color kInk{26, 38, 64, 255};
inline constexpr Color kBoard{40, 112, 74, 255};
inline constexpr Color kLeather{150, 98, 58, 255};

}  // namespace tarvolin::art
