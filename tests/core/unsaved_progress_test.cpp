// Unsaved progress: a career differs from its slot until a save writes it or a load reads it;
// any saved field or cell counts, the modal lock does not, and a failed save saves nothing.
#include "core/unsaved_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career_support.h"
#include "core/save_file.h"
#include "platform/later_writes.h"
#include "test_support.h"

namespace tarvolin {
namespace {

TEST(UnsavedProgress, ACareerDiffersFromItsSlotUntilSavedOrLoaded) {
  testing::TempDir dir;
  Game g;
  testing::start_season(g, 5, 20);
  EXPECT_TRUE(has_unsaved_progress(g)) << "never saved";
  ASSERT_TRUE(save_game(g, kRoomHub, dir.file("save.ini")).ok());
  EXPECT_FALSE(has_unsaved_progress(g));

  g.db.pause = 1;
  EXPECT_FALSE(has_unsaved_progress(g)) << "a dialog up is no progress";
  g.db.pause = 0;
  struct Change {
    const char* what;
    std::function<void()> make, undo;
  };
  const double money = g.db.soldi;
  const std::string surname = g.db.coachsurname;
  const double ovr = g.db.grid_player.num(PlayerCol::ovr, 7);
  const Change changes[] = {
      {"a saved number", [&] { g.db.soldi += 1; }, [&] { g.db.soldi = money; }},
      {"a saved text", [&] { g.db.coachsurname += "x"; }, [&] { g.db.coachsurname = surname; }},
      {"a cell", [&] { g.db.grid_player.set(PlayerCol::ovr, 7, ovr + 1); },
       [&] { g.db.grid_player.set(PlayerCol::ovr, 7, ovr); }},
      {"a cell's kind", [&] { g.db.grid_player.set(PlayerCol::ovr, 7, std::to_string(ovr)); },
       [&] { g.db.grid_player.set(PlayerCol::ovr, 7, ovr); }},
      {"a row more", [&] { g.db.grid_new.add_row(); },
       [&] { g.db.grid_new.resize(g.db.grid_new.width(), g.db.grid_new.height() - 1); }},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_TRUE(has_unsaved_progress(g)) << c.what;
    c.undo();
    EXPECT_FALSE(has_unsaved_progress(g)) << c.what << ", undone";
  }

  g.db.soldi += 1;
  {
    testing::FileSizeLimit small(4096);  // the slot cannot be written
    EXPECT_FALSE(save_game(g, kRoomHub, dir.file("save.ini")).ok());
  }
  EXPECT_TRUE(has_unsaved_progress(g)) << "a failed save saved nothing";
  Game loaded;
  ASSERT_EQ(load_game(loaded, dir.file("save.ini")).kind, LoadResult::Kind::loaded);
  EXPECT_FALSE(has_unsaved_progress(loaded));
  EXPECT_EQ(loaded.db.soldi, g.db.soldi - 1) << "the career in memory is a Denarius ahead";
}

// The autosave's file is written while the game goes on: it counts once it is on the disk, and
// one the disk refused is told at the next autosave.
TEST(UnsavedProgress, AnAutosaveCountsOnceItsFileIsWritten) {
  testing::TempDir dir;
  Game g;
  testing::start_season(g, 5, 20);
  ASSERT_TRUE(save_game_later(g, kRoomHub, dir.file("save.ini")).ok());
  EXPECT_FALSE(has_unsaved_progress(g));
  Game loaded;
  ASSERT_EQ(load_game(loaded, dir.file("save.ini")).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(loaded.db.soldi, g.db.soldi);

  const std::string gone = dir.file("gone/save.ini");  // a folder that is not there
  ASSERT_TRUE(save_game_later(g, kRoomHub, gone).ok()) << "the career itself is sound";
  EXPECT_TRUE(has_unsaved_progress(g)) << "its file never landed";
  ASSERT_TRUE(save_game_later(g, kRoomHub, gone).ok());
  wait_for_writes(gone);  // else the next hand-over takes its place, unwritten
  EXPECT_EQ(save_game_later(g, kRoomHub, gone).error, FileError::kWriteFailed)
      << "the one before failed";
}

}  // namespace
}  // namespace tarvolin
