// The game context: the state object and the random source. Every routine of
// the game takes it explicitly, so a test can hold two careers at once.
#pragma once

#include "core/db.h"
#include "platform/random.h"

namespace tarvolin {

struct Game {
  Db db;
  Random rng;
};

}  // namespace tarvolin
