#include "core/club_preview.h"

#include "platform/rounding.h"

namespace tarvolin {

namespace {

// The top of each "$" count but the last, in Denarius; 279,000 is where two give way to three.
constexpr double kFinanceBounds[] = {159000, 279000,  399000,  599000, 799000,
                                     999000, 1299000, 1599000, 2000000};

// The category that brings each goal code 1, 2, 3, 4, 5 in a championship; 0 where the
// championship has no category for that goal.
struct GoalRow {
  double category_for_goal[5];
};
constexpr GoalRow kGoals[6] = {
    {{4, 3, 2, 1, 0}},      // First Division Gr.A
    {{4, 3, 2, 1, 0}},      // First Division Gr.B
    {{6, 5, 0, 4, 3}},      // League D
    {{9, 8, 7, 0, 6}},      // League C
    {{12, 11, 10, 0, 9}},   // League B
    {{15, 0, 14, 13, 12}},  // League A
};

}  // namespace

double Stella_Team(const Game& g, double club) {
  const Db& db = g.db;
  double star = kNoPlayer, best = 0;
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    if (db.team_from_player(id) != club) continue;
    const double ovr = db.ovr_from_player(id);
    if (ovr > best) {
      best = ovr;
      star = id;
    }
  }
  return star;
}

double Ovr_Medio(const Game& g, double club) {
  const Db& db = g.db;
  double sum = 0;
  int players = 0;
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    if (db.team_from_player(id) != club) continue;
    sum += db.ovr_from_player(id);
    ++players;
  }
  return players == 0 ? kNotSet : game_round(sum / players);
}

std::string Finanze_Simbolo(const Game& g, double club) {
  const double f = g.db.finanze_from_team(club);
  size_t symbols = 1;
  for (double bound : kFinanceBounds)
    if (f > bound) ++symbols;
  return std::string(symbols, '$');
}

double Probabile_Obiettivo(const Game& g, double club) {
  const double champ = g.db.champ_from_team(club), cat = g.db.cat_from_team(club);
  const int row = to_int(champ);
  if (champ != row || row < 0 || row > 5) return 3;
  for (int goal = 0; goal < 5; ++goal)
    if (kGoals[row].category_for_goal[goal] != 0 && kGoals[row].category_for_goal[goal] == cat)
      return goal + 1;
  return 3;
}

}  // namespace tarvolin
