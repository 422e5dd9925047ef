// The user coach's career: job offers in June.
#pragma once

#include "core/game.h"

namespace tarvolin {

// 22 June: picks the clubs that will offer the user a job.
void Proposta_Coach(Game& g);
// 29 June: the job offer dialog.
void Proposta_Coach2(Game& g);

}  // namespace tarvolin
