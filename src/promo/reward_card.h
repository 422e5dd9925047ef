// Rewards to the user (diamonds, coin money, experience of the user's coach) never credit at
// once: each one is a card that waits until the hub is idle, flies to the header's counters and
// adds its amount when its animation ends. Headless (no screens), the cards wait in
// Game::reward_cards for whoever plays the user to land them.
#pragma once

#include <string>

namespace tarvolin {

struct Game;

enum RewardKind : int { kRewardDiamonds = 0, kRewardCoins = 1, kRewardExperience = 2 };

struct RewardCard {
  std::string testo;  // label, a line break, "+" and the amount
  double qta = 0;
  int cosa = -1;
};

// Puts up one card; the balance is unchanged when it returns.
void Aggiungi(Game& g, double amount, int kind);

// Adds a card's amount to its balance: the end of the card's life.
void credit_reward(Game& g, const RewardCard& card);

// Credits every reward still on its way, before a save: the cards waiting in
// Game::reward_cards, and those the screens show, which still fly and flash but credit nothing
// more. A day's rewards are then in the save, once.
void settle_rewards(Game& g);

}  // namespace tarvolin
