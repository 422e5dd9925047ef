/*
 * Checks that a table can be turned into text, released and built again from that text. The D_
 * calls park a table in the string of the same name, and the C_ calls bring it back; whether the
 * text survives the rebuild differs between the two tables used here.
 */
#include "core/table_parking.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(TableParking, ParkAndRebuildGiveTheSameTable) {
  Game g;
  g.db.grid_acquisto.create(7);
  for (int r = 0; r < 7; ++r) g.db.grid_acquisto.set(AcquistoCol::off_sa, r, 1000.0 * r);
  // A deep copy, since the original's cells are released below.
  Table before = g.db.grid_acquisto;
  D_GRID_ACQUISTO(g);
  EXPECT_FALSE(g.db.grid_acquisto.present());
  C_GRID_ACQUISTO(g);
  EXPECT_TRUE(g.db.grid_acquisto.present());
  EXPECT_TRUE(g.db.grid_acquisto == before);
  EXPECT_EQ(g.db.grid_acquisto.width(), 8);
  EXPECT_FALSE(g.db.GRID_ACQUISTO.empty());  // an unguarded rebuild keeps the text
}

TEST(TableParking, GuardedTablesParkOnceAndRebuildOnce) {
  Game g;
  g.db.grid_stat.create(5);
  g.db.grid_stat.set(StatCol::pti, 3, 12.0);
  g.db.tot_stat = 2;  // the count plays no part
  D_GRID_STAT(g);
  std::string first = g.db.GRID_STAT;
  // The table is already gone here, so a second park must leave the stored text alone, not replace
  // it with that of an absent table.
  D_GRID_STAT(g);
  EXPECT_EQ(g.db.GRID_STAT, first);
  C_GRID_STAT(g);
  EXPECT_TRUE(g.db.grid_stat.present());
  EXPECT_EQ(g.db.grid_stat.height(), 5);
  EXPECT_EQ(g.db.grid_stat.num(StatCol::pti, 3), 12);
  EXPECT_TRUE(g.db.GRID_STAT.empty());
  g.db.grid_stat.set(StatCol::pti, 3, 20.0);
  C_GRID_STAT(g);  // present: nothing happens
  EXPECT_EQ(g.db.grid_stat.num(StatCol::pti, 3), 20);
}

TEST(TableParking, QuitReleasesEverythingButNotFromTheMainMenu) {
  Game g;
  g.db.grid_nation.create(119);
  g.db.grid_team.create(92);
  Pulizia_Grids(g, true);
  EXPECT_TRUE(g.db.grid_nation.present());
  Pulizia_Grids(g, false);
  EXPECT_FALSE(g.db.grid_nation.present());
  EXPECT_FALSE(g.db.grid_team.present());
}

}  // namespace
}  // namespace tarvolin
