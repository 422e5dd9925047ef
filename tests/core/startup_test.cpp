/*
 * Checks what is in memory at each stage of starting the game: after creation, after a new career
 * is loaded, and after a save is read back. Each test gets a freshly created database in a
 * temporary directory of its own. Creation leaves the player, coach, match and news tables absent,
 * and loading a career then brings them in, so the later tests call the career load first.
 */
#include "core/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "build_settings.h"
#include "core/save_file.h"
#include "test_support.h"

namespace tarvolin {
namespace {

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is entered before creation because the tests use relative paths such as
    // names.txt and save.ini.
    in_dir = std::make_unique<testing::InDir>(dir.path());
    g.rng.set_fixed_seed(42);
    Create_Db(g);
  }
  testing::TempDir dir;
  // Declared after dir, so it is destroyed first, while the temporary directory object still
  // exists.
  std::unique_ptr<testing::InDir> in_dir;
  Game g;
};

TEST_F(StartUp, CreationBuildsTheReferenceTablesClubsAndLineUpsOnly) {
  const Db& db = g.db;
  EXPECT_TRUE(std::filesystem::exists("names.txt"));
  EXPECT_TRUE(std::filesystem::exists("surnames.txt"));
  EXPECT_EQ(db.grid_cat.height(), 16);
  EXPECT_EQ(db.grid_nation.height(), 119);
  EXPECT_EQ(db.grid_inj.height(), 35);
  EXPECT_EQ(db.grid_champ.height(), 6);
  EXPECT_EQ(db.grid_team.height(), 92);
  EXPECT_EQ(db.grid_gior.height(), 47);
  EXPECT_EQ(db.grid_lineup.height(), 92);
  // Slots 1 to 10 are read by plain column number through the base class.
  for (int t = 0; t < 92; ++t)
    for (int s = 1; s <= 10; ++s) ASSERT_EQ(db.grid_lineup.Table::num(s, t), kNoPlayer);
  EXPECT_EQ(db.suggerimenti0.size(), 46u);
  EXPECT_EQ(db.suggerimenti2.size(), 46u);
  for (const Table* t :
       std::initializer_list<const Table*>{&db.grid_player, &db.grid_coach, &db.grid_stat,
                                           &db.grid_sponsor, &db.grid_match, &db.grid_new})
    EXPECT_FALSE(t->present());
  EXPECT_EQ(db.match_score, -1);
  EXPECT_EQ(db.mem_trad[0], 5);
  EXPECT_EQ(db.grid_nation.str(NationCol::name, 11), "Belgium");
  // No account is set in this build: the rewarded-video network stays off, never in test mode.
  EXPECT_FALSE(g.rewarded_video.test_mode);
  EXPECT_EQ(g.rewarded_video.started, !std::string(TARVOLIN_REWARDED_VIDEO_ACCOUNT).empty());
}

TEST_F(StartUp, NewCareerLoadBuildsTheCareerTables) {
  // A value other than 1, so the check below proves that the career load resets it.
  g.db.trainin.fill(4);
  New_Career_Load(g);
  const Db& db = g.db;
  EXPECT_EQ(db.tot_player, 1285);
  EXPECT_EQ(db.tot_stat, 1285);
  EXPECT_EQ(db.grid_player.height(), 1285);
  EXPECT_EQ(db.tot_coach, 92);
  EXPECT_EQ(db.tot_sponsor, 217);
  for (double t : db.trainin) EXPECT_EQ(t, 1);
  // Present with no rows is different from absent, which is how creation leaves the match and news
  // tables.
  for (const Table* t : std::initializer_list<const Table*>{&db.grid_match, &db.grid_new,
                                                            &db.grid_ingaggio, &db.grid_acquisto}) {
    EXPECT_TRUE(t->present());
    EXPECT_EQ(t->height(), 0);
  }
  EXPECT_EQ(db.grid_match.width(), 12);
  EXPECT_EQ(db.grid_new.width(), 11);
  EXPECT_EQ(db.grid_ingaggio.width(), 10);
  EXPECT_EQ(db.grid_acquisto.width(), 8);
  for (int p = 0; p < 1285; ++p) {
    ASSERT_EQ(db.inj_from_player(p), kAvailable);
    ASSERT_EQ(db.futuro_from_player(p), kNoClub);
    ASSERT_EQ(db.pres_from_player(p), kNoClub);
    for (int c = 0; c < 15; ++c) ASSERT_EQ(db.grid_stat.Table::num(c, p), 0);
  }
}

TEST_F(StartUp, ASecondCareerStartsFromAFreshStart) {
  New_Career_Load(g);
  // Counts left over from the first career must not carry over: adding to them would give more
  // than 1285. The language and the coach's name must survive.
  g.db.tot_player += 40;  // as a long career would leave it
  g.db.tot_match = 300;
  g.db.language = 1;
  g.db.coachname = "Nina";
  New_Career_Load(g);
  EXPECT_EQ(g.db.tot_player, 1285);
  EXPECT_EQ(g.db.tot_match, 0);
  EXPECT_EQ(g.db.language, 1);
  EXPECT_EQ(g.db.coachname, "Nina");
  EXPECT_EQ(g.db.grid_champ.str(ChampCol::name, 5), "Serie A");
}

TEST_F(StartUp, ACareerSavesAndLoadsBackWhole) {
  New_Career_Load(g);
  // Club and coach are set as a pair, since saving refuses a user's club that has another coach.
  g.db.squadra_id = 12;
  g.db.id_allenatore = 12;
  ASSERT_TRUE(save_game(g, 3, "save.ini").ok());
  Game other;
  // With another seed and no career loaded, the player, coach and sponsor tables can match only if
  // they came from the file.
  other.rng.set_fixed_seed(7);
  Create_Db(other);
  ASSERT_EQ(load_game(other, "save.ini").kind, LoadResult::Kind::loaded);
  EXPECT_TRUE(other.db.grid_player == g.db.grid_player);
  EXPECT_TRUE(other.db.grid_team == g.db.grid_team);
  EXPECT_TRUE(other.db.grid_coach == g.db.grid_coach);
  EXPECT_TRUE(other.db.grid_sponsor == g.db.grid_sponsor);
}

}  // namespace
}  // namespace tarvolin
