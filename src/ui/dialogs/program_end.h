// Ending the program from a dialog.
#pragma once

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

// The frame loop stops at the end of this frame.
void end_program(Runtime& rt);

// Quitting frees the tables (Pulizia_Grids, which frees nothing while the main menu is the
// screen showing). The screen beneath a dialog still draws from them, and a rating question may
// still come, so they are freed once the frame loop has stopped, when nothing reads them.
void free_tables_at_quit(Runtime& rt, Game& g);

}  // namespace tarvolin
