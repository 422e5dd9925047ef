#include "core/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/news.h"
#include "core/player_generation.h"
#include "core/table_parking.h"
#include "data/reference_tables.h"
#include "platform/settings_store.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// A small but complete career: every saved table present with its layout.
void make_career(Game& g) {
  Db& db = g.db;
  g.rng.seed(3);
  Cat_Db3(g);
  Nat_Db4(g);
  Inj_Db5(g);
  Chamo_Db6(g);
  Gior_Db8(g);
  db.grid_team.create(92);
  for (int t = 0; t < 92; ++t) {
    db.grid_team.set(TeamCol::name, t, "Club \"" + std::to_string(t) + "\" = [A]");
    db.grid_team.set(TeamCol::cat, t, 1 + t % 15);
    db.grid_team.set(TeamCol::finanze, t, -1234567.0 + t);
  }
  db.grid_lineup.create(92);
  db.grid_coach.create(93);
  db.tot_coach = 93;
  db.grid_player.create(0);
  db.grid_stat.create(0);
  db.tot_player = db.tot_stat = 0;
  for (int i = 0; i < 30; ++i) Creazione_Giocatore(g, i % 92, i % 3 == 0, 0, 0, 0, i % 2);
  db.grid_player.set(PlayerCol::numero, 3, 7.0);  // a shirt number kept as a number
  db.grid_player.set(PlayerCol::surname, 4, "O'Neil\nline two");
  db.grid_stat.set(StatCol::pti, 5, 17.0);
  db.grid_lineup.set(LineupCol::starter1, 5, 12.0);
  db.grid_match.create(0);
  db.tot_match = 0;
  db.grid_new.create(0);
  db.tot_news = 0;
  Crea_News(g, "Title; with = and [x]", "Body#with breaks\r\nand\ttabs ", 1, 7, 2017, -92, 5);
  db.grid_ingaggio.create(2);
  db.tot_ingaggio = 2;
  db.grid_acquisto.create(1);
  db.tot_acquisto = 1;
  db.grid_sponsor.create(217);
  db.grid_sponsor.set(SponsorCol::name, 9, "Bar Pinguino");
  db.squadra_id = 5;
  db.id_allenatore = 92;
  db.coachname = "Aldo";
  db.coachsurname = "D'Arco";
  db.dmds = 123456789;
  db.soldi = 9876543210.0;
  db.PENALIZ = 0.06;
  db.giorno_curr = 14;
  db.mese_curr = 9;
  db.anno_curr = 2019;
  db.lista_selezionati[0] = 2;
  db.lista_selezionati[1] = 3;
  db.lista_selezionati[2] = 29;
  db.trainin[4] = 3;
  db.selected[4] = 12;
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    make_career(g);
    g.sys = &messages;
    fresh.sys = &messages;
  }
  std::string file() const { return dir.file("save.ini"); }
  static void expect_same_career(const Db& a, const Db& b) {
    EXPECT_TRUE(a.grid_sponsor == b.grid_sponsor);
    EXPECT_TRUE(a.grid_champ == b.grid_champ);
    EXPECT_TRUE(a.grid_team == b.grid_team);
    EXPECT_TRUE(a.grid_coach == b.grid_coach);
    EXPECT_TRUE(a.grid_gior == b.grid_gior);
    EXPECT_TRUE(a.grid_match == b.grid_match);
    EXPECT_TRUE(a.grid_player == b.grid_player);
    EXPECT_TRUE(a.grid_stat == b.grid_stat);
    EXPECT_TRUE(a.grid_lineup == b.grid_lineup);
    EXPECT_TRUE(a.grid_new == b.grid_new);
    EXPECT_TRUE(a.grid_ingaggio == b.grid_ingaggio);
    EXPECT_TRUE(a.grid_acquisto == b.grid_acquisto);
    EXPECT_EQ(a.coachname, b.coachname);
    EXPECT_EQ(a.coachsurname, b.coachsurname);
    EXPECT_EQ(a.dmds, b.dmds);
    EXPECT_EQ(a.soldi, b.soldi);
    EXPECT_EQ(a.PENALIZ, b.PENALIZ);
    EXPECT_EQ(a.squadra_id, b.squadra_id);
    EXPECT_EQ(a.id_allenatore, b.id_allenatore);
    EXPECT_EQ(a.giorno_curr, b.giorno_curr);
    EXPECT_EQ(a.mese_curr, b.mese_curr);
    EXPECT_EQ(a.anno_curr, b.anno_curr);
    EXPECT_EQ(a.trainin, b.trainin);
    EXPECT_EQ(a.selected, b.selected);
    EXPECT_EQ(a.lista_selezionati, b.lista_selezionati);
    EXPECT_EQ(a.sponsor_scaduto, b.sponsor_scaduto);
    EXPECT_EQ(a.tot_player, b.tot_player);
    EXPECT_EQ(a.tot_news, b.tot_news);
    EXPECT_EQ(a.tot_ore, b.tot_ore);
  }
  testing::TempDir dir;
  RecordingSystemServices messages;
  Game g;
  Game fresh;
};

TEST_F(SaveFile, SaveThenLoadGivesBackTheCareerCellForCell) {
  g.db.pause = 1;                 // saved under the save dialog
  g.db.sponsor_scaduto[3] = 216;  // saved between the lapse of 28 June and the check of 1 July
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  LoadResult r = load_game(fresh, file());
  ASSERT_EQ(r.kind, LoadResult::Kind::loaded);
  EXPECT_EQ(r.room, 7);
  expect_same_career(g.db, fresh.db);
  EXPECT_EQ(fresh.db.pause, 0);
  EXPECT_EQ(fresh.db.Ads_Partita, 1);
  EXPECT_TRUE(fresh.db.grid_player.at(static_cast<int>(PlayerCol::numero), 3).is_text() == false);
  EXPECT_TRUE(fresh.db.grid_player.at(static_cast<int>(PlayerCol::numero), 4).is_text());
  ASSERT_FALSE(messages.messages().empty());
  EXPECT_EQ(messages.messages().back(), "Loading last saved game...");
  // Many cycles change nothing, the disguised values included.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(save_game(fresh, 7, file()).ok());
    Game again;
    ASSERT_EQ(load_game(again, file()).kind, LoadResult::Kind::loaded);
    expect_same_career(fresh.db, again.db);
  }
}

TEST_F(SaveFile, DisguisedKeysAndTheJuneOffers) {
  g.db.PROPOSTA = 0;
  g.db.opz1 = 33;
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  SettingsStore ini;
  ASSERT_TRUE(ini.open(file(), SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(ini.read_real("db", "current_page", 0), 123456789 * kDisguiseFactor);
  EXPECT_EQ(ini.read_real("db", "opz1", -5), -5);  // not written while no offer stands
  fresh.db.opz1 = 44;
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.opz1, 44);
  g.db.PROPOSTA = 1;
  g.db.opz2 = 12;
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.opz1, 33);
  EXPECT_EQ(fresh.db.opz2, 12);
}

TEST_F(SaveFile, FewerFavouritesLeaveOlderEntriesUnread) {
  g.db.lista_selezionati[0] = 5;
  for (int k = 1; k <= 5; ++k) g.db.lista_selezionati[k] = k;
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  g.db.lista_selezionati[0] = 3;
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  SettingsStore ini;
  ASSERT_TRUE(ini.open(file(), SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(ini.read_real("db", "pref[5]", -1), 5);
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.lista_selezionati[0], 3);
  EXPECT_EQ(fresh.db.lista_selezionati[4], 0);
}

TEST_F(SaveFile, NoSlotWhenTheFileOrTheRoomIsMissing) {
  fresh.db.language = 1;
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::no_save);
  EXPECT_EQ(messages.messages().back(), "Nessun salvataggio trovato");
  ASSERT_TRUE(save_game(g, 0, file()).ok());  // room 0: no saved game
  Db before = fresh.db;
  EXPECT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::no_save);
  EXPECT_TRUE(fresh.db == before);
}

TEST_F(SaveFile, DamagedFilesAreRefusedWholeAndTheCareerStays) {
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  std::string good;
  {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    good = ss.str();
  }
  auto edit = [&](const std::string& key, const std::string& value) {
    SettingsStore ini;
    ini.open(file());
    ini.write_string("db", key, value);
    ini.commit();
  };
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"truncated",
       [&] { std::ofstream(file(), std::ios::binary) << good.substr(0, good.size() / 2); }},
      {"player table text", [&] { edit("grid_player", "TBL1 43 2|n1;"); }},
      {"narrow table", [&] { edit("grid_new", "TBL1 3 0|"); }},
      {"count beyond its table", [&] { edit("t[4]", "100000"); }},
      {"club id", [&] { edit("i11", "92"); }},
      {"coach id", [&] { edit("idallenatore", "-1"); }},
      {"language", [&] { edit("lang", "7"); }},
      {"favourite", [&] { edit("pref[1]", "30"); }},
      {"lapsed sponsor", [&] { edit("spx[3]", "217"); }},
      {"date", [&] { edit("i13", "13"); }},
      {"room",
       [&] {
         SettingsStore ini;
         ini.open(file());
         ini.write_string("save", "room", "-3");
         ini.commit();
       }},
  };
  for (const Case& c : cases) {
    std::ofstream(file(), std::ios::binary) << good;
    c.damage();
    Game keep;
    make_career(keep);
    keep.sys = &messages;
    Db before = keep.db;
    EXPECT_EQ(load_game(keep, file()).kind, LoadResult::Kind::damaged) << c.what;
    EXPECT_TRUE(keep.db == before) << c.what;
    EXPECT_EQ(messages.messages().back(), "The saved game is damaged and cannot be loaded.")
        << c.what;
  }
  // A screen number the game does not have.
  std::ofstream(file(), std::ios::binary) << good;
  EXPECT_EQ(load_game(fresh, file(), [](int room) { return room == 3; }).kind,
            LoadResult::Kind::damaged);
}

TEST_F(SaveFile, AFailedWriteIsReportedAndTheOldSlotStays) {
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  // Tests run as root, so a blocked temporary file stands in for a folder we cannot write.
  std::filesystem::create_directory(file() + ".tmp");
  std::ofstream(file() + ".tmp/keep") << "x";
  g.db.dmds = 1;
  EXPECT_FALSE(save_game(g, 7, file()).ok());
  std::ofstream(dir.file("block")) << "x";
  EXPECT_FALSE(save_game(g, 7, dir.file("block/save.ini")).ok());
  std::filesystem::remove_all(file() + ".tmp");
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.dmds, 123456789);
}

TEST_F(SaveFile, AParkedStatisticsTableIsSavedAndPresentAfterwards) {
  D_GRID_STAT(g);
  ASSERT_FALSE(g.db.grid_stat.present());
  ASSERT_TRUE(save_game(g, 7, file()).ok());
  EXPECT_TRUE(g.db.grid_stat.present());
  EXPECT_EQ(g.db.grid_stat.num(StatCol::pti, 5), 17);
  C_GRID_STAT(g);  // finds it present: nothing to do
  ASSERT_EQ(load_game(fresh, file()).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(fresh.db.grid_stat.num(StatCol::pti, 5), 17);
}

}  // namespace
}  // namespace tarvolin
