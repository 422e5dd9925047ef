#include "season/coach_career.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Proposta_Coach(Game&) {}
void Proposta_Coach2(Game&) {}

}  // namespace tarvolin
