// Fatigue on court, recovery on the bench, break lifts and minutes, once per tick or break.
#pragma once

#include "core/game.h"
#include "match/match_state.h"

namespace tarvolin {

// Condition of the five on court of each side falls; home first.
void Affaticamento(Game& g, MatchState& st);
// Condition of the reserves rises, capped for a player called up tired; home first.
void Defaticamento(Game& g, MatchState& st);
// Works the court steps out again when the user's instructions change his side's fatigue
// surcharge (Affaticamento begins with it).
void follow_surcharge(const Db& db, MatchState& st);
// Affaticamento then Defaticamento as one pass over the slot rows, for a caller that has
// followed the surcharges and met the stamina already. Bit side * 5 + i - 1 of the result: the
// substitution rule of starting slot i may hold now (see SlotRows' bars).
unsigned tire_and_rest(MatchState& st);
// A sixteenth of a minute for each of the ten on court: into the spell of each, as the spells
// are read off the one count (see MatchState::spell_minutes). An empty slot's stand-in counts
// minutes too; nothing reads them. Inline: every tick makes it.
inline void Conteggio_Minuti(Game&, MatchState& st) { ++st.minute_ticks; }
// The small lift of the first and third quarter breaks and of a live time-out.
void Fine_1Quarto(Game& g, MatchState& st);
// The half-time lift.
void Fine_2Quarto(Game& g, MatchState& st);

}  // namespace tarvolin
