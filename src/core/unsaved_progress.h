// Whether the career in memory holds progress its save slot lacks: what a save would write
// now, compared with what the last save wrote or the last load read. Kept in Game only, never
// saved; the window's close button asks before it quits while there is some.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace tarvolin {

// A fingerprint of everything a save writes (every saved field and table, not the screen):
// two states with the same fingerprint save alike.
uint64_t save_fingerprint(Db& db);

// A save written or loaded: the career in memory is the slot's.
void note_saved_state(Game& g);

// A career is in memory and it differs from the slot it was last saved to or loaded from, or
// it was never saved.
bool has_unsaved_progress(Game& g);

}  // namespace tarvolin
