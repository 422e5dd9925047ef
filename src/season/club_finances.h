// Every club's money for the new season: yearly income, transfer budget and salary cap.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Later seasons: the budget goes back into the finances, which then almost double (a debt
// too), and the category's yearly income is added (divided by 1.35 in a crisis).
void Nuovi_Soldi(Game& g);
// 15 per cent of each club's money becomes its transfer budget, the rest its finances; the
// user's budget news; then Tetto_Salariale.
void Calcola_Budget(Game& g);
// Each club's monthly salary cap from its finances and championship (at least 3,000); in the
// first season a club already above it gets room and money to carry its wage bill; the user's
// cap news.
void Tetto_Salariale(Game& g);

// The same cap for one club with a floor of 1,000, kept unrounded, never lowered outside July;
// nothing calls it.
void Tetto_Salariale_Single(Game& g, int club);
// Every club's finances set by its category; nothing calls it.
void Soldi_Squadre(Game& g);

}  // namespace tarvolin
