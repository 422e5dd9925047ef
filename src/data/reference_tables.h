// The fixed reference tables built at every start: team categories, nations,
// injury kinds, championships and calendar days, and their relabels into the
// current language.
#pragma once

#include "core/game.h"

namespace tarvolin {

void Cat_Db3(Game& g);    // grid_cat: spread and base of generated skills per category
void Nat_Db4(Game& g);    // grid_nation in the current language
void Inj_Db5(Game& g);    // grid_inj in the current language
void Chamo_Db6(Game& g);  // grid_champ in the current language
void Gior_Db8(Game& g);   // grid_gior for the season starting in anno_partenza

// Relabels rewrite every cell of the existing rows from the same data, as a
// fresh build in the current language would.
void Car_Db1(Game& g);  // nations
void Car_Db2(Game& g);  // championships
void Car_Db3(Game& g);  // injury kinds

}  // namespace tarvolin
