// Appending fixtures: every competition adds its games at the end of grid_match.
#pragma once

#include <string>

#include "core/game.h"

namespace tarvolin {

struct NewFixture {
  int gior = 0;
  int casa = 0;
  int ospiti = 0;
  int champ = 0;
  int fase = 0;
  int blocco = 0;
  int gara = 0;
};

// Row tot_match gets the fixture (its own index in column 0, every other cell 0);
// tot_match grows by one. Returns the row.
int append_fixture(Game& g, const NewFixture& f);

// The date of the user's next match, day/month/year, or "?" when his club has no fixture dated
// today or later. Today's fixture counts until the date moves on, played or not.
std::string Next_Match(const Game& g);

}  // namespace tarvolin
