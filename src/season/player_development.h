// Skills that move day by day: the decline of players past 31 and the development of the
// day's drawn players, both run by the daily player pass on the row it visits.
#pragma once

#include <vector>

#include "core/game.h"

namespace tarvolin {

// The column of a skill index 1..15, in the order of the player card and the training planner
// (stamina is 15); the free throws for an index outside.
PlayerCol skill_column(int index);
// The skill's name in the current language, as the development news names it.
const char* skill_label(const Db& db, int index);

// A development step by potential and age: the two changes, and whether it spends a point of
// potential.
struct DevelopmentBand {
  double d = 0, d2 = 0;
  bool spends = false;
};
DevelopmentBand development_band(double potential, double age);

// Playing time and performance, in per cent, of a player with games this season: both 50 below
// the month's minimum of games, else from his minutes and efficiency per game.
struct PlayingFactors {
  double time = 50, performance = 50;
};
PlayingFactors playing_factors(double games, double minutes, double efficiency, double month);

// A veteran (over 31) may lose 4 points of speed, stamina or elevation; a better veterans coach
// makes it rarer. Returns the change made (0 or -4); news for the user's players.
double ageing_decline(Game& g, int id, double age, double club);

// One skill of the coach of each club, as the development reads it (50 without a club or a
// coach), read once for a pass over many players: no coach changes during the daily pass.
class CoachSkills {
 public:
  CoachSkills(const Db& db, CoachCol col);
  // Inline: every veteran of the world asks every day.
  double of(double club) const {
    if (club == kNoClub) return 50;
    const int row = row_of(club);
    return row >= 0 && row < static_cast<int>(by_club_.size()) ? by_club_[row] : outside_;
  }

 private:
  std::vector<double> by_club_;  // by club row
  double outside_;               // a club id that is no row reads coach 0's
};

// Whether a veteran declines today, from his draw's unit, for a pass that reads its draws in
// place.
inline bool declines_at(double unit, double age, double veterans_skill) {
  return Random::rounds_between(unit * (100 + veterans_skill - age), 0, 1);
}
// ageing_decline with the veterans skill of the player's coach already read: its draw, inline
// (every veteran of the world draws every day, and few decline), then the decline itself.
inline bool declines_today(Game& g, double age, double veterans_skill) {
  return declines_at(g.rng.next_unit(), age, veterans_skill);
}
double decline(Game& g, int id, double club);
inline double ageing_decline(Game& g, int id, double age, double club, double veterans_skill) {
  return declines_today(g, age, veterans_skill) ? decline(g, id, club) : 0;
}

// One drawn player's development: the band of his potential, raised by his coach with the young
// or the veterans, cut by little playing time or poor play, steered and scaled by the user's
// training plan for his own players. Returns the two changes made; news for the user's players.
struct Development {
  double d = 0, d2 = 0;
};
Development develop(Game& g, int id, double age, double club);

// After a change: every skill back within 1..100, then overall, wanted salary and value
// recomputed; the salary and the asking price stay.
void keep_skills_and_rerate(Game& g, int id);

}  // namespace tarvolin
