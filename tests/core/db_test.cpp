/*
 * Runs Create_Db1 on a Game and checks what it resets, what it leaves and in what state the random
 * source ends. Two tables pair a Db member with its expected value. play_a_while writes wrong
 * values through those members and expect_created_state reads the same members back, so one added
 * row extends both sides at once. The remaining tests cover what the tables can't express:
 * equality with a fresh Db, fields and grids that must survive, career grids that must vanish, and
 * the reseeding.
 */
#include "core/db.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace tarvolin {
namespace {

// The field is a pointer to member, so a row is tied to no particular Db: play_a_while writes
// through it and expect_created_state reads through it. The name only labels a failed check.
struct NumberDefault {
  const char* name;
  double Db::*field;
  double value;
};

// Every number field creation sets, with its value right after creation.
const NumberDefault kNumberDefaults[] = {
    {"giorno_curr", &Db::giorno_curr, 1},
    {"mese_curr", &Db::mese_curr, 7},
    {"anno_curr", &Db::anno_curr, 2017},
    {"language", &Db::language, 0},
    {"squadra_id", &Db::squadra_id, 100},
    {"id_allenatore", &Db::id_allenatore, -1},
    {"coachage", &Db::coachage, 40},
    {"coachface", &Db::coachface, 0},
    {"soldi", &Db::soldi, 0},
    {"dmds", &Db::dmds, 0},
    {"impegnati", &Db::impegnati, 0},
    {"simulazione", &Db::simulazione, 0},
    {"questalasimulo", &Db::questalasimulo, 0},
    {"autosave", &Db::autosave, 0},
    {"PENALIZ", &Db::PENALIZ, 0.06},
    {"PROPOSTA", &Db::PROPOSTA, 0},
    {"pause", &Db::pause, 0},
    {"pag_situa", &Db::pag_situa, 0},
    {"pag_situaz", &Db::pag_situaz, -1},
    {"tm_opz_sel", &Db::tm_opz_sel, 0},
    {"cl_offset", &Db::cl_offset, 0},
    {"cl_height", &Db::cl_height, 0},
    {"rk_offset", &Db::rk_offset, 0},
    {"rk_height", &Db::rk_height, 0},
    {"rc_offset", &Db::rc_offset, 0},
    {"rc_height", &Db::rc_height, 0},
    {"rc_cond1", &Db::rc_cond1, 0},
    {"rc_cond2a", &Db::rc_cond2a, 0},
    {"rc_cond2b", &Db::rc_cond2b, 0},
    {"rc_cond2c", &Db::rc_cond2c, 0},
    {"rc_cond2d", &Db::rc_cond2d, 0},
    {"rc_cond2e", &Db::rc_cond2e, 0},
    {"rc_cond2", &Db::rc_cond2, 0},
    {"tot_ore", &Db::tot_ore, 15},
    {"risultati_off", &Db::risultati_off, 0},
    {"risultati_c1", &Db::risultati_c1, 92},
    {"risultati_c2", &Db::risultati_c2, 92},
    {"Ads_Partita", &Db::Ads_Partita, 0},
    {"COSAGUADAGNERAI", &Db::COSAGUADAGNERAI, 0},
    {"max_news", &Db::max_news, 0},
    {"conta_news_tipo", &Db::conta_news_tipo, 0},
    {"tot_team", &Db::tot_team, 92},
    {"tot_lineup", &Db::tot_lineup, 92},
    {"tot_coach", &Db::tot_coach, 92},
    {"tot_player", &Db::tot_player, 1084},
    {"tot_stat", &Db::tot_stat, 1084},
    {"tot_match", &Db::tot_match, 0},
    {"tot_news", &Db::tot_news, 0},
    {"tot_ingaggio", &Db::tot_ingaggio, 0},
    {"tot_acquisto", &Db::tot_acquisto, 0},
    {"tot_sponsor", &Db::tot_sponsor, 217},
    // Midpoints of black and dark grey (32, 32, 32) and of green and lime
    // (0, 191.5 rounded up to 192, 0).
    {"c_dkgray_darker", &Db::c_dkgray_darker, 32 + 256 * 32 + 65536 * 32},
    {"c_green_acceso", &Db::c_green_acceso, 192 * 256},
};

struct TextDefault {
  const char* name;
  std::string Db::*field;
  const char* value;
};

const TextDefault kTextDefaults[] = {
    {"coachname", &Db::coachname, "Edit"},
    {"coachsurname", &Db::coachsurname, "Edit"},
    {"rc_e01_texto", &Db::rc_e01_texto, "0"},
    {"rc_e02_texto", &Db::rc_e02_texto, "100"},
    {"rc_e03_texto", &Db::rc_e03_texto, "0"},
    {"rc_e04_texto", &Db::rc_e04_texto, "900000"},
    {"rc_e05_texto", &Db::rc_e05_texto, "0"},
    {"rc_e06_texto", &Db::rc_e06_texto, "300"},
    {"risultati2", &Db::risultati2, "PLEASE WAIT...########"},
    {"risultati_n1", &Db::risultati_n1, ""},
    {"risultati_n2", &Db::risultati_n2, ""},
};

// A career in full swing: every field creation sets holds something else.
void play_a_while(Db& db) {
  // The offset moves each number off its default, so a field that creation skips shows up:
  // giorno_curr goes in as 8.25 and must come back as 1.
  for (const auto& d : kNumberDefaults) db.*d.field = d.value + 7.25;
  for (const auto& d : kTextDefaults) db.*d.field = "changed";
  // 12 and 3 are values that expect_created_state accepts in no slot it reads, so these arrays
  // can't pass by being left as they were.
  db.selected.fill(12);
  db.lista_selezionati.fill(3);
  // Replaces the 7.25 the loop left here; 2 still differs from the expected 0.
  db.language = 2;
  db.grid_player.create(5);
  db.grid_new.create(2);
}

void expect_created_state(const Db& db) {
  for (const auto& d : kNumberDefaults) EXPECT_DOUBLE_EQ(db.*d.field, d.value) << d.name;
  for (const auto& d : kTextDefaults) EXPECT_EQ(db.*d.field, d.value) << d.name;
  // Slots 0 and 1 expect 999, slot 3 expects 0 and the other fourteen expect 999999.
  for (int slot = 0; slot < 18; ++slot) {
    double want = slot == 0 || slot == 1 ? 999 : slot == 3 ? 0 : 999999;
    EXPECT_EQ(db.selected[slot], want) << "selected[" << slot << "]";
  }
  EXPECT_EQ(db.lista_selezionati[0], 0);
}

TEST(Creation, SetsEveryDefault) {
  Game g;
  play_a_while(g.db);
  Create_Db1(g);
  expect_created_state(g.db);
}

// The defaults live both in a newly built Db and in what Create_Db1 writes. A default changed in
// one place but not the other fails here.
TEST(Creation, FreshStateEqualsTheStateAfterCreation) {
  expect_created_state(Db());

  Game g;
  play_a_while(g.db);
  Create_Db1(g);
  EXPECT_TRUE(g.db == Db());
}

TEST(Creation, LeavesAloneWhatIsSetElsewhere) {
  Game g;
  Db& db = g.db;
  // These two are checked before anything is written, so they pin the values a new Game starts
  // with. The values written next differ from them, which shows that creation neither resets nor
  // rewrites these fields.
  EXPECT_EQ(db.match_score, -1);
  EXPECT_EQ(db.mem_trad,
            (std::array<double, 8>{5, 999999, 999999, 999999, 999999, 999999, 999999, 999999}));
  db.match_score = 14;
  db.mem_trad[2] = 33;
  db.trainin[4] = 3;
  db.opz1 = 20;
  db.opz2 = 21;
  db.suggerimenti1 = {"tip"};
  Create_Db1(g);
  EXPECT_EQ(db.match_score, 14);
  EXPECT_EQ(db.mem_trad[2], 33);
  EXPECT_EQ(db.trainin[4], 3);
  EXPECT_EQ(db.opz1, 20);
  EXPECT_EQ(db.opz2, 21);
  EXPECT_EQ(db.suggerimenti1.size(), 1u);
}

TEST(Creation, CareerTablesDoNotExistYet) {
  Game g;
  // One career grid has rows and the other has none; both must end up not present, not merely
  // empty.
  g.db.grid_player.create(3);
  g.db.grid_new.create(0);
  g.db.grid_team.create(92);
  Create_Db1(g);
  const Db& db = g.db;
  // Pointers to the common base let one loop check grids whose column types differ.
  const Table* career[] = {&db.grid_coach, &db.grid_player, &db.grid_stat,     &db.grid_sponsor,
                           &db.grid_match, &db.grid_new,    &db.grid_ingaggio, &db.grid_acquisto};
  for (const Table* t : career) {
    EXPECT_FALSE(t->present());
  }
  // The reference and club tables are their builders' business.
  EXPECT_TRUE(db.grid_team.present());
  EXPECT_EQ(db.grid_team.height(), 92);
  EXPECT_TRUE(Db().grid_cat.present());
}

TEST(Creation, ReseedsTheRandomSourceLast) {
  Game g;
  // With a fixed seed the sequence after creation can be predicted. The two scripted draws are
  // there to show that none outlasts creation.
  g.rng.set_fixed_seed(42);
  g.rng.script({0.5, 0.25});
  Create_Db1(g);
  Random expected(42);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
  // The first draw must match the first draw of a new Random with seed 42. If creation drew a
  // number after reseeding, the source would already be a step further on.
  EXPECT_EQ(g.rng.next_unit(), expected.next_unit());
}

}  // namespace
}  // namespace tarvolin
