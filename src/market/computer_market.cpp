#include "market/computer_market.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Script_Avversari(Game&) {}

}  // namespace tarvolin
