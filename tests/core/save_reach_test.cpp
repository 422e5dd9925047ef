// What the game can reach it can save and load, and what the loader would refuse is never
// written: values far along a long career, and the rules across tables that the season's
// routines rely on, on a career played to the last days of its playoffs.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "real_career.h"
#include "save_edits.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// A career played to 6 June 2018: the League A final is still to be decided, every other
// series has given its right.
struct JuneCareer {
  testing::TempDir dir;
  Game g;
  std::string bytes;
  JuneCareer() {
    testing::InDir in(dir.path());
    testing::play_real_career(g, 7, 20, 340);
    EXPECT_EQ(g.db.giorno_curr, 6);
    EXPECT_EQ(g.db.mese_curr, 6);
    EXPECT_EQ(save_fault(g.db), "");
    EXPECT_TRUE(save_game(g, kRoomHub, dir.file("save.ini")).ok());
    bytes = testing::bytes_of(dir.file("save.ini"));
  }
};

const JuneCareer& june() {
  static const JuneCareer career;
  return career;
}

// The first club that `pick` accepts.
int club_where(const std::function<bool(int)>& pick) {
  for (int t = 0; t < 92; ++t)
    if (pick(t)) return t;
  ADD_FAILURE() << "no such club";
  return 0;
}

TEST(SaveReach, ValuesOfALongCareerSaveAndLoadBack) {
  const Db& base = june().g.db;
  const int user_coach = row_of(base.id_allenatore);
  const double most = std::numeric_limits<double>::max();
  struct Case {
    const char* what;
    std::function<void(Db&)> edit;
  };
  const Case cases[] = {
      // A cup won at 9.99: the board's confidence is raised while below 10.
      {"confidence 10.99", [](Db& db) { db.grid_team.set(TeamCol::fiducia, 3, 10.99); }},
      {"confidence after a crisis", [](Db& db) { db.grid_team.set(TeamCol::fiducia, 3, -0.01); }},
      // Money almost doubles every season: 1e15 is passed after about 29 of them.
      {"money 1e16", [](Db& db) { db.grid_team.set(TeamCol::finanze, 0, 1e16); }},
      {"money 1e30", [](Db& db) { db.grid_team.set(TeamCol::budget, 0, 1e30); }},
      {"debt 1e20", [](Db& db) { db.grid_team.set(TeamCol::finanze, 1, -1e20); }},
      {"the most money", [most](Db& db) { db.grid_team.set(TeamCol::finanze, 2, most); }},
      {"prices and wages",
       [](Db& db) {
         db.grid_player.set(PlayerCol::prezzo, 5, 3e17);
         db.grid_team.set(TeamCol::tetto, 5, 2e17);
       }},
      {"coin money and diamonds",
       [](Db& db) {
         db.soldi = 4e18;
         db.dmds = 7e15;
       }},
      // Level-ups and the shop raise the user's coach past 100.
      {"coach skills past 100",
       [user_coach](Db& db) {
         for (CoachCol c : {CoachCol::ab, CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                            CoachCol::mercato})
           db.grid_coach.set(c, user_coach, 260.5);
         db.grid_coach.set(CoachCol::level, user_coach, 250.0);
       }},
      {"an age of 999", [](Db& db) { db.coachage = kMaxCoachAge; }},
      {"experience not yet a level",
       [user_coach](Db& db) { db.grid_coach.set(CoachCol::esperienza, user_coach, 99.0); }},
      {"tallies of centuries", [](Db& db) { db.grid_stat.set(StatCol::pti, 0, 1e8); }},
      {"a dismissed coach waiting for an offer",
       [user_coach](Db& db) {
         db.grid_team.set(TeamCol::coach, row_of(db.squadra_id), static_cast<double>(kNoClub));
         db.grid_coach.set(CoachCol::team, user_coach, static_cast<double>(kNoClub));
       }},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    Game g;
    g.db = base;
    c.edit(g.db);
    EXPECT_EQ(save_fault(g.db), "") << c.what;
    ASSERT_TRUE(save_game(g, kRoomHub, dir.file("save.ini")).ok()) << c.what;
    Game loaded;
    ASSERT_EQ(load_game(loaded, dir.file("save.ini")).kind, LoadResult::Kind::loaded) << c.what;
    for (const SavedTable& t : saved_tables())
      EXPECT_TRUE(t.of(g.db) == t.of(loaded.db)) << c.what << ": " << t.key;
    EXPECT_EQ(loaded.db.soldi, g.db.soldi) << c.what;
    EXPECT_EQ(loaded.db.dmds, g.db.dmds) << c.what;
    EXPECT_EQ(loaded.db.coachage, g.db.coachage) << c.what;
  }
}

// Each state is sound cell by cell, but the season change would break on it: saving refuses it
// and leaves the slot as it was, and loading refuses the same state in a file.
TEST(SaveReach, StatesTheSeasonChangeCannotTakeAreNeitherWrittenNorLoaded) {
  const Db& base = june().g.db;
  struct Case {
    const char* what;
    const char* table;  // the table the edit changes, for the file's copy; null for a key
    std::function<void(Db&)> edit;
  };
  const Case cases[] = {
      {"a club moved to another championship", "grid_team",
       [](Db& db) {
         const int t = club_where([&](int c) { return db.champ_from_team(c) == 0; });
         db.grid_team.set(TeamCol::champ, t, 1.0);
       }},
      {"a right given on 6 June to a club whose series is over", "grid_team",
       [](Db& db) {
         const int t = club_where([&](int c) {
           return db.champ_from_team(c) == 4 && db.diritto_from_team(c) == 0 &&
                  db.playoff_from_team(c) == 0;
         });
         db.grid_team.set(TeamCol::diritto, t, 1.0);
       }},
      {"a right taken away", "grid_team",
       [](Db& db) {
         const int t = club_where([&](int c) { return db.diritto_from_team(c) == 2; });
         db.grid_team.set(TeamCol::diritto, t, 0.0);
       }},
      {"a right for a club still in the final", "grid_team",
       [](Db& db) {
         const int t = club_where([&](int c) { return db.playoff_from_team(c) == 506; });
         db.grid_team.set(TeamCol::diritto, t, 1.0);
       }},
      {"another championship's series", "grid_team",
       [](Db& db) {
         const int t = club_where([&](int c) { return db.playoff_from_team(c) == 506; });
         db.grid_team.set(TeamCol::playoff, t, 505.0);
       }},
      {"a series after the season start", "grid_team",
       [](Db& db) {
         db.giorno_curr = 1;
         db.mese_curr = 7;
       }},
      {"the user's club with another coach", "grid_team",
       [](Db& db) {
         const int other = row_of(db.coach_from_team(row_of(db.squadra_id) + 1));
         db.grid_team.set(TeamCol::coach, row_of(db.squadra_id), static_cast<double>(other));
       }},
      {"the user's coach at another club", "grid_coach",
       [](Db& db) {
         db.grid_coach.set(CoachCol::team, row_of(db.id_allenatore), db.squadra_id + 1);
       }},
      {"a count short of its table's rows", nullptr, [](Db& db) { db.tot_news -= 1; }},
  };
  testing::TempDir dir;
  const std::string slot = dir.file("save.ini");
  for (const Case& c : cases) {
    testing::put_bytes(slot, june().bytes);
    Game g;
    g.db = base;
    c.edit(g.db);
    EXPECT_NE(save_fault(g.db), "") << c.what;
    EXPECT_EQ(save_game(g, kRoomHub, slot).error, FileError::kBadText) << c.what;
    EXPECT_EQ(testing::bytes_of(slot), june().bytes) << c.what << ": the slot changed";

    std::string file = june().bytes;
    if (c.table) {
      for (const SavedTable& t : saved_tables())
        if (std::string(t.key) == c.table) file = testing::with_table(file, t.key, t.of(g.db));
    }
    file = testing::with_key(file, "i12", format_settings_number(g.db.giorno_curr));
    file = testing::with_key(file, "i13", format_settings_number(g.db.mese_curr));
    file = testing::with_key(file, "t[7]", format_settings_number(g.db.tot_news));
    testing::put_bytes(slot, file);
    Game other;
    other.db = base;
    EXPECT_EQ(load_game(other, slot).kind, LoadResult::Kind::damaged) << c.what;
    EXPECT_TRUE(other.db == base) << c.what << ": the career in memory changed";
  }
}

}  // namespace
}  // namespace tarvolin
