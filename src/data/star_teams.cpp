/*
 * Rewrites two clubs in the game database when the coach's name and surname both match one of
 * three fixed pairs. The matching Mode supplies the squad of club 10 and the name, finances and
 * president of both clubs, while the squad of club 7 is the same in each mode.
 */
#include "data/star_teams.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tarvolin {
namespace {

constexpr int kClub7 = 7;
constexpr int kClub10 = 10;

struct Mode {
  const char* name;
  const char* surname;
  std::vector<int> players10;
  const char* club10_name;
  double club10_finances;
  const char* club10_president;
  const char* club7_name;
  double club7_finances;
  const char* club7_president;
};

const std::vector<Mode>& modes() {
  static const std::vector<Mode> list = {
      {"WEKA", "GORTLEVN", {6, 8, 9, 13, 14, 15, 16, 17, 18, 69}, "Fornavela", 2600000,
       "Ottavio Serravalle", "Dream Team", 3500000, "Wendell Marsh"},
      {"BRAKUNTE",
       "SELDRAMO",
       {9, 14, 28, 31, 32, 52, 54, 55, 56, 57, 69, 84, 86, 88, 91, 94, 98, 99, 100, 101, 103},
       "Kestrabund",
       3600000,
       "Ruben Halvorsen",
       "Olvastrini",
       3400000,
       "Gaspare Lunetti"},
      {"KORVANDEL", "TOMBEVIGNACCO", {29, 30, 33, 83, 85, 89, 90, 92, 93, 96, 97, 102},
       "ASD Brindaval", 2900000, "Ruben Halvorsen", "Olvastrini", 3500000, "Gaspare Lunetti"},
  };
  return list;
}

// None of these ids is in a players10 list. A shared id would end up in club 7, whose assignment
// runs last.
constexpr std::initializer_list<int> kPlayers7 = {2, 3, 4, 5, 20, 21, 23, 24, 34, 43};

}  // namespace

void Easter_Db(Game& g) {
  Db& db = g.db;
  const Mode* mode = nullptr;
  for (const Mode& m : modes())
    if (db.coachname == m.name && db.coachsurname == m.surname) mode = &m;
  // A coach who matches no pair leaves db untouched.
  if (!mode) return;
  PlayerTable& p = db.grid_player;
  // Both squads are emptied before the new ones are assigned. Run afterwards, this pass would
  // release the players just placed.
  for (int id = 0; id < count_of(db.tot_player); ++id) {
    double club = p.num(PlayerCol::team, id);
    if (club == kClub7 || club == kClub10) {
      p.set(PlayerCol::team, id, kNoClub);
      p.set(PlayerCol::scadenza, id, 0.0);
    }
  }
  for (int id : mode->players10) p.set(PlayerCol::team, id, kClub10);
  db.grid_team.set(TeamCol::name, kClub10, mode->club10_name);
  db.grid_team.set(TeamCol::finanze, kClub10, mode->club10_finances);
  db.grid_team.set(TeamCol::pres, kClub10, mode->club10_president);
  for (int id : kPlayers7) p.set(PlayerCol::team, id, kClub7);
  db.grid_team.set(TeamCol::name, kClub7, mode->club7_name);
  db.grid_team.set(TeamCol::finanze, kClub7, mode->club7_finances);
  db.grid_team.set(TeamCol::pres, kClub7, mode->club7_president);
}

}  // namespace tarvolin
