#include "season/fans.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Tifoseria(Game&) {}
void Meta_Stagione(Game&) {}

}  // namespace tarvolin
