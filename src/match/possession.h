// The possession machine: one numbered state of the match per tick.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// Runs the one state held in situazione and leaves the next one there.
void Azione_Altra(Game& g, MatchState& st);

}  // namespace tarvolin
