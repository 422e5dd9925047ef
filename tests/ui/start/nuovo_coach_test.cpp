// The new-coach form: what OK stores of the fields, the face arrows, the welcome message that
// holds the form, the back key, and the loading screen OK opens.
#include "ui/start/nuovo_coach.h"

#include <gtest/gtest.h>

#include "ui/dialogs/keyboard_obj.h"
#include "ui/dialogs/message.h"
#include "ui/keyboard_typing.h"
#include "ui/screen_driver.h"
#include "ui/start/loading.h"
#include "ui/start/main_menu.h"

namespace tarvolin {
namespace {

using testing::form_button;
using testing::ScreenDriver;

// Calls coach_entries directly, with no form or runtime. The last two arguments of a row's three
// inputs and three results are the age as typed and the number stored.
TEST(CoachEntries, NamesCutTo18CharactersAgeToItsDigitsEmptyFieldsDefaulted) {
  struct Case {
    std::string surname, name, age;
    std::string want_surname, want_name;
    double want_age;
  };
  // Surname and name have separate defaults, and the age has 40 when no digit is left, as with
  // "abc". Digits are joined across whatever stands between them: "4a2" gives 42 and " 0 7 " gives
  // 7. A typed "0" stays 0 and is not taken for an empty field. A name of exactly 18 characters
  // passes uncut; one of 20 loses its last two.
  const Case cases[] = {
      {"", "", "", "Shfiga-Shfiga", "Edit", 40},
      {"Abcdefghijklmnopqrst", "Abcdefghijklmnopqr", "42", "Abcdefghijklmnopqr",
       "Abcdefghijklmnopqr", 42},
      {"de la Cruz 2!", "weka", "4a2", "de la Cruz 2!", "weka", 42},
      {"Rossi", "Aldo", "abc", "Rossi", "Aldo", 40},
      {"Rossi", "Aldo", "0", "Rossi", "Aldo", 0},
      {"Rossi", "Aldo", "150", "Rossi", "Aldo", 150},
      {"Rossi", "Aldo", " 0 7 ", "Rossi", "Aldo", 7},
      // Held to what a save keeps, so the career can be saved and continued.
      {"Rossi", "Aldo", "999", "Rossi", "Aldo", 999},
      {"Rossi", "Aldo", "1000", "Rossi", "Aldo", 999},
      {"Rossi", "Aldo", std::string(40, '9'), "Rossi", "Aldo", 999},
      // Characters, not bytes: a cut never splits one.
      {"ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", "£", "", "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", "£", 40},
      {" ", "\\#1", "", " ", "\\#1", 40},
  };
  for (const Case& c : cases) {
    const CoachEntries e = coach_entries(c.surname, c.name, c.age);
    EXPECT_EQ(e.surname, c.want_surname) << c.surname;
    EXPECT_EQ(e.name, c.want_name) << c.name;
    EXPECT_EQ(e.age, c.want_age) << c.age;
  }
}

// Each test starts on the new-coach form reached through the main menu, with the welcome message
// still open and the lock held.
class NuovoCoachTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use form without checking
  // it again.
  void SetUp() override {
    d.tap_area(main_menu::areas(), main_menu::kNewGame);
    // The tap ends with the frame of its release; one more lets the new room come up before the
    // form is looked up.
    d.frames(1);
    form = d.rt.find<nuovo_coach>();
    ASSERT_NE(form, nullptr);
  }
  // Must come before a test works the form's controls, which do nothing while the message is open.
  // The ASSERT leaves only this helper, so a failure is recorded but the calling test runs on.
  void close_welcome() {
    auto [x, y] = form_button(DialogForm::kMiddle);
    d.tap(x, y);
    ASSERT_EQ(d.g.db.pause, 0);
  }
  ScreenDriver d{ScreenDriver::Start::Launch};
  nuovo_coach* form = nullptr;
};

TEST_F(NuovoCoachTest, OpensEmptyUnderItsWelcomeWhichHoldsEveryControl) {
  EXPECT_EQ(form->face, 94);
  EXPECT_TRUE(form->surname->texto.empty());
  EXPECT_EQ(form->age->textodefault, "Insert coach's age (only numbers from 18 to 100 please!)");
  message* m = d.rt.find<message>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text, "#A new game is starting! Insert your generalities, dear rookie coach!");
  // Each control would leave its own trace if it acted: the arrow another face, the field an open
  // keyboard, OK or the back key another room.
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
  d.tap(form->surname->x() + 20, form->surname->y() + 20);
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kOk);
  d.back();
  d.frames(1);
  EXPECT_EQ(form->face, 94);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
  EXPECT_EQ(d.rt.current_room(), kRoomNewCoach);
}

TEST_F(NuovoCoachTest, TheArrowsWalkTheThirteenFacesRound) {
  close_welcome();
  // The faces run from 94 to 106, so a step left from the first wraps to the last.
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowLeft);
  EXPECT_EQ(form->face, 106);
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
  EXPECT_EQ(form->face, 94);
  // Twelve steps reach 94 + 12 = 106; the thirteenth, below, wraps to 94.
  for (int k = 0; k < 12; ++k) d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
  EXPECT_EQ(form->face, 106);
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
  EXPECT_EQ(form->face, 94);
  for (int k = 0; k < 13; ++k) d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowLeft);
  EXPECT_EQ(form->face, 94) << "thirteen presses come back";
}

TEST_F(NuovoCoachTest, TheBackKeyReturnsToTheMenuStoringNothingAndTheFormReopensEmpty) {
  close_welcome();
  // On the keyboard the back key only closes the keyboard.
  d.tap(form->surname->x() + 20, form->surname->y() + 20);
  keyboard_obj* k = open_keyboard_of(d.rt);
  ASSERT_NE(k, nullptr);
  d.frames(30);
  testing::type_text(d, k, "Zed");
  d.back();
  d.frames(1);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
  EXPECT_EQ(form->surname->texto, "Zed");
  // Moves the face off 94, so the checks below can tell a fresh form from one that kept its state.
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kArrowRight);
  EXPECT_EQ(d.rt.current_room(), kRoomNewCoach);

  d.back();
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomMainMenu);
  // Neither the typed "Zed" nor the face chosen has reached the database.
  EXPECT_EQ(d.g.db.coachsurname, "Edit");
  EXPECT_EQ(d.g.db.coachface, 0);
  d.tap_area(main_menu::areas(), main_menu::kNewGame);
  d.frames(1);
  // The room was left and entered again, so the earlier pointer must not be used.
  form = d.rt.find<nuovo_coach>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->surname->texto.empty());
  EXPECT_EQ(form->face, 94);
}

TEST_F(NuovoCoachTest, OkWithNothingTypedStoresTheDefaultsAndTheLoadingScreenGreetsThem) {
  close_welcome();
  d.tap_area(nuovo_coach::areas(), nuovo_coach::kOk);
  d.frames(1);
  EXPECT_EQ(d.g.db.coachsurname, "Shfiga-Shfiga");
  EXPECT_EQ(d.g.db.coachname, "Edit");
  EXPECT_EQ(d.g.db.coachage, 40);
  EXPECT_EQ(d.g.db.coachface, 94);
  loading* l = d.rt.find<loading>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->benvenuto,
            "Welcome in Tarvolin, Coach Shfiga-Shfiga !#Creating database, could take several "
            "minutes...");
  EXPECT_EQ(l->caption, "LOADING...");
  // Nothing on the loading screen answers a tap or the back key.
  d.tap(360, 640);
  d.back();
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomLoading);
}

}  // namespace
}  // namespace tarvolin
