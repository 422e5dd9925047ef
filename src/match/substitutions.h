// The bench of every side no user manages, the fifth-foul change and the computer's
// time-outs and preferred scorer in the live match.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// Every tick after the recovery: substitutions of the managed sides, then (live only) the
// computer's time-out.
void Auto_Sostituzione(Game& g, MatchState& st);
// Which sides the engine manages, for the rules the off-screen loop works out with the
// conditions (MatchState::set_managed): the user's club is his own in the match he watches.
void follow_management(const Db& db, MatchState& st);
// The same substitutions in the off-screen loop, which follows the management first: `due` is
// what tire_and_rest gave this tick, the slots whose rule may hold; a slot whose rule certainly
// does not hold is passed over, so the outcome is that of Auto_Sostituzione. When it brings
// nobody on, the rows keep for how long those bench searches certainly find nobody.
void Auto_Sostituzione_Rapida(MatchState& st, unsigned due);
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
