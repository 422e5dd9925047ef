// The two actions that are not duels of the frame: a foul in play and a rebound.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// A foul between the holder and his marker, decided on intelligence: the ball goes to the
// fouler's side (palla), and the state that called it turns possession over.
void Fallo_Altra(Game& g, MatchState& st, int holder, int marker);
// One rebounder per side after a miss; to 10 (put-back) after an offensive rebound, to 1
// after a defensive one.
void Rimbalzo_Altra(Game& g, MatchState& st);

}  // namespace tarvolin
