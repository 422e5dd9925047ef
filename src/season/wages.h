// Wage bills and the monthly salaries of the 10th.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every club's wage bill: the sum of its players' monthly salaries (free agents never count).
void Stipendi_Correnti(Game& g);
// The same for one club (a club row 0..91).
void Stipendi_Correnti_Single(Game& g, int club);
// That sum for one club, worked out afresh and not stored.
double club_wage_sum(const Db& db, double club);

// The 10th of every month, in this order: every club pays its wage bill (news of the user's),
// the user's coach's salary is raised to his championship's floor, every coach with a club is
// paid by it and gains 2 experience points (news of the user's).
void Stipendi_Giocatori(Game& g);
void Aggiorna_Ingaggio_Coach(Game& g);
void Stipendi_Coach(Game& g);

}  // namespace tarvolin
