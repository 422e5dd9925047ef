#include "market/offer_answers.h"

#include "core/table_parking.h"

namespace tarvolin {

// Still to be built; the daily tick already calls each every day.
void Ingaggio_News(Game&) {}
void Acquisto_News(Game&) {}

void Pulisci_grid_acquisto(Game& g) {
  D_GRID_ACQUISTO(g);
  C_GRID_ACQUISTO(g);
}

}  // namespace tarvolin
