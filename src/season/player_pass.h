// The daily pass over every player: injuries, condition, suspensions, development and
// contracts.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Every player once a day, in row order: a surname repaired, the wage bills rebuilt (each
// club's bill becomes the sum of its players' salaries), free agents' sale marks cleared on the
// 29th, veterans' decline, the development of fifteen drawn players, injuries counted down and
// drawn, contracts run down, condition restored and bans counted down.
void Script_Accorpato(Game& g);

// The pass's injury steps on their own: every injury counted down, then every new one drawn.
void Infortuni(Game& g);
// The pass's condition recovery on its own.
void Riprendi_Condizione(Game& g);

}  // namespace tarvolin
