/*
 * Splits earned points between an immediate table entry and Aggiungi, testing kNoClub before any
 * row is looked up.
 */
#include "core/experience.h"

namespace tarvolin {

void Aumenta_Esperienza(Game& g, double coach, double points) {
  if (coach == kNoClub) return;
  if (coach == g.db.id_allenatore) {
    Aggiungi(g, points, kRewardExperience);
    return;
  }
  g.db.grid_coach.add(CoachCol::esperienza, row_of(coach), points);
}

}  // namespace tarvolin
