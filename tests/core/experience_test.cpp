/*
 * Follows experience, coins and diamonds from being awarded to being credited. An award to the
 * user's coach only queues a card in reward_cards, and the balance moves when credit_reward is
 * given that card.
 */
#include "core/experience.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(Experience, ComputerCoachAtOnceUserCoachThroughACard) {
  Game g;
  g.db.grid_coach.create(3);
  g.db.tot_coach = 3;
  g.db.id_allenatore = 2;
  // Id 999 stands for no coach here, and the grid has only rows 0 to 2.
  Aumenta_Esperienza(g, 999, 4);
  EXPECT_TRUE(g.reward_cards.empty());
  Aumenta_Esperienza(g, 1, 4);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 1), 4);
  Aumenta_Esperienza(g, 2, 6);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 2), 0);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardExperience);
  EXPECT_EQ(g.reward_cards[0].testo, "YOU GOT#+6");
  credit_reward(g, g.reward_cards[0]);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 2), 6);
}

TEST(RewardCard, CreditsEachKindToItsBalance) {
  Game g;
  g.db.language = 1;
  g.db.grid_coach.create(1);
  g.db.id_allenatore = 0;
  Aggiungi(g, 100, kRewardDiamonds);
  Aggiungi(g, 30000, kRewardCoins);
  Aggiungi(g, 5, kRewardExperience);
  EXPECT_EQ(g.db.dmds, 0);
  // Cards keep the order of the calls, so index 1 is the coins.
  EXPECT_EQ(g.reward_cards[1].testo, "HAI VINTO#+30000");
  for (const RewardCard& c : g.reward_cards) credit_reward(g, c);
  EXPECT_EQ(g.db.dmds, 100);
  EXPECT_EQ(g.db.soldi, 30000);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 0), 5);
}

}  // namespace
}  // namespace tarvolin
