// The way into the game, walked by taps through the runtime from the program's start: a new
// career from the main menu to the hub, CONTINUE on a saved career, and a hidden star-team name.
// Every screen on the way is written to build/screens/ for a person to look at.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "season/career_start.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/keyboard_typing.h"
#include "ui/promo/reward_toast.h"
#include "ui/screen_driver.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"
#include "ui/start/nuovo_coach.h"

namespace tarvolin {
namespace {

using testing::centre_of;
using testing::form_button;
using testing::ScreenDriver;

class StartWalk : public ::testing::Test {
 protected:
  void tap_area(std::span<const TapArea> rows, int id) { d.tap_area(rows, id); }
  void close_message() {
    ASSERT_NE(d.rt.find<message>(), nullptr);
    auto [x, y] = form_button(DialogForm::kMiddle);
    d.tap(x, y);
  }
  // Opens the keyboard from a field, types, and presses the keyboard's OK.
  void fill(InputField* f, std::string_view text, const std::string& shot = "") {
    d.tap(f->x() + f->width() / 2, f->y() + f->height() / 2);
    keyboard_obj* k = open_keyboard_of(d.rt);
    ASSERT_NE(k, nullptr);
    d.frames(30);
    testing::type_text(d, k, text);
    if (!shot.empty()) d.shot(shot);
    testing::tap_key(d, k, keyboard_obj::kOk);
    d.frames(1);
    EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
    EXPECT_EQ(f->texto, text);
  }
  // From the main menu through the form (names, age, face) and the loading screen to the
  // championship choice.
  void new_coach(std::string_view surname, std::string_view name, std::string_view age,
                 const std::string& shots = "") {
    tap_area(main_menu::areas(), main_menu::kNewGame);
    d.frames(1);
    ASSERT_EQ(d.rt.current_room(), kRoomNewCoach);
    nuovo_coach* form = d.rt.find<nuovo_coach>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(d.g.db.pause, 1) << "the welcome message holds the form";
    if (!shots.empty()) d.shot(shots + "_new_coach_welcome");
    close_message();
    EXPECT_EQ(d.g.db.pause, 0);
    fill(form->surname, surname, shots.empty() ? "" : shots + "_keyboard");
    fill(form->name, name);
    fill(form->age, age);
    tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
    tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
    tap_area(nuovo_coach::areas(), nuovo_coach::kArrowLeft);
    EXPECT_EQ(form->face, 95);
    if (!shots.empty()) d.shot(shots + "_new_coach_form");
    // OK acts on the press: the loading screen opens at the end of its frame.
    auto [ok_x, ok_y] = centre_of(testing::area_of(nuovo_coach::areas(), nuovo_coach::kOk));
    d.press(ok_x, ok_y);
    ASSERT_EQ(d.rt.current_room(), kRoomLoading);
    loading* l = d.rt.find<loading>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->timer_left(loading::kBuildTimer), loading::kBuildFrames);
    d.release(ok_x, ok_y);
    if (!shots.empty()) d.shot(shots + "_loading");
    // The loading screen's frames: the career is built in the 20th, then the choice opens.
    d.frames(l->timer_left(loading::kBuildTimer) - 1);
    EXPECT_FALSE(d.g.career_in_memory) << "nothing is built before the 20th frame";
    EXPECT_EQ(d.rt.current_room(), kRoomLoading);
    d.frames(1);
    EXPECT_TRUE(d.g.career_in_memory);
    ASSERT_EQ(d.rt.current_room(), kRoomChampionshipChoice);
  }

  ScreenDriver d{ScreenDriver::Start::Launch};
};

TEST_F(StartWalk, FromTheMainMenuToTheHubThroughANewCareer) {
  Db& db = d.g.db;
  ASSERT_EQ(d.rt.current_room(), kRoomMainMenu);
  EXPECT_EQ(db.pause, 0);
  d.shot("start_main_menu");

  // The Italian flag: its message in Italian, the tables relabelled on the next frame.
  tap_area(main_menu::areas(), main_menu::kLang1);
  EXPECT_EQ(db.language, 1);
  message* m = d.rt.find<message>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text, "##LINGUA SCELTA##ITALIANO!") << "a short message gains its line break";
  d.shot("start_main_menu_flag_message");
  close_message();
  EXPECT_EQ(db.grid_champ.str(ChampCol::name, 5), "Serie A");

  new_coach("Rossetti", "Aldo", "47", "start");
  EXPECT_EQ(db.coachsurname, "Rossetti");
  EXPECT_EQ(db.coachname, "Aldo");
  EXPECT_EQ(db.coachage, 47);
  EXPECT_EQ(db.coachface, 95);
  d.shot("start_championship_choice");

  // League C, then a drag and glide down its club list.
  tap_area(choose_champ_menu::areas(), 3);
  d.frames(1);
  ASSERT_EQ(d.rt.current_room(), kRoomTeamChoice);
  EXPECT_EQ(db.selected[0], 3);
  choose_team_menu* list = d.rt.find<choose_team_menu>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->clubs().size(), 16u);
  d.shot("start_team_choice");
  d.drag(360, 1100, 800, 6);
  const float dragged = list->list().offset();
  EXPECT_LT(dragged, -250);
  d.frames(40);
  EXPECT_LT(list->list().offset(), dragged) << "the list glides on after the finger lifts";
  EXPECT_GE(list->list().offset(), kViewHeight - choose_team_menu::kListTop - 16 * 120.0f);
  d.shot("start_team_choice_scrolled");

  // A row now in view: its club's preview opens.
  const int k = 12;
  const int club = list->clubs()[k];
  d.tap(360, list->row_top(k) + 60);
  question* q = d.rt.find<question>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->situation, 1);
  EXPECT_EQ(db.squadra_id, club);
  EXPECT_EQ(q->qsd0, db.name_from_team(club));
  EXPECT_EQ(q->qs1, "OVERALL MEDIO:##FINANZE:##PROBABILE OBIETTIVO:###STELLA:#");
  EXPECT_TRUE(q->question_text.empty());
  EXPECT_EQ(db.pause, 1);
  d.shot("start_club_preview");
  testing::expect_texts_inside(*d.canvas, q->text_slots(*d.canvas), "club preview");

  // YES: the career starts at that club and the hub opens.
  auto [yes_x, yes_y] = form_button(DialogForm::kLeft);
  d.tap(yes_x, yes_y);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.pause, 0);
  EXPECT_EQ(db.squadra_id, club);
  EXPECT_EQ(db.id_allenatore, 92);
  EXPECT_EQ(db.coach_from_team(club), 92);
  EXPECT_EQ(db.grid_coach.str(CoachCol::surname, 92), "Rossetti");
  ASSERT_GE(db.tot_news, 1);
  EXPECT_NE(db.grid_new.str(NewCol::title, 0).find("Aldo Rossetti"), std::string::npos)
      << "the new coach's news comes first";
  ASSERT_EQ(d.rt.count<reward_toast>(), 1) << "the career's first diamond on its way";
  EXPECT_EQ(d.rt.find<reward_toast>()->card().cosa, kRewardDiamonds);
}

TEST_F(StartWalk, ContinueReopensTheSavedCareerWhereItWasSaved) {
  {
    // A career saved elsewhere in this folder, in Spanish, on a later day.
    Game saved;
    saved.rng.set_fixed_seed(5);
    Create_Db(saved);
    saved.db.coachname = "Lidia";
    saved.db.coachsurname = "Ferranti";
    New_Career_Load(saved);
    saved.db.squadra_id = 40;
    Inizio_Partita(saved);
    saved.db.language = 2;
    saved.db.giorno_curr = 9;
    ASSERT_TRUE(save_game(saved, kRoomHub, "save.ini").ok());
  }
  Db& db = d.g.db;
  tap_area(main_menu::areas(), main_menu::kContinue);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.squadra_id, 40);
  EXPECT_EQ(db.coachsurname, "Ferranti");
  EXPECT_EQ(db.giorno_curr, 9);
  EXPECT_EQ(db.language, 2);
  EXPECT_EQ(db.Ads_Partita, 1);
  EXPECT_EQ(db.pause, 0);
  EXPECT_EQ(db.grid_champ.str(ChampCol::name, 5), "Liga A") << "relabelled in the saved language";
}

TEST_F(StartWalk, ContinueWithNoSaveOrADamagedOneKeepsTheMenu) {
  Db& db = d.g.db;
  tap_area(main_menu::areas(), main_menu::kContinue);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomMainMenu);
  ASSERT_EQ(d.sys.messages().size(), 1u);
  EXPECT_EQ(d.sys.messages()[0], "No save file found");
  EXPECT_FALSE(d.g.career_in_memory);

  testing::put_bytes("save.ini", "[save]\nroom = 3\n[db]\nlang = 1\ni11 = 4\n");
  d.sys.clear();
  tap_area(main_menu::areas(), main_menu::kContinue);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomMainMenu);
  ASSERT_FALSE(d.sys.messages().empty());
  EXPECT_EQ(d.sys.messages().back(), "The saved game is damaged and cannot be loaded.");
  EXPECT_EQ(db.language, 0) << "nothing of the damaged slot was taken";
  EXPECT_EQ(db.squadra_id, 100);
  EXPECT_EQ(db.pause, 0) << "the menu still answers";
  tap_area(main_menu::areas(), main_menu::kNewGame);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomNewCoach);
}

TEST_F(StartWalk, AHiddenStarTeamNameRebuildsTwoClubsOfLeagueA) {
  Db& db = d.g.db;
  new_coach("GORTLEVN", "WEKA", "");
  EXPECT_EQ(db.coachage, 40);
  EXPECT_EQ(db.name_from_team(10), "Fornavela");
  EXPECT_EQ(db.finanze_from_team(10), 2600000);
  EXPECT_EQ(db.name_from_team(7), "Dream Team");
  EXPECT_EQ(db.finanze_from_team(7), 3500000);
  for (int id : {6, 8, 9, 13, 14, 15, 16, 17, 18, 69}) EXPECT_EQ(db.team_from_player(id), 10) << id;
  for (int id : {2, 3, 4, 5, 20, 21, 23, 24, 34, 43}) EXPECT_EQ(db.team_from_player(id), 7) << id;
  EXPECT_EQ(db.scadenza_from_player(3), 0);

  // Both stand in League A's list, each previewed with ten "$".
  tap_area(choose_champ_menu::areas(), 5);
  d.frames(1);
  choose_team_menu* list = d.rt.find<choose_team_menu>();
  ASSERT_NE(list, nullptr);
  for (int club : {7, 10}) {
    const auto& clubs = list->clubs();
    const int k = static_cast<int>(std::find(clubs.begin(), clubs.end(), club) - clubs.begin());
    ASSERT_LT(k, static_cast<int>(clubs.size()));
    // Rows below the screen are dragged into view first.
    if (list->row_top(k) + 60 > kViewHeight - 100) {
      d.drag(360, 1100, 1100 - (list->row_top(k) - 640), 8);
      d.frames(80);
    }
    ASSERT_LT(list->row_top(k) + 60, kViewHeight);
    d.tap(360, list->row_top(k) + 60);
    question* q = d.rt.find<question>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(db.squadra_id, club);
    EXPECT_NE(q->qd1.find("$$$$$$$$$$"), std::string::npos) << q->qd1;
    if (club == 10) d.shot("start_club_preview_star_team");
    auto [no_x, no_y] = form_button(DialogForm::kMiddle);
    d.tap(no_x, no_y);
    EXPECT_EQ(d.rt.find<question>(), nullptr);
  }
}

}  // namespace
}  // namespace tarvolin
