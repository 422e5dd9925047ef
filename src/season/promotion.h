// Promotion and relegation between the six championships on 1 July.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Applies the season-end rights, from the First Division groups up to League A: a promoted
// club moves up a level and a category (at least its new championship's floor), a relegated
// one down (at most its new championship's ceiling); League D sends its 14th and 16th to
// Gr.A and the others to Gr.B; the League A champion stays and only gains a category. Every
// right ends 0 and every moved club's place 0.
void Promozioni_Retrocessioni(Game& g);

}  // namespace tarvolin
