// The rating prompt's two questions, asked at the hub's EXIT when the rating counter says so:
// whether the user loves the game (situation 10) and whether he will rate it (situation 9).
// Every answer ends the program.
#pragma once

#include "core/game.h"
#include "platform/runtime.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class Object;
class question;

// Step 0 asks the first question, step 1 the second, each in place of the dialog `replaced`
// (the save-or-exit dialog, the first question). On Android without a network the program
// ends instead; on any other system the network is not asked.
void Rating_Google(Runtime& rt, Game& g, int step, Object* replaced);
// The first question's YES: the second question replaces it; with no store page set, the
// answer is taken as the second question's YES! and the program ends.
void Quest_Love(question& q);
// The second question's YES!: the counter is written 60, the game's store page opened (when
// its address is set), and the program ends.
void Quest_Leave(question& q);

TextTable rating_texts();

}  // namespace tarvolin
