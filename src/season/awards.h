// League prizes and season awards of 1 May, and the season averages they rest on.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

// Every league pays its prizes by final place.
void Premi_Campionato(Game& g);
// The most valuable player of the user's league.
void MVP_Campionato(Game& g);
// The best scorer of the user's league.
void Miglior_Realizzatore(Game& g);
// The best rebounder of the user's league.
void Miglior_Rimbalzista(Game& g);
// The best passer of the user's league.
void Miglior_Assistman(Game& g);
// The best defender of the user's league.
void Miglior_Difensore(Game& g);

// A player's season totals per game played; 0 without games.
double Media_Pti(const Game& g, double player);
double Media_Reb(const Game& g, double player);
double Media_Ass(const Game& g, double player);
double Media_Rec(const Game& g, double player);
double Media_Blo(const Game& g, double player);
double Media_Min(const Game& g, double player);
double Media_PP(const Game& g, double player);
// Shots made per hundred attempted (two-point, three-point, free throws); 0 without attempts.
double Perc2(const Game& g, double player);
double Perc3(const Game& g, double player);
double PercL(const Game& g, double player);

// The league prize of a final place in a championship; 0 for no place.
double league_prize(double champ, double place);

// Games an award candidate must have played in a championship: two thirds of its rounds, and
// one more.
double award_minimum_games(const Db& db, double champ);

// An average as the award news write it: one decimal, a whole number below 10 without.
std::string average_text(double average);

}  // namespace tarvolin
