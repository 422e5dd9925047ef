// A career in the seed world for the tests that play matches: shared by the suites.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/startup.h"
#include "season/career_start.h"

namespace tarvolin::testing {

// A new seed-world career at a club, its matches simulated: the career start has drawn the six
// league calendars and the summer cup's first round.
inline void start_season(Game& g, uint64_t seed, int club) {
  g.rng.set_fixed_seed(seed);
  Create_Db(g);
  New_Career_Load(g);
  g.db.squadra_id = club;
  g.db.simulazione = 1;
  Inizio_Partita(g);
}

}  // namespace tarvolin::testing
