#include "season/standings.h"

#include <vector>

#include "core/coaches.h"

namespace tarvolin {
namespace {

// The game's insertion sort: members arrive in ascending id and each moves up
// past every entry it is not behind, so a full tie puts the higher id above.
template <class Key1, class Key2>
std::vector<int> rank(const std::vector<int>& ids, Key1 key1, Key2 key2) {
  std::vector<int> list;
  list.reserve(ids.size());
  for (int id : ids) {
    size_t at = list.size();
    while (at > 0) {
      int above = list[at - 1];
      bool passes = key1(id) > key1(above) || (key1(id) == key1(above) && key2(id) >= key2(above));
      if (!passes) break;
      --at;
    }
    list.insert(list.begin() + static_cast<long>(at), id);
  }
  return list;
}

}  // namespace

void Ordina_Classifica(Game& g, int champ) {
  Db& db = g.db;
  std::vector<int> members;
  for (int t = 0; t < static_cast<int>(db.tot_team); ++t)
    if (db.champ_from_team(t) == champ) members.push_back(t);
  std::vector<int> order = rank(
      members, [&](int t) { return db.pti_from_team(t); },
      [&](int t) { return db.grid_team.num(TeamCol::point_diff, t); });
  for (size_t k = 0; k < order.size(); ++k)
    db.grid_team.set(TeamCol::pos, order[k], static_cast<double>(k + 1));
}

void Ordina_Ranking(Game& g) {
  Db& db = g.db;
  std::vector<int> coaches;
  // The blank row that stands for "no coach" in a long career is nobody, so not ranked.
  for (int c = 0; c < count_of(db.tot_coach); ++c)
    if (c != kNoCoachRow) coaches.push_back(c);
  std::vector<int> order = rank(
      coaches, [&](int c) { return db.ab_from_coach(c); },
      [&](int c) { return db.grid_coach.num(CoachCol::level, c); });
  for (size_t k = 0; k < order.size(); ++k)
    db.grid_coach.set(CoachCol::ranking_pos, order[k], static_cast<double>(k + 1));
}

}  // namespace tarvolin
