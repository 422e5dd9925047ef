// The game context: the state object and the random source. Every routine of
// the game takes it explicitly, so a test can hold two careers at once.
#pragma once

#include <vector>

#include "core/db.h"
#include "platform/random.h"
#include "promo/reward_card.h"

namespace tarvolin {

struct Game {
  Db db;
  Random rng;
  // Reward cards on their way to the balances; the hub animates and credits them.
  std::vector<RewardCard> reward_cards;
};

}  // namespace tarvolin
