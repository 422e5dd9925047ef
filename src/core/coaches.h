// Coach rows: the user's coach, weak free coaches, and the coach overall.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

// The coach row that is never a coach: its number means "no coach" in every club's coach cell.
constexpr int kNoCoachRow = kNoClub;

// Appends a coach with every skill, the overall and the wage set from one skill.
void Crea_Coach(Game& g, const std::string& surname, const std::string& name, double cat,
                double team, double skill);
// Appends a free coach of skill 15 with names drawn from the lists.
void Creazione_Coach_Scarso(Game& g);
// The overall: the mean of the five skills, unrounded.
void Calcolo_Ovr_Coach(Game& g, int row);

// Monthly wage wanted by a coach of a given skill.
double coach_wage(double skill);

}  // namespace tarvolin
