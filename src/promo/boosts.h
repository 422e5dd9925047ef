// What diamonds buy, carried out: a special ability for one of the user's players, a point on a
// skill of the user's coach, and five boosts of the user's club. Each routine takes the price
// from the diamonds, changes the state, works out again what depends on it and files one news
// item dated today. The diamond shop decides what may be bought and at which price: these test
// nothing themselves.
#pragma once

#include "core/game.h"
#include "core/news.h"

namespace tarvolin {

// The special abilities 1..7 and the coach skills by their column (8..12), as the news and the
// shop name them; an unknown code names nothing.
const Text3& ability_name(int code);
const Text3& coach_skill_name(int column);
inline constexpr int kAbilities = 7;
inline constexpr int kFirstCoachSkill = 8, kLastCoachSkill = 12;

// The player's ability (any earlier one replaced); his overall, wanted salary and value again.
void Assegna_Abilita_Player(Game& g, int player, int ability, double price);
// One point on the coach's skill column 8..12, with no upper limit; his overall again.
void Assegna_Abilita_Coach(Game& g, int coach, int column, double price);
// The salary cap up by a tenth (after a floor of 1,500), rounded up.
void Aumenta_Tetto(Game& g, int club, double price);
// Each player of the club: +4 on one drawn skill (held at 100); his ratings again.
void Allenamento_Extra(Game& g, int club, double price);
// The transfer budget, the finances: up by a tenth of their size (a debt shrinks; 0 counts 15).
void Aumenta_Budget(Game& g, int club, double price);
void Aumenta_Finanze(Game& g, int club, double price);
// One more weekly training hour for the user (the club only names him in the news).
void Aumenta_Ore(Game& g, int club, double price);

}  // namespace tarvolin
