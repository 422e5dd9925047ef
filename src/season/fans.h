// The fans and the board's mid-season review.
#pragma once

#include "core/game.h"

namespace tarvolin {

// On the 8th: what the fans and the board say of the season so far.
void Tifoseria(Game& g);
// 24 December: every board reviews its club against its objective.
void Meta_Stagione(Game& g);

}  // namespace tarvolin
