#include "season/coach_levels.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tarvolin {
namespace {

constexpr CoachCol kSkills[5] = {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                                 CoachCol::mercato};

}  // namespace

bool Livelli_Coach(Game& g) {
  Db& db = g.db;
  CoachTable& c = db.grid_coach;
  // Only the coaches with 50 points or more, in row order; copied, as their level-ups below
  // change the column the list follows.
  const std::span<const int> due = db.coaches_to_level_up.of(c, count_of(db.tot_coach));
  const std::vector<int> ids(due.begin(), due.end());
  for (int id : ids) {
    c.add(CoachCol::esperienza, id, -50);
    c.add(CoachCol::level, id, 1);
    if (id == db.id_allenatore) {
      if (g.screens) g.screens->go_to(g, kRoomLevelUp);
      return true;
    }
    for (CoachCol s : kSkills) c.set(s, id, std::min(100.0, c.num(s, id) + 1));
  }
  return false;
}

void Punto_Livello_Coach(Game& g, int skill) {
  if (skill < 1 || skill > 5) return;
  g.db.grid_coach.add(kSkills[skill - 1], row_of(g.db.id_allenatore), 1);
}

}  // namespace tarvolin
