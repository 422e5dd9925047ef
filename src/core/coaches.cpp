#include "core/coaches.h"

#include "data/name_lists.h"
#include "platform/rounding.h"

namespace tarvolin {

// skill x 5.05 x 10 as one exact factor: 5.05 has no exact binary form, and the product in two
// steps lands just under the half for some skills (31 gives 1,565.4999...), which then rounds down.
double coach_wage(double skill) { return game_round(skill * 50.5); }

namespace {

int append_row(Db& db) {
  const int row = count_of(db.tot_coach);
  db.tot_coach = row + 1;
  db.grid_coach.resize(CoachTable::columns, row + 1);
  for (int c = 0; c < CoachTable::columns; ++c) db.grid_coach.Table::set(c, row, 0.0);
  return row;
}

// Coach ids are rows, and 999 means "no coach" wherever a coach is named: the table grows with
// every hire, so in a long career the row of that number is left as a blank that is nobody (no
// club, never hired, never ranked) and the next coach takes the row after it.
int append_coach_row(Db& db) {
  int row = append_row(db);
  if (row == kNoCoachRow) {
    CoachTable& t = db.grid_coach;
    t.set(CoachCol::id, row, row);
    t.set(CoachCol::surname, row, "");
    t.set(CoachCol::name, row, "");
    t.set(CoachCol::team, row, static_cast<double>(kNoClub));
    t.set(CoachCol::ranking_pos, row, -1.0);
    row = append_row(db);
  }
  return row;
}

void fill_coach(CoachTable& t, int row, const std::string& surname, const std::string& name,
                double cat, double team, double skill) {
  t.set(CoachCol::id, row, row);
  t.set(CoachCol::surname, row, surname);
  t.set(CoachCol::name, row, name);
  t.set(CoachCol::cat, row, cat);
  t.set(CoachCol::team, row, team);
  for (CoachCol c :
       {CoachCol::ab, CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv, CoachCol::mercato})
    t.set(c, row, skill);
  t.set(CoachCol::level, row, 1.0);
  t.set(CoachCol::esperienza, row, 0.0);
  t.set(CoachCol::ranking_pos, row, -1.0);
}

}  // namespace

void Crea_Coach(Game& g, const std::string& surname, const std::string& name, double cat,
                double team, double skill) {
  int row = append_coach_row(g.db);
  fill_coach(g.db.grid_coach, row, surname, name, cat, team, skill);
  double wage = coach_wage(skill);
  g.db.grid_coach.set(CoachCol::stip, row, wage);
  g.db.grid_coach.set(CoachCol::ingaggio_voluto, row, wage);
}

void Creazione_Coach_Scarso(Game& g) {
  std::string surname = random_surname(g);
  std::string name = random_name(g);
  int row = append_coach_row(g.db);
  fill_coach(g.db.grid_coach, row, surname, name, 1, kNoClub, 15);
  g.db.grid_coach.set(CoachCol::stip, row, 0.0);
  g.db.grid_coach.set(CoachCol::ingaggio_voluto, row, coach_wage(15));
}

void Calcolo_Ovr_Coach(Game& g, int row) {
  CoachTable& t = g.db.grid_coach;
  double sum = t.num(CoachCol::att, row) + t.num(CoachCol::dif, row) + t.num(CoachCol::lg, row) +
               t.num(CoachCol::lv, row) + t.num(CoachCol::mercato, row);
  t.set(CoachCol::ab, row, sum / 5.0);
}

}  // namespace tarvolin
