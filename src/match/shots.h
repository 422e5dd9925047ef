// The shot that ends a chain, and free throws after a shooting foul.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// The holder shoots from the distance class set by the chain, against his marker: fouled
// (to 12 or 13), made (to 5), blocked or missed (to 9).
void Tiro_Altra(Game& g, MatchState& st);
// The holder's free throws after a foul on his shot: two when throws is 0, else three. To 5
// when one or more go in, to 9 (a rebound) when none does.
void Tiri_Liberi_Altra(Game& g, MatchState& st, int throws);

// A personal foul: counted, or at the fifth the fouler goes off when an available reserve can
// take his place; without one it is not counted at all. A counted foul is first told to the
// live commentary as `situation` with p1 and p2 (0: nothing to tell).
void Fallo_Personale(Game& g, MatchState& st, int fouler, int situation, int p1, int p2);

}  // namespace tarvolin
