#include "season/player_pass.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Script_Accorpato(Game&) {}

}  // namespace tarvolin
