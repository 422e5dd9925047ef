// The four actions that move the ball along a chain: pass, screen, dribble and post-up. Each
// is a duel of the holder against his marker; success moves the chain on, failure turns the
// ball over (state 5), by a steal or a plain loss.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

void Passaggio_Altra(Game& g, MatchState& st);
void Blocco_Altra(Game& g, MatchState& st);
void Palleggio_Altra(Game& g, MatchState& st);
void Post_Basso_Altra(Game& g, MatchState& st);

// Where a completed action leads from the chain state it was played in.
int next_state_after(int situazione);

}  // namespace tarvolin
