/*
 * Fills the game state in a fixed order, at program start and again when a career begins.
 * Create_Db sets defaults, name lists and reference tables, and New_Career_Load then adds coaches,
 * players, sponsors and empty tables. The career_in_memory flag links them: Create_Db clears it
 * and New_Career_Load sets it, so only a second career in the same run rebuilds the state first.
 */
#include "core/startup.h"

#include "data/name_lists.h"
#include "data/reference_tables.h"
#include "data/seed_clubs.h"
#include "data/seed_coaches.h"
#include "data/seed_players.h"
#include "data/seed_sponsors.h"
#include "data/star_teams.h"
#include "data/tips.h"
#include "promo/adverts.h"

namespace tarvolin {

void Create_Db(Game& g) {
  Ads_Avvia_Video(g);
  g.db.match_score = -1;
  g.db.mem_trad.fill(kNoPlayer);
  g.db.mem_trad[0] = 5;
  Create_Db1(g);
  FileStatus lists = Nomi_Cognomi_Db2(g);
  if (!lists.ok()) {
    const char* text[] = {"The name lists could not be written: ",
                          "Non è stato possibile scrivere le liste dei nomi: ",
                          "No se pudieron escribir las listas de nombres: "};
    // Any language but 1 (Italian) or 2 (Spanish) gets the English text.
    show_system_message(g, text[g.db.language == 1   ? 1
                                : g.db.language == 2 ? 2
                                                     : 0] +
                               lists.detail);
  }
  Cat_Db3(g);
  Nat_Db4(g);
  Inj_Db5(g);
  Chamo_Db6(g);
  Team_Line_Db7(g);
  Gior_Db8(g);
  Crea_Suggerimenti(g);
  g.reward_cards.clear();
  g.career_in_memory = false;
}

void User_Db9(Game& g) {
  g.db.trainin.fill(1);
  g.db.grid_match.create(0);
}

void Stat_Db13(Game& g) {
  g.db.grid_new.create(0);
  g.db.grid_ingaggio.create(0);
  g.db.grid_acquisto.create(0);
}

void New_Career_Load(Game& g) {
  if (g.career_in_memory) {
    // Counts and tables of the career before must not leak into this one.
    const Db form = g.db;
    Create_Db(g);
    g.db.language = form.language;
    g.db.coachname = form.coachname;
    g.db.coachsurname = form.coachsurname;
    g.db.coachage = form.coachage;
    g.db.coachface = form.coachface;
    // Create_Db ran before the language was put back, so the names are written again in it.
    Relabel_Reference_Tables(g);
  }
  User_Db9(g);
  Coach_Db10(g);
  Player_Db11(g);
  Easter_Db(g);
  Sponsor_Db12(g);
  Stat_Db13(g);
  g.career_in_memory = true;
}

void Relabel_Reference_Tables(Game& g) {
  Car_Db1(g);
  Car_Db2(g);
  Car_Db3(g);
}

}  // namespace tarvolin
