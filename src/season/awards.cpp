#include "season/awards.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each on its day.
void Premi_Campionato(Game&) {}
void MVP_Campionato(Game&) {}
void Miglior_Realizzatore(Game&) {}
void Miglior_Rimbalzista(Game&) {}
void Miglior_Assistman(Game&) {}
void Miglior_Difensore(Game&) {}

}  // namespace tarvolin
