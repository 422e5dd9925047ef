/*
 * Asks the runtime to quit and queues the release of the tables.
 */
#include "ui/dialogs/program_end.h"

#include "core/rooms.h"
#include "core/table_parking.h"

namespace tarvolin {

void end_program(Runtime& rt) { rt.request_quit(); }

void free_tables_at_quit(Runtime& rt, Game& g) {
  // Read now, not at the stop; g, held by reference, must still exist then.
  const bool main_menu = rt.current_room() == kRoomMainMenu;
  rt.at_stop([&g, main_menu] { Pulizia_Grids(g, main_menu); });
}

}  // namespace tarvolin
