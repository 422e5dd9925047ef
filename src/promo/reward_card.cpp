/*
 * Turns a reward into a card and, later, the card into a change of balance. Aggiungi offers the
 * card to the screens and queues it in the game when there are none or they refuse it; both
 * settling and landing go through credit_reward.
 */
#include "promo/reward_card.h"

#include "core/game.h"

namespace tarvolin {
namespace {

const char* label(double language) {
  if (language == 1) return "HAI VINTO";
  if (language == 2) return "GANASTE";
  return "YOU GOT";
}

}  // namespace

void Aggiungi(Game& g, double amount, int kind) {
  RewardCard card;
  card.testo = std::string(label(g.db.language)) + "#+" + number_text(amount);
  card.qta = amount;
  card.cosa = kind;
  if (g.screens && g.screens->put_up_reward_card(g, card)) return;
  g.reward_cards.push_back(std::move(card));
}

void credit_reward(Game& g, const RewardCard& card) {
  switch (card.cosa) {
    case kRewardDiamonds:
      g.db.dmds += card.qta;
      break;
    case kRewardCoins:
      g.db.soldi += card.qta;
      break;
    case kRewardExperience:
      g.db.grid_coach.add(CoachCol::esperienza, row_of(g.db.id_allenatore), card.qta);
      break;
    default:
      break;
  }
}

void settle_rewards(Game& g) {
  for (const RewardCard& card : g.reward_cards) credit_reward(g, card);
  // Emptying the queue keeps a second settling from crediting the same cards again.
  g.reward_cards.clear();
  if (g.screens) g.screens->settle_reward_cards(g);
}

}  // namespace tarvolin
