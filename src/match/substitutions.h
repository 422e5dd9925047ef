// The bench of every side no user manages, the fifth-foul change and the computer's
// time-outs and preferred scorer in the live match.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// Every tick after the recovery: substitutions of the managed sides, then (live only) the
// computer's time-out.
void Auto_Sostituzione(Game& g, MatchState& st);
// The same substitutions in the off-screen fast loop (lazy clock): a side is looked at only
// from the first tick at which one of its rules could hold, so the outcome is the same as
// looking every tick.
void Auto_Sostituzione_Rapida(Game& g, MatchState& st);
// Live only, right after the substitutions: the computer side's preferred scorer.
void Auto_Priorita_Off(Game& g, MatchState& st);
// The fifth-foul change of a player standing in slots 1..5: the first available reserve
// takes his slot and he is marked fouled out.
void Cambio_Forzato_Altra(Game& g, MatchState& st, int player);
// Index of the last available reserve (status 999) of the side, or kNobody.
int Esiste_Sostituto(const MatchState& st, int side);
// Exchanges starting slot i and reserve slot i + 5.
void Sostituisci_Diretto_Gioc(MatchState& st, int side, int slot);
// The player in slot w goes into slot i, the former occupant of slot i into slot w.
void Sostituisci_Gioc(MatchState& st, int side, int slot, int w);

}  // namespace tarvolin
