/*
 * Checks the database's readers against tables whose cells reveal their own column and row.
 * table_cases pairs each plain reader with the column it must read, filled_db builds three-row
 * tables from that list, and the first two tests run the listed readers over valid and invalid
 * ids. The ComputedAccessors fixture then covers readers that combine several cells, such as age,
 * efficiency and line-up abilities, on small tables it makes itself. A new plain reader needs only
 * an entry in table_cases to be covered by both loops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/db.h"

namespace tarvolin {
namespace {

using NumberReader = double (Db::*)(double) const;
using TextReader = std::string (Db::*)(double) const;

// Holding the reader as a pointer to a member function lets one loop call them all; the name
// serves only the failure message.
struct NumberAccessor {
  const char* name;
  NumberReader read;
  int col;  // the column as the layouts number it, not through the enums
};

struct TextAccessor {
  const char* name;
  TextReader read;
  int col;
};

// The width counts columns without a listed reader too, since filled_db sizes the table from it.
// grid hands out a reference because the table is replaced through it as well as read.
struct TableCase {
  const char* table;
  Table& (*grid)(Db&);
  int width;
  std::vector<NumberAccessor> numbers;
  std::vector<TextAccessor> texts;
};

// The lambda captures nothing, so it converts to the plain function pointer in TableCase. The
// written return type is needed: without it the lambda would return a copy of the table and not
// match.
#define TABLE_OF(member) [](Db& db) -> Table& { return db.member; }

// Built on the first call and kept for the whole run, so the returned reference stays valid. A
// reader belongs in the first list if it returns a number and in the second if it returns text,
// which is why a player's numero is among the texts.
const std::vector<TableCase>& table_cases() {
  static const std::vector<TableCase> cases = {
      {"player",
       TABLE_OF(grid_player),
       43,
       {{"born", &Db::born_from_player, 3},
        {"team", &Db::team_from_player, 4},
        {"ruolo", &Db::ruolo_from_player, 5},
        {"altezza", &Db::altezza_from_player, 6},
        {"peso", &Db::peso_from_player, 7},
        {"nation", &Db::nation_from_player, 8},
        {"ovr", &Db::ovr_from_player, 9},
        {"tirolibero", &Db::tirolibero_from_player, 10},
        {"tiroinside", &Db::tiroinside_from_player, 11},
        {"tirooutside", &Db::tirooutside_from_player, 12},
        {"tiro3", &Db::tiro3_from_player, 13},
        {"palleggio", &Db::palleggio_from_player, 14},
        {"passaggio", &Db::passaggio_from_player, 15},
        {"difesa", &Db::difesa_from_player, 16},
        {"stoppata", &Db::stoppata_from_player, 17},
        {"velocita", &Db::velocita_from_player, 18},
        {"resistenza", &Db::resistenza_from_player, 19},
        {"elevazione", &Db::elevazione_from_player, 20},
        {"tagliafuori", &Db::tagliafuori_from_player, 21},
        {"intelligenza", &Db::intelligenza_from_player, 22},
        {"visione", &Db::visione_from_player, 23},
        {"intuito", &Db::intuito_from_player, 24},
        {"cond", &Db::cond_from_player, 25},
        {"ab", &Db::ab_from_player, 26},
        {"potenziale", &Db::potenziale_from_player, 27},
        {"impegnato", &Db::impegnato_from_player, 30},
        {"stato", &Db::stato_from_player, 31},
        {"prezzo", &Db::prezzo_from_player, 32},
        {"stip", &Db::stip_from_player, 33},
        {"scadenza", &Db::scadenza_from_player, 34},
        {"futuro", &Db::futuro_from_player, 35},
        {"pres", &Db::pres_from_player, 38},
        {"inj", &Db::inj_from_player, 40}},
       {{"surname", &Db::surname_from_player, 1},
        {"name", &Db::name_from_player, 2},
        {"numero", &Db::numero_from_player, 42}}},
      {"stat",
       TABLE_OF(grid_stat),
       15,
       {{"giocate", &Db::giocate_from_stat, 1},
        {"min", &Db::min_from_stat, 2},
        {"pti", &Db::pti_from_stat, 3},
        {"reb", &Db::reb_from_stat, 4},
        {"ass", &Db::ass_from_stat, 5},
        {"rec", &Db::rec_from_stat, 6},
        {"blo", &Db::blo_from_stat, 7},
        {"pp", &Db::pp_from_stat, 8},
        {"t2r", &Db::t2r_from_stat, 9},
        {"t2t", &Db::t2t_from_stat, 10},
        {"t3r", &Db::t3r_from_stat, 11},
        {"t3t", &Db::t3t_from_stat, 12},
        {"tlr", &Db::tlr_from_stat, 13},
        {"tlt", &Db::tlt_from_stat, 14}},
       {}},
      {"team",
       TABLE_OF(grid_team),
       34,
       {{"coach", &Db::coach_from_team, 3},
        {"champ", &Db::champ_from_team, 4},
        {"sponsor", &Db::sponsor_from_team, 7},
        {"pti", &Db::pti_from_team, 9},
        {"wins", &Db::wins_from_team, 10},
        {"loses", &Db::loses_from_team, 11},
        {"budget", &Db::budget_from_team, 13},
        {"numgioc", &Db::numgioc_from_team, 14},
        {"finanze", &Db::finanze_from_team, 15},
        {"tetto", &Db::tetto_from_team, 16},
        {"stip", &Db::stip_from_team, 17},
        {"fama", &Db::fama_from_team, 20},
        {"obb", &Db::obb_from_team, 21},
        {"fiducia", &Db::fiducia_from_team, 22},
        {"cat", &Db::cat_from_team, 23},
        {"playoff", &Db::playoff_from_team, 24},
        {"ptiplayoff", &Db::ptiplayoff_from_team, 25},
        {"diritto", &Db::diritto_from_team, 32},
        {"pos", &Db::pos_from_team, 33}},
       {{"name", &Db::name_from_team, 1}, {"pres", &Db::pres_from_team, 2}}},
      {"coach",
       TABLE_OF(grid_coach),
       16,
       {{"team", &Db::team_from_coach, 4},
        {"stip", &Db::stip_from_coach, 6},
        {"ab", &Db::ab_from_coach, 7},
        {"att", &Db::att_from_coach, 8},
        {"dif", &Db::dif_from_coach, 9},
        {"lg", &Db::lg_from_coach, 10},
        {"lv", &Db::lv_from_coach, 11},
        {"mercato", &Db::mercato_from_coach, 12}},
       {}},
      {"sponsor",
       TABLE_OF(grid_sponsor),
       7,
       {{"soldi", &Db::soldi_from_sponsor, 3}, {"team", &Db::team_from_sponsor, 4}},
       {}},
      {"match",
       TABLE_OF(grid_match),
       12,
       {{"gior", &Db::gior_from_match, 1}, {"champ", &Db::champ_from_match, 7}},
       {}},
      {"gior", TABLE_OF(grid_gior), 6, {{"tipo", &Db::tipo_from_gior, 2}}, {}},
      {"champ", TABLE_OF(grid_champ), 5, {{"livello", &Db::livello_from_champ, 3}}, {}},
  };
  return cases;
}

// A distinct value in every cell, so a reader of the wrong column or row shows.
double cell_value(int col, int row) { return 1000.0 * (row + 1) + col + 0.5; }
// Column 42 of row 1 becomes r1c42, so a failed comparison names the cell that was really read.
std::string cell_text(int col, int row) {
  std::string s = "r";
  s += std::to_string(row);
  s += 'c';
  s += std::to_string(col);
  return s;
}

// Each number is built from its place: column 9 holds 1009.5 in row 0 and 2009.5 in row 1. Widths
// stay far below 1000, so the row and column parts can't run into each other, and the half exposes
// a reader that rounds.
Db filled_db() {
  Db db;
  for (const TableCase& tc : table_cases()) {
    Table& t = tc.grid(db);
    // t is a reference, so this replaces the table inside db, not a local copy.
    t = Table(tc.width, 3);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < tc.width; ++col) t.set(col, row, cell_value(col, row));
    // Texts go in after the numbers because the loop above fills every column, the text columns
    // included.
    for (const TextAccessor& a : tc.texts)
      for (int row = 0; row < 3; ++row) t.set(a.col, row, cell_text(a.col, row));
  }
  return db;
}

TEST(Accessors, ReadTheirOwnColumnAndRow) {
  Db db = filled_db();
  for (const TableCase& tc : table_cases()) {
    EXPECT_EQ(tc.grid(db).width(), tc.width) << tc.table;
    for (int row = 0; row < 3; ++row) {
      // Halves of this size are exact in a double, so the values can be compared without a
      // tolerance.
      for (const NumberAccessor& a : tc.numbers)
        EXPECT_EQ((db.*a.read)(row), cell_value(a.col, row)) << a.name << "_from_" << tc.table;
      for (const TextAccessor& a : tc.texts)
        EXPECT_EQ((db.*a.read)(row), cell_text(a.col, row)) << a.name << "_from_" << tc.table;
    }
  }
}

TEST(Accessors, IdsOutsideTheTableReadNeutralValues) {
  const Db db = filled_db();
  // The tables have rows 0 to 2, so -1 and 3 are the nearest misses. 1e12 doesn't fit a 32-bit
  // int, which catches a conversion made before the range check. NaN compares false with
  // everything, so a test such as id < 0 || id >= 3 would let it through.
  const double outside[] = {-1,
                            3,
                            999,
                            999999,
                            1e12,
                            -1e12,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (const TableCase& tc : table_cases()) {
    for (double id : outside) {
      for (const NumberAccessor& a : tc.numbers)
        EXPECT_EQ((db.*a.read)(id), 0.0) << a.name << "_from_" << tc.table << "(" << id << ")";
      for (const TextAccessor& a : tc.texts)
        EXPECT_EQ((db.*a.read)(id), "") << a.name << "_from_" << tc.table << "(" << id << ")";
    }
  }
  // A table not made yet reads the same way.
  EXPECT_EQ(Db().ovr_from_player(0), 0.0);
  EXPECT_EQ(Db().surname_from_player(0), "");
}

TEST(Accessors, NumbersAndTextsReadAsStored) {
  Db db;
  db.grid_player.create(2);
  // A whole number must come back as text without decimals, while the text 00 must keep both
  // zeros, which a trip through a number would lose.
  db.grid_player.set(PlayerCol::numero, 0, 7.0);
  db.grid_player.set(PlayerCol::numero, 1, "00");
  db.grid_player.set(PlayerCol::ovr, 1, 61.37);
  EXPECT_EQ(db.numero_from_player(0), "7");
  EXPECT_EQ(db.numero_from_player(1), "00");
  EXPECT_EQ(db.ovr_from_player(1), 61.37);  // stored unrounded
}

// The test framework makes a new fixture object for each test, so every test starts from these
// fresh tables and none sees another's changes.
class ComputedAccessors : public ::testing::Test {
 protected:
  // Line-up slots are columns 1 to 10. They start as kNoPlayer because 0 is a real player's id,
  // and a slot left at 0 would put player 0 in the team.
  void SetUp() override {
    db.grid_player.create(8);
    db.grid_stat.create(8);
    db.grid_team.create(4);
    db.grid_lineup.create(4);
    for (int t = 0; t < 4; ++t)
      for (int c = 1; c <= 10; ++c) db.grid_lineup.set(c, t, static_cast<double>(kNoPlayer));
  }
  // Fills slots from the first one on. A list shorter than ten leaves the remaining slots as they
  // were, which in a fresh fixture means empty.
  void line_up(int team, std::initializer_list<double> slots) {
    int c = 1;
    for (double p : slots) db.grid_lineup.set(c++, team, p);
  }
  Db db;
};

// Only the years count: 2017 - 2000 gives 17 in July and still on 31 December, and the next day
// gives 18. A missing player must give 0, not the current year minus a birth year read as 0.
TEST_F(ComputedAccessors, AgeChangesForEverybodyOnFirstJanuary) {
  db.grid_player.set(PlayerCol::born, 2, 2000.0);
  db.giorno_curr = 1, db.mese_curr = 7, db.anno_curr = 2017;
  EXPECT_EQ(db.age_from_player(2), 17);
  db.giorno_curr = 31, db.mese_curr = 12;
  EXPECT_EQ(db.age_from_player(2), 17);
  db.giorno_curr = 1, db.mese_curr = 1, db.anno_curr = 2018;
  EXPECT_EQ(db.age_from_player(2), 18);
  EXPECT_EQ(db.age_from_player(kNoPlayer), 0);
}

TEST_F(ComputedAccessors, ChampionshipOfThePlayersClub) {
  // Club 0 gets a league of its own so that a wrong fall back to row 0 would show as 5 instead of
  // passing as the expected 0. Player 1 is followed through club 3 to league 2.
  db.grid_team.set(TeamCol::champ, 0, 5.0);
  db.grid_team.set(TeamCol::champ, 3, 2.0);
  db.grid_player.set(PlayerCol::team, 1, 3.0);
  db.grid_player.set(PlayerCol::team, 2, static_cast<double>(kNoClub));
  EXPECT_EQ(db.champ_from_player(1), 2);
  // Neither a free agent nor a missing player borrows club 0's league.
  EXPECT_EQ(db.champ_from_player(2), 0);
  EXPECT_EQ(db.champ_from_player(kNoPlayer), 0);
}

// The efficiency adds points, rebounds, assists, rec and blo, then takes off pp and the missed
// shots of each kind. For player 4 that is 36 - 3 - (12 - 7) - (6 - 2) - (2 - 0) = 22. Player 5
// comes to -13, which shows that the result isn't held at zero.
TEST_F(ComputedAccessors, ValutazioneIsTheSeasonEfficiency) {
  EXPECT_EQ(db.valutazione_from_player(4), 0);
  EXPECT_EQ(db.valutazione_from_player(kNoPlayer), 0);
  auto stats = [&](int id, std::initializer_list<double> pti_to_tlt) {
    // The twelve columns from pti to tlt follow one another, so a running column number places the
    // list in the order of the heading below.
    int c = static_cast<int>(StatCol::pti);
    for (double v : pti_to_tlt) db.grid_stat.set(c++, id, v);
  };
  //       pti reb ass rec blo pp t2r t2t t3r t3t tlr tlt
  stats(4, {20, 8, 5, 2, 1, 3, 7, 12, 2, 6, 0, 2});
  EXPECT_EQ(db.valutazione_from_player(4), 20 + 8 + 5 + 2 + 1 - 3 - 5 - 4 - 2);
  stats(5, {2, 0, 0, 0, 0, 4, 1, 9, 0, 3, 0, 0});
  EXPECT_EQ(db.valutazione_from_player(5), 2 - 4 - 8 - 3);
}

// The readers return the ability's own value, 5 or 6, and not how many players have it: two
// players with 5 in club 1 still give 5. Only slots 1 to 5 count as on court.
TEST_F(ComputedAccessors, GeneralAndAnchorCountOnlyAmongTheFiveOnCourt) {
  db.grid_player.set(PlayerCol::ab, 1, 5.0);
  db.grid_player.set(PlayerCol::ab, 2, 5.0);
  db.grid_player.set(PlayerCol::ab, 3, 6.0);
  db.grid_player.set(PlayerCol::ab, 4, 1.0);
  // Player 0 is a general too: an out-of-range club must not read him.
  db.grid_player.set(PlayerCol::ab, 0, 5.0);

  // The anchor stands in slot 5, the last that counts, behind an empty slot that must not end the
  // search.
  line_up(1, {1, 2, 4, kNoPlayer, 3});  // two generals and an anchor
  EXPECT_EQ(db.gc_from_line(1), 5);
  EXPECT_EQ(db.ad_from_line(1), 6);

  // Player 1 stands in slot 6, the first one past the court. The 6 and 5 in slots 4 and 5 are ids
  // of players without either ability, so a reader that compared the slots themselves with 5 and 6
  // would fail here.
  line_up(2, {4, 7, kNoPlayer, 6, 5, 1, 2, 3, 0, 0});  // both only on the bench
  EXPECT_EQ(db.gc_from_line(2), 0);
  EXPECT_EQ(db.ad_from_line(2), 0);

  // Emptied for a call-up: empty slots are players without ability.
  EXPECT_EQ(db.gc_from_line(3), 0);
  EXPECT_EQ(db.ad_from_line(3), 0);

  for (double team : {-1.0, 4.0, 999.0, 999999.0}) {
    EXPECT_EQ(db.gc_from_line(team), 0) << team;
    EXPECT_EQ(db.ad_from_line(team), 0) << team;
  }
}

// Each club meets every other twice, so the rounds are 2 * (clubs - 1): 14 clubs give 26 and 16
// give 30. A league outside the table must give 0, where the same sum on a club count of 0 would
// give -2.
TEST(Accessors, RoundsOfALeague) {
  Db db;
  db.grid_champ.create(6);
  const double clubs[] = {14, 14, 16, 16, 16, 16};
  for (int c = 0; c < 6; ++c) db.grid_champ.set(ChampCol::max_team, c, clubs[c]);
  const double rounds[] = {26, 26, 30, 30, 30, 30};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(db.ngiornate_from_champ(c), rounds[c]) << c;
  EXPECT_EQ(db.ngiornate_from_champ(6), 0);
  EXPECT_EQ(db.ngiornate_from_champ(-1), 0);
}

}  // namespace
}  // namespace tarvolin
