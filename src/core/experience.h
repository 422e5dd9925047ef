// Coach experience: every occasion hands out points through one routine.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Coach 999 (a club without a coach) gets nothing; the user's coach gets his
// points through a reward card, credited when it ends; any other coach at once.
void Aumenta_Esperienza(Game& g, double coach, double points);

}  // namespace tarvolin
