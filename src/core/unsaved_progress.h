// Whether the career in memory holds progress its save slot lacks: what a save would write
// now, compared with what the last save wrote or the last load read (Game::save_memo). Kept in
// Game only, never saved; the window's close button asks before it quits while there is some.
#pragma once

#include "core/game.h"

namespace tarvolin {

// A career is in memory and it differs from the slot it was last saved to or loaded from, or
// it was never saved.
bool has_unsaved_progress(Game& g);

}  // namespace tarvolin
