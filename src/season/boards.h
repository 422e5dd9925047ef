// Club boards: coach hiring and firing and the crisis checks of every club.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Per club: hires a coach where there is none, warns and fires on low confidence, runs the
// crisis checks and sets the wage bill to 0 for the player pass to rebuild.
void Squadre_Unico(Game& g);

// A computer club without a coach hires the best free coach it can afford; a weak coach is made
// for the choice, and a second one taken when nobody is affordable. The user's own coach is
// never among the candidates, even while he is out of work.
void Ingaggia_Coach(Game& g, int club);

// Confidence at 1 or less: the coach is fired (the user's coach gets the job offer). Exactly 2,
// outside July and the 2nd of a month: the coach is warned and the confidence becomes 1.99.
void Licenzia_Coach(Game& g, int club);

}  // namespace tarvolin
