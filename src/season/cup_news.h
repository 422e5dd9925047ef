// News texts shared by the knock-out cups: qualification for a stage and the winner.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

// The words naming a stage: English, Italian, and the two Spanish phrases
// that open the title and the body ("se califica para los ... de la").
struct StageWords {
  const char* en;
  const char* it;
  const char* es_title;
  const char* es_body;
};

// "<club> qualified for <cup>'s <stage>" and its body naming the refund, in the
// current language, linked to the cup's emblem and the club.
void file_qualification_news(Game& g, int club, const std::string& cup, const StageWords& words,
                             double refund, double emblem);

// "<club> wins <cup>" and its body naming the prize, linked to the emblem and the club.
void file_winner_news(Game& g, int club, const std::string& cup, double prize, double emblem);

// A cup winner's reward: one step of fame below 20, one of board confidence
// below 10 (added as it is, so 1.99 becomes 2.99), the prize into the finances,
// and a diamond when the winner is the user's club.
void reward_cup_winner(Game& g, int club, double prize);

std::string replace_all(std::string text, const std::string& from, const std::string& to);

}  // namespace tarvolin
