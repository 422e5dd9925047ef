// Club badges: a shield in the club's two colours (read from its colour names) with a pattern of
// its own, and the club's initials over it; badge 92, the one after the 92 clubs', is the free
// agents'.
#pragma once

#include <cstdint>
#include <string>

#include "core/db.h"
#include "platform/canvas.h"
#include "ui/art/painter.h"

namespace tarvolin::art {

inline constexpr int kFreeAgentsBadge = 92;

struct BadgeColours {
  Color main, second;
};

// The colours of a club from its colour names ("Rosso-Viola"); the card colour when a name is
// none we know.
BadgeColours badge_colours(const Db& db, int club);
// Up to three letters: the initials of a name of several words, else its first three letters.
std::string badge_initials(const std::string& name);

void paint_badge(Painter& pt, int club, BadgeColours colours);

// The badge of club `club` (92 or any id that is no club: the free agents') in the square
// (x, y, side), initials included.
void draw_badge(Canvas& c, const Db& db, double club, float x, float y, float side,
                float alpha = 1);

}  // namespace tarvolin::art
