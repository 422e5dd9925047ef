#include "core/ratings.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"

namespace tarvolin {

double overall_for_mean(double mean) { return std::min(mean / 0.9584, 100.0); }

double wanted_salary_for_mean(double mean) {
  double s = mean / 0.56;
  return game_round(s * s * s * s / 43500.0);
}

double market_value_for_mean(double mean) {
  double s = mean / 0.56;
  return game_round(s * s * s * s * s / 250000.0);
}

namespace {

constexpr int kFirstSkill = static_cast<int>(PlayerCol::tirolibero);
constexpr int kLastSkill = static_cast<int>(PlayerCol::intuito);

// The skill mean from the sum of the 15 skills, with ovr written.
double rate_from_sum(PlayerTable& p, int row, double sum) {
  double m = sum / 15.0;
  if (p.num(PlayerCol::ab, row) != 0) m += 2;
  m = std::clamp(m, 5.0, 100.0);
  p.set(PlayerCol::ovr, row, overall_for_mean(m));
  return m;
}

}  // namespace

double Calcolo_Overall(Game& g, int row) {
  PlayerTable& p = g.db.grid_player;
  double sum = 0;
  for (int c = kFirstSkill; c <= kLastSkill; ++c) sum += p.Table::num(c, row);
  return rate_from_sum(p, row, sum);
}

double hold_skills_and_rate(Game& g, int row) {
  PlayerTable& p = g.db.grid_player;
  if (!p.in_range(0, row)) return Calcolo_Overall(g, row);
  // The row's range is tested once, and each skill is summed as it is held, in column order
  // as Calcolo_Overall sums them: a decline re-rates a veteran thousands of times a season.
  // A number already within range is left as it is, as a write of it would leave it.
  double sum = 0;
  for (int c = kFirstSkill; c <= kLastSkill; ++c) {
    PlayerTable::ColumnWriter skill = p.writer(c);
    const double v = skill[row];
    if (skill.is_text(row) || !(v >= 1 && v <= 100)) skill.set(row, std::clamp(v, 1.0, 100.0));
    sum += skill[row];
  }
  return rate_from_sum(p, row, sum);
}

void Calcolo_Ingaggio_Voluto(Game& g, int row, double mean, int salary_flag) {
  PlayerTable& p = g.db.grid_player;
  double wanted = wanted_salary_for_mean(mean);
  p.set(PlayerCol::ingaggio_voluto, row, wanted);
  if (salary_flag == 1 && p.num(PlayerCol::team, row) != kNoClub) p.set(PlayerCol::stip, row, wanted);
}

void Calcolo_Prezzo_Giocatore(Game& g, int row, double mean, int price_flag) {
  PlayerTable& p = g.db.grid_player;
  double value = market_value_for_mean(mean);
  if (price_flag == 1 && p.num(PlayerCol::team, row) != kNoClub) p.set(PlayerCol::prezzo, row, value);
  p.set(PlayerCol::valore_reale, row, value);
}

void Assegna_Overall_Ecc(Game& g, int first, int last) {
  for (int row = first; row <= last; ++row) {
    double m = Calcolo_Overall(g, row);
    Calcolo_Ingaggio_Voluto(g, row, m, 1);
    Calcolo_Prezzo_Giocatore(g, row, m, 1);
  }
}

void Skill_Calcolo(Game& g) {
  int n = count_of(g.db.tot_player);
  for (int row = 0; row < n; ++row) {
    double m = Calcolo_Overall(g, row);
    Calcolo_Ingaggio_Voluto(g, row, m, 0);
    Calcolo_Prezzo_Giocatore(g, row, m, 1);
  }
}

}  // namespace tarvolin
