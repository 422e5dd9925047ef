// Sponsors: one a season per club, of the club's own league, paid twice and checked at the end.
#pragma once

#include <vector>

#include "core/game.h"

namespace tarvolin {

// 28 June: every link ends; each club's sponsor is kept in sponsor_scaduto for the check.
void Scadenza_Sponsor(Game& g);
// 3 July: every computer club still without one takes the richest free sponsor of its league
// whose minimum objective is its own objective (the lower id on equal amounts); the amount
// goes into its budget.
void Assegnazione_Sponsor(Game& g);
// 30 December: every sponsor pays its amount again, into the finances.
void Contributo_Sponsor(Game& g);
// 1 July of a later season: a club that missed its sponsor's minimum objective gives the
// amount back.
void Controllo_Sponsor(Game& g);

// What the sponsor choice screen lists for the user's club, in id order: the free sponsors of
// its league whose minimum objective is within one of the club's objective.
std::vector<int> Sponsor_Disponibili(const Game& g);
// The choice screen's signing: the link, the amount into the budget, the news; back to the hub
// (unless the level-up screen shows) and the daily tick again on the next frame.
void Firma_Sponsor(Game& g, int sponsor);

}  // namespace tarvolin
