// Parking a table: its stored text is kept in db and the table released, then
// the table is rebuilt from the text. The season start and saving use it.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Unguarded: park stores the text and releases; rebuild makes the table from
// the text, which stays.
void D_GRID_ACQUISTO(Game& g);
void C_GRID_ACQUISTO(Game& g);
void D_GRID_CAT(Game& g);
void C_GRID_CAT(Game& g);
void D_GRID_CHAMP(Game& g);
void C_GRID_CHAMP(Game& g);
void D_GRID_COACH(Game& g);
void C_GRID_COACH(Game& g);
void D_GRID_GIOR(Game& g);
void C_GRID_GIOR(Game& g);
void D_GRID_INGAGGIO(Game& g);
void C_GRID_INGAGGIO(Game& g);
void D_GRID_INJ(Game& g);
void C_GRID_INJ(Game& g);
void D_GRID_MATCH(Game& g);
void C_GRID_MATCH(Game& g);
void D_GRID_NATION(Game& g);
void C_GRID_NATION(Game& g);
void D_GRID_NEW(Game& g);
void C_GRID_NEW(Game& g);
void D_GRID_PLAYER(Game& g);
void C_GRID_PLAYER(Game& g);
void D_GRID_TEAM(Game& g);
void C_GRID_TEAM(Game& g);

// Guarded: parking a parked table keeps the first text; rebuilding a present
// table does nothing, else it rebuilds and empties the text.
void D_GRID_LINEUP(Game& g);
void C_GRID_LINEUP(Game& g);
void D_GRID_SPONSOR(Game& g);
void C_GRID_SPONSOR(Game& g);
void D_GRID_STAT(Game& g);
void C_GRID_STAT(Game& g);

// Release at quit: every table, unless the main menu is showing.
void Pulizia_Grids(Game& g, bool main_menu_showing);

// Replaces a table by the one its stored text describes; false (and the
// table unchanged) when the text is not a whole stored table.
bool rebuild_table(Table& t, const std::string& text);

}  // namespace tarvolin
