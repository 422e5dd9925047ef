// The rating prompt where the system it runs on and its settings matter: on Android it waits
// for a network at either question, the suggestion alerts name their addresses, agreeing opens
// the store page, and quitting by any other way leaves a due prompt due.
#include "ui/dialogs/rating_prompt.h"

#include <gtest/gtest.h>

#include "promo/rating_counter.h"
#include "ui/dialogs/question.h"
#include "ui/dialogs/questionsave.h"
#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::expect_texts_inside;
using testing::form_button;
using testing::ScreenDriver;

class RatingPromptTest : public ::testing::Test {
 protected:
  RatingPromptTest() {
    write_rating_counter(1);
    d.g.pages.store = "https://example.org/store";
    d.g.pages.suggestions = "ideas@example.org";
    d.g.pages.suggestions2 = "more@example.org";
  }
  void press(int area) {
    auto [x, y] = form_button(area);
    d.tap(x, y);
  }
  // The hub's EXIT with the prompt due.
  void exit_from_the_hub() {
    d.rt.create<questionsave>(d.g);
    d.frames(1);
    press(DialogForm::kRight);
  }
  question* asked() const { return d.rt.find<question>(); }
  ScreenDriver d;
};

TEST_F(RatingPromptTest, OnAndroidWithoutANetworkExitEndsTheProgramAndTheCounterStaysDue) {
  d.sys.set_android(true);
  d.sys.set_network_connected(false);
  exit_from_the_hub();
  EXPECT_EQ(asked(), nullptr);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(read_rating_counter(), 1);
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(RatingPromptTest, OnAndroidTheNetworkDroppingBetweenTheQuestionsEndsTheProgram) {
  d.sys.set_android(true);
  exit_from_the_hub();
  ASSERT_NE(asked(), nullptr);
  EXPECT_EQ(asked()->situation, 10);
  d.sys.set_network_connected(false);
  press(DialogForm::kLeft);
  EXPECT_EQ(asked(), nullptr);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(read_rating_counter(), 1);
}

TEST_F(RatingPromptTest, ElsewhereTheNetworkIsNotAsked) {
  d.sys.set_network_connected(false);
  exit_from_the_hub();
  ASSERT_NE(asked(), nullptr);
  press(DialogForm::kLeft);
  ASSERT_NE(asked(), nullptr);
  EXPECT_EQ(asked()->situation, 9);
  EXPECT_FALSE(d.rt.quit_requested());
}

TEST_F(RatingPromptTest, TheAnswersNameTheirAddressesAndAgreeingOpensTheStorePage) {
  const struct {
    int step, area;
    std::string alert, url;
    double counter;
  } cases[] = {
      {0, DialogForm::kMiddle, "Why not? Send your suggestions to: ideas@example.org", "", 60},
      {0, DialogForm::kRight, "Why not? Send your suggestions to: more@example.org", "", 60},
      {1, DialogForm::kLeft, "", "https://example.org/store", 60},
      {1, DialogForm::kMiddle, "", "", 60},
      {1, DialogForm::kRight, "", "", -1},
  };
  for (const auto& c : cases) {
    write_rating_counter(1);
    d.sys.clear();
    Rating_Google(d.rt, d.g, c.step, nullptr);
    d.frames(1);
    press(c.area);
    EXPECT_EQ(read_rating_counter(), c.counter) << c.step << " " << c.area;
    EXPECT_EQ(d.sys.messages(),
              c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
    EXPECT_EQ(d.sys.urls(),
              c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
    EXPECT_EQ(asked(), nullptr);
    EXPECT_EQ(d.g.db.pause, 0);
  }
  // The suggestion alert in Italian.
  d.g.db.language = 1;
  d.sys.clear();
  Rating_Google(d.rt, d.g, 0, nullptr);
  d.frames(1);
  press(DialogForm::kMiddle);
  EXPECT_EQ(
      d.sys.messages(),
      std::vector<std::string>{
          "Perchè no? Manda i tuoi suggerimenti e problemi riscontrati a: ideas@example.org"});
}

// A build with no store page never asks the player to rate the game there: the first
// question's YES ends the program as the rating's YES! would, with nothing opened.
TEST_F(RatingPromptTest, WithoutAStorePageTheRatingQuestionIsNeverAsked) {
  d.g.pages.store.clear();
  exit_from_the_hub();
  ASSERT_NE(asked(), nullptr);
  EXPECT_EQ(asked()->situation, 10);
  press(DialogForm::kLeft);
  EXPECT_EQ(asked(), nullptr);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(read_rating_counter(), 60);
  EXPECT_TRUE(d.sys.urls().empty());
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(RatingPromptTest, TheQuestionsInEachLanguage) {
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    for (int step : {0, 1}) {
      Rating_Google(d.rt, d.g, step, nullptr);
      d.frames(1);
      expect_texts_inside(*d.canvas, asked()->text_slots(*d.canvas),
                          std::string("rating ") + names[lang]);
      d.shot("rating_prompt_step" + std::to_string(step) + "_" + names[lang]);
      asked()->destroy();
      d.frames(1);
    }
  }
}

TEST(RatingPromptQuit, TheMainMenusExitLeavesADuePromptDue) {
  ScreenDriver d(ScreenDriver::Start::Launch);
  write_rating_counter(1);
  d.rt.create<question>(d.g)->situation = 0;  // the main menu's exit question
  d.frames(1);
  auto [x, y] = form_button(DialogForm::kLeft);
  d.tap(x, y);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(d.rt.find<question>(), nullptr) << "no rating question";
  EXPECT_EQ(read_rating_counter(), 1);
}

}  // namespace
}  // namespace tarvolin
