// Financial crises: every club's entry and exit checks, and the user's own check.
#pragma once

#include <array>

#include "core/game.h"

namespace tarvolin {

// The board pass's exit check: a club in crisis merges its budget into its cash, and leaves the
// crisis once the cash covers four months of wages; its players go back to their value.
void Togli_Crisi_Finanziarie(Game& g, int club);

// The board pass's entry check: cash below -10,000 puts a club into crisis, its players on sale
// at half price.
void Crisi_Finanziarie(Game& g, int club);

// Whether both checks leave the club as it is today: no crisis to leave, none to enter and no
// budget to merge. The board pass asks it of every club every day, and nearly every club is so.
bool crisis_checks_quiet(const TeamTable& t, int club);

// The user's club deep in debt: the crisis at any negative cash with a new president, and the
// sack below -50,000.
void Crisi_Finanziaria(Game& g);

// The presidents who take over a club in crisis; the first is never drawn.
extern const std::array<const char*, 13> kNewPresidents;

}  // namespace tarvolin
