#include "season/boards.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Squadre_Unico(Game&) {}

}  // namespace tarvolin
