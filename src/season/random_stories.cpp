#include "season/random_stories.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Morte(Game&) {}
void Notizia_Ganza(Game&) {}
void Notizia_Ganza_Coach(Game&) {}
void Squalifiche_Varie(Game&) {}

}  // namespace tarvolin
