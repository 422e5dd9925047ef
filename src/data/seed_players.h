// The 1,084 players every new career starts from, and the young players and
// free agents generated beside them.
#pragma once

#include "core/game.h"

namespace tarvolin {

constexpr int kSeedPlayers = 1084;

// The seed rows exactly as written: 43 cells each, ratings and money still 0.
// Parsed once from the data compiled into the game.
const PlayerTable& seed_players();

// A new career's grid_player and grid_stat: the seed rows rated and priced,
// 55 young players for the seven short clubs, 146 generated free agents, and
// every player available, without pre-contract and not on loan.
void Player_Db11(Game& g);

}  // namespace tarvolin
