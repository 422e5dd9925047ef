/*
 * Swaps the tables of g.db between live cells and stored text through pairs of functions stamped
 * out by two macros. A D_ function writes the text and releases the table, and its C_ partner
 * parses that text back into the same table. The guarded pairs first ask whether the table is
 * present, so repeated calls in a row do no further work.
 */
#include "core/table_parking.h"

#include "core/table_text.h"

namespace tarvolin {

// Parsing fills a separate table, and t is assigned only on success: "TBL1 2 1|n5;" claims two
// cells but holds one, so t stays as it was.
bool rebuild_table(Table& t, const std::string& text) {
  std::optional<Table> made = table_from_text(text);
  if (!made) return false;
  t = std::move(*made);
  return true;
}

namespace {

void park(Table& t, std::string& text) {
  // The text must come first, since release() gives up the cells it is made from.
  text = table_to_text(t);
  t.release();
}

void park_guarded(Table& t, std::string& text) {
  // Without this test a second park would overwrite the kept text with that of a released table.
  if (t.present()) park(t, text);
}

void rebuild_guarded(Table& t, std::string& text) {
  if (t.present()) return;
  rebuild_table(t, text);
  text.clear();
}

}  // namespace

// NAME is pasted into both function names and the text's field: CAT gives D_GRID_CAT and
// C_GRID_CAT over g.db.GRID_CAT.
#define TARVOLIN_PARKING(NAME, grid)                                        \
  void D_GRID_##NAME(Game& g) { park(g.db.grid, g.db.GRID_##NAME); }         \
  void C_GRID_##NAME(Game& g) { rebuild_table(g.db.grid, g.db.GRID_##NAME); }
#define TARVOLIN_GUARDED_PARKING(NAME, grid)                                        \
  void D_GRID_##NAME(Game& g) { park_guarded(g.db.grid, g.db.GRID_##NAME); }         \
  void C_GRID_##NAME(Game& g) { rebuild_guarded(g.db.grid, g.db.GRID_##NAME); }

TARVOLIN_PARKING(ACQUISTO, grid_acquisto)
TARVOLIN_PARKING(CAT, grid_cat)
TARVOLIN_PARKING(CHAMP, grid_champ)
TARVOLIN_PARKING(COACH, grid_coach)
TARVOLIN_PARKING(GIOR, grid_gior)
TARVOLIN_PARKING(INGAGGIO, grid_ingaggio)
TARVOLIN_PARKING(INJ, grid_inj)
TARVOLIN_PARKING(MATCH, grid_match)
TARVOLIN_PARKING(NATION, grid_nation)
TARVOLIN_PARKING(NEW, grid_new)
TARVOLIN_PARKING(PLAYER, grid_player)
TARVOLIN_PARKING(TEAM, grid_team)
TARVOLIN_GUARDED_PARKING(LINEUP, grid_lineup)
TARVOLIN_GUARDED_PARKING(SPONSOR, grid_sponsor)
TARVOLIN_GUARDED_PARKING(STAT, grid_stat)

#undef TARVOLIN_PARKING
#undef TARVOLIN_GUARDED_PARKING

void Pulizia_Grids(Game& g, bool main_menu_showing) {
  if (main_menu_showing) return;
  Db& db = g.db;
  // Pointers, because a list of Table values would release copies. No text is written here, so
  // unparked cells are lost.
  for (Table* t : std::initializer_list<Table*>{
           &db.grid_player, &db.grid_stat, &db.grid_lineup, &db.grid_team, &db.grid_coach,
           &db.grid_sponsor, &db.grid_match, &db.grid_gior, &db.grid_champ, &db.grid_cat,
           &db.grid_nation, &db.grid_inj, &db.grid_new, &db.grid_ingaggio, &db.grid_acquisto})
    t->release();
}

}  // namespace tarvolin
