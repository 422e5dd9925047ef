// What the club choice shows of a club before the user takes it over: its star player, the
// average overall of its players, its finances as a row of "$" and the goal it is likely to be
// given for the season.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

// The club's player with the highest overall, the lowest id on a tie; kNoPlayer when the club
// has no player.
double Stella_Team(const Game& g, double club);

// The mean overall of the club's players, rounded; kNotSet (-1) when the club has no player, so
// the preview shows no average instead of a division by zero.
double Ovr_Medio(const Game& g, double club);

// One to ten "$" by the club's finances, each bound exclusive below and inclusive above.
std::string Finanze_Simbolo(const Game& g, double club);

// The likely season goal, 1 to 5, from the club's championship and category; 3 for a category
// its championship's row does not name.
double Probabile_Obiettivo(const Game& g, double club);

}  // namespace tarvolin
