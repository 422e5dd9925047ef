// Overall rating, wanted salary and market value of players, from their skills.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Writes ovr and returns the skill mean (15 skills, +2 with an ability, held in 5..100).
double Calcolo_Overall(Game& g, int row);
// Holds each of the row's 15 skills within 1..100, then the same as Calcolo_Overall.
double hold_skills_and_rate(Game& g, int row);
// Writes ingaggio_voluto; with the flag and a club also stip.
void Calcolo_Ingaggio_Voluto(Game& g, int row, double mean, int salary_flag);
// Writes valore_reale; with the flag and a club also prezzo.
void Calcolo_Prezzo_Giocatore(Game& g, int row, double mean, int price_flag);
// Rows first..last in ascending order, both flags set.
void Assegna_Overall_Ecc(Game& g, int first, int last);
// Every player: the yearly re-rating of 1 July (salary kept, price reset).
void Skill_Calcolo(Game& g);

// The three values for a skill mean, shared by the routines above.
double overall_for_mean(double mean);
double wanted_salary_for_mean(double mean);
double market_value_for_mean(double mean);

}  // namespace tarvolin
