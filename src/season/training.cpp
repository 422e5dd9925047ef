#include "season/training.h"

#include "platform/rounding.h"

namespace tarvolin {

double Ore_Disponibili(const Game& g) {
  double used = 0;
  for (int k = 1; k <= 15; ++k) used += g.db.trainin[k];
  return used;
}

int Ore_Miglioramento_Big(const Game& g) {
  int big = 0;
  for (int k = 1; k <= 15; ++k)
    if (g.db.trainin[k] >= 10) big = k;
  return big;
}

double Ore_Miglioramento(Game& g, double change, int skill) {
  const double h = skill >= 1 && skill <= 15 ? g.db.trainin[skill] : 0;
  if (h == 0) return g.rng.random_round(1) == 1 ? -1 : change;
  // Hundredths held whole until the one division, so a product ending in an exact half
  // (50 hour-points give 10.5) rounds by the game's rule for halves.
  return game_round(change * h * 21 / 100);
}

}  // namespace tarvolin
