#include "season/financial_crisis.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Crisi_Finanziaria(Game&) {}

}  // namespace tarvolin
