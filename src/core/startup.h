// The state object's own operations: its creation at program start and the
// new-career load, in the game's fixed order.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Program start: defaults, the name lists, the reference tables, the clubs and
// their empty line-ups, the calendar days and the tips. A name list that cannot
// be written is reported in a system message; the game goes on with its own copy.
void Create_Db(Game& g);

// The new-career load: training hours and an empty fixture table, the seed
// coaches, the players, the star-team modes, the sponsors and the empty news
// and offer tables. The caller then opens the championship choice. A second
// career in the same run starts from what a fresh program start gives, with
// the language and the coach form's entries kept.
void New_Career_Load(Game& g);

void User_Db9(Game& g);
void Stat_Db13(Game& g);

// The language relabel: nation, championship and injury names in the current language.
void Relabel_Reference_Tables(Game& g);

}  // namespace tarvolin
