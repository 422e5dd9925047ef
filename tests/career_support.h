// A career in the seed world for the tests that play matches: shared by the suites.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/startup.h"
#include "season/career_start.h"
#include "season/league_calendar.h"

namespace tarvolin::testing {

// A new seed-world career at a club, its matches simulated, with the six league calendars drawn.
inline void start_season(Game& g, uint64_t seed, int club) {
  g.rng.set_fixed_seed(seed);
  Create_Db(g);
  New_Career_Load(g);
  g.db.squadra_id = club;
  g.db.simulazione = 1;
  Inizio_Partita(g);
  Generazione_Cale14S(g, 0);
  Generazione_Cale14S(g, 1);
  for (int c = 2; c <= 5; ++c) Generazione_Cale(g, c);
}

}  // namespace tarvolin::testing
