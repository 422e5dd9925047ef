// The window's close button: with progress the save slot lacks, on a screen of the career, the
// save-or-exit dialog asks first; with nothing unsaved (the main menu, a career just saved or
// loaded) the program quits at once.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "core/startup.h"
#include "core/unsaved_progress.h"
#include "season/career_start.h"
#include "ui/dialogs/questionsave.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/start/main_menu.h"

namespace tarvolin {
namespace {

using testing::HubDriver;
using testing::ScreenDriver;

void press_close(ScreenDriver& d) {
  d.rt.inject_close();
  d.frames(1);
}

// The news screen's CONTINUE, until the day is over and the date white again.
void play_a_day(HubDriver& d) {
  Db& db = d.g.db;
  const double day = db.giorno_curr;
  d.choose(1);
  for (int frame = 0; frame < 5000 && db.giorno_curr == day; ++frame) {
    news_inbox* news = d.find<news_inbox>();
    if (news != nullptr && db.pause == 0 && d.g.hub_menu.coloredelladata == kDateWhite) {
      d.tap(620, news_inbox::kBarTop + 58);
      continue;
    }
    d.close_messages();
    d.frames(1);
  }
  ASSERT_NE(db.giorno_curr, day);
  // The day's rewards fly to their balances and are credited as they land.
  for (int frame = 0; frame < 2000 && (d.g.hub_menu.coloredelladata != kDateWhite ||
                                       d.rt.count<reward_toast>() > 0);
       ++frame) {
    d.close_messages();
    d.frames(1);
  }
  d.close_messages();
}

TEST(WindowClose, AfterAPlayedDayTheHubAsksAndAfterSaveItQuits) {
  HubDriver d;
  d.g.db.simulazione = 1;  // the user's matches too are played off screen
  const std::string slot = d.file("save.ini");
  ASSERT_TRUE(save_game(d.g, kRoomHub, slot).ok());
  EXPECT_FALSE(has_unsaved_progress(d.g)) << "just saved";
  play_a_day(d);
  ASSERT_TRUE(has_unsaved_progress(d.g)) << "a day played since";

  press_close(d);
  EXPECT_FALSE(d.rt.quit_requested());
  ASSERT_EQ(d.rt.count<questionsave>(), 1);
  press_close(d);
  EXPECT_EQ(d.rt.count<questionsave>(), 1) << "never a second one";
  EXPECT_FALSE(d.rt.quit_requested());
  d.shot("window_close_question");

  d.find<questionsave>()->save_path = slot;
  d.tap(kDialogX + 120, kDialogY + 655);  // SAVE
  EXPECT_EQ(d.rt.count<questionsave>(), 0);
  d.close_messages();
  EXPECT_FALSE(has_unsaved_progress(d.g));
  press_close(d);
  EXPECT_TRUE(d.rt.quit_requested()) << "nothing unsaved after SAVE";
}

TEST(WindowClose, ACareerNeverSavedAsksOnAnyScreenOfItAndSavesAtTheHub) {
  HubDriver d;
  EXPECT_TRUE(has_unsaved_progress(d.g)) << "a new career, never saved";
  d.rt.register_room(kRoomCurrency, [](Runtime&) {});
  d.rt.goto_room(kRoomCurrency);
  d.frames(1);
  press_close(d);
  ASSERT_NE(d.find<questionsave>(), nullptr);
  const std::string slot = d.file("save.ini");
  d.find<questionsave>()->save_path = slot;
  d.tap(kDialogX + 120, kDialogY + 655);  // SAVE
  d.frames(1);
  EXPECT_EQ(load_game(d.g, slot).room, kRoomHub) << "a slot the game can load: at the hub";
}

TEST(WindowClose, OnTheMainMenuItQuitsAtOnce) {
  ScreenDriver d(ScreenDriver::Start::Launch);
  ASSERT_EQ(d.rt.current_room(), kRoomMainMenu);
  press_close(d);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(d.rt.find<questionsave>(), nullptr);
}

TEST(WindowClose, ACareerJustLoadedQuitsAtOnceAndAsksOnceChanged) {
  ScreenDriver d(ScreenDriver::Start::Launch);
  const std::string slot = d.file("save.ini");
  {
    Game saved;
    saved.rng.set_fixed_seed(3);
    Create_Db(saved);
    New_Career_Load(saved);
    saved.db.squadra_id = 20;
    Inizio_Partita(saved);
    ASSERT_TRUE(save_game(saved, kRoomHub, slot).ok());
  }
  register_hub_rooms(d.rt, d.g);
  ASSERT_TRUE(continue_saved_career(d.rt, d.g, slot));
  d.frames(3);
  ASSERT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_FALSE(has_unsaved_progress(d.g)) << "the hub's start and the relabel change nothing";
  d.g.db.soldi += 1;
  EXPECT_TRUE(has_unsaved_progress(d.g));
  d.g.db.soldi -= 1;
  press_close(d);
  EXPECT_TRUE(d.rt.quit_requested());
}

}  // namespace
}  // namespace tarvolin
