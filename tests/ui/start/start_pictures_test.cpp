// Every screen of the way into the game in each language, written to build/screens/ for a person
// to look at, each text checked to stay inside its box.
#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/screen_driver.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"
#include "ui/start/nuovo_coach.h"

namespace tarvolin {
namespace {

using testing::expect_texts_inside;
using testing::form_button;
using testing::ScreenDriver;

// One driver serves the three languages, so each pass begins in the state the pass before left.
// That is why the welcome message and the club preview are both closed by a tap.
TEST(StartPictures, EveryScreenInEachLanguage) {
  ScreenDriver d{ScreenDriver::Start::Launch};
  d.g.db.coachsurname = "Abcdefghijklmnopqr";  // the longest surname the form keeps
  New_Career_Load(d.g);
  Canvas& c = *d.canvas;
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    // A new language number leaves the names already in the tables as they were, so they are
    // rewritten before any screen of this pass is drawn.
    Relabel_Reference_Tables(d.g);
    const std::string l = names[lang];
    auto go = [&](Room room) {
      d.rt.goto_room(room);
      d.frames(1);
      ASSERT_EQ(d.rt.current_room(), room);
    };

    go(kRoomMainMenu);
    d.shot("start_main_menu_" + l);
    expect_texts_inside(c, d.rt.find<main_menu>()->text_slots(), "main menu " + l);

    go(kRoomNewCoach);
    d.frames(1);  // the welcome message's line break
    d.shot("start_new_coach_welcome_" + l);
    message* welcome = d.rt.find<message>();
    ASSERT_NE(welcome, nullptr);
    expect_texts_inside(c, welcome->text_slots(c), "welcome " + l);
    // The form stands under the welcome message, which has to be closed before the form gets its
    // own picture.
    auto [ok_x, ok_y] = form_button(DialogForm::kMiddle);
    d.tap(ok_x, ok_y);
    d.shot("start_new_coach_" + l);
    nuovo_coach* form = d.rt.find<nuovo_coach>();
    ASSERT_NE(form, nullptr);
    expect_texts_inside(c, form->text_slots(), "new coach " + l);
    for (InputField* f :
         {static_cast<InputField*>(form->surname), static_cast<InputField*>(form->name),
          static_cast<InputField*>(form->age)}) {
      const TextSlot hint = f->text_slot(c);
      expect_texts_inside(c, {hint}, "new coach field " + l);
      // Each hint keeps to one line within the box's margins.
      const TextBox drawn = drawn_box(c, hint);
      // A hint that wrapped would be about two line heights tall and fail here. The half unit in
      // these three checks allows for rounding.
      EXPECT_LE(drawn.bottom - drawn.top, c.line_height(hint.style.size) + 0.5f) << hint.text;
      EXPECT_GE(drawn.left, f->x() + InputField::kTextInset - 0.5f) << hint.text;
      EXPECT_LE(drawn.right, f->x() + f->width() - InputField::kTextInset + 0.5f) << hint.text;
    }

    go(kRoomLoading);
    d.shot("start_loading_" + l);
    expect_texts_inside(c, d.rt.find<loading>()->text_slots(c), "loading " + l);

    go(kRoomChampionshipChoice);
    d.shot("start_championship_choice_" + l);
    expect_texts_inside(c, d.rt.find<choose_champ_menu>()->text_slots(), "championships " + l);

    // In play the tap on a championship sets this slot. The room is entered directly here, so the
    // league whose clubs are listed is set by hand.
    d.g.db.selected[0] = 1;
    go(kRoomTeamChoice);
    d.shot("start_team_choice_" + l);
    choose_team_menu* list = d.rt.find<choose_team_menu>();
    expect_texts_inside(c, list->text_slots(), "club choice " + l);
    d.tap(360, list->row_top(1) + 60);
    question* q = d.rt.find<question>();
    ASSERT_NE(q, nullptr);
    d.shot("start_club_preview_" + l);
    expect_texts_inside(c, q->text_slots(c), "club preview " + l);
    // On a question the middle button is the NO, so the preview closes and no career starts.
    auto [no_x, no_y] = form_button(DialogForm::kMiddle);
    d.tap(no_x, no_y);
  }
}

}  // namespace
}  // namespace tarvolin
