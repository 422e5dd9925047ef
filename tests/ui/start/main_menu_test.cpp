// The main menu driven by taps: the flags act on the press even under a dialog, the buttons act
// on the release only while nothing holds the lock, each button's opacity follows the pointer,
// the quit question comes once, and buttons whose page or names the build leaves empty do nothing.
#include "ui/start/main_menu.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::area_of;
using testing::centre_of;
using testing::form_button;
using testing::ScreenDriver;

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = d.rt.find<main_menu>();
    ASSERT_NE(menu, nullptr);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const TextSlot& s : menu->text_slots()) out.push_back(s.text);
    return out;
  }
  ScreenDriver d{ScreenDriver::Start::Launch};
  main_menu* menu = nullptr;
};

TEST_F(MainMenuTest, AFlagSetsTheLanguageAtOnceAndRelabelsTheTablesOnTheNextFrame) {
  d.g.pages.games = "https://example.org/games";  // GAMES stands only with its page
  EXPECT_EQ(labels(), (std::vector<std::string>{"NEW GAME", "CONTINUE", "GAMES"}));
  auto [x, y] = centre_of(area_of(main_menu::areas(), main_menu::kLang1));
  d.rt.inject_press(x, y);
  d.rt.step_frame();
  EXPECT_EQ(d.g.db.language, 1);
  EXPECT_EQ(labels(), (std::vector<std::string>{"NUOVA PARTITA", "CONTINUA", "GIOCHI"}));
  EXPECT_EQ(d.g.db.grid_champ.str(ChampCol::name, 2), "League D") << "relabelled a frame later";
  d.rt.inject_release(x, y);
  d.rt.step_frame();
  EXPECT_EQ(d.g.db.grid_champ.str(ChampCol::name, 2), "Serie D");

  // Under its own message a flag still acts: a second message on top, in the flag's language.
  d.tap_area(main_menu::areas(), main_menu::kLang1);
  EXPECT_EQ(d.rt.count<message>(), 2);
  d.tap_area(main_menu::areas(), main_menu::kLang2);
  EXPECT_EQ(d.g.db.language, 2);
  ASSERT_EQ(d.rt.count<message>(), 3);
  EXPECT_EQ(d.rt.find_all<message>().back()->text, "##IDIOMA ELEGIDO##ESPANOL!");
  d.tap_area(main_menu::areas(), main_menu::kLang0);
  EXPECT_EQ(d.rt.find_all<message>().back()->text, "##CHOSEN LANGUAGE##ENGLISH!");
  d.frames(1);
  EXPECT_EQ(d.g.db.grid_champ.str(ChampCol::name, 2), "League D");
}

TEST_F(MainMenuTest, UnderAMessageOrTheQuitQuestionAReleaseDoesNothing) {
  d.tap_area(main_menu::areas(), main_menu::kLang0);
  ASSERT_EQ(d.g.db.pause, 1);
  // The exit and info buttons stand below the message's box: the menu sees those taps.
  for (int b : {main_menu::kExit, main_menu::kInfo}) {
    d.tap_area(main_menu::areas(), b);
    EXPECT_EQ(menu->opacity(b), 0.79f)
        << "the pointer over it lights it; the release under the lock leaves it so";
  }
  EXPECT_EQ(d.rt.find<question>(), nullptr);
  d.tap_area(main_menu::areas(), main_menu::kNewGame);  // on the message's box
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomMainMenu);
}

TEST_F(MainMenuTest, ExitAsksOnceAndItsYesQuitsFreeingNothing) {
  d.tap_area(main_menu::areas(), main_menu::kExit);
  ASSERT_EQ(d.rt.count<question>(), 1);
  question* q = d.rt.find<question>();
  EXPECT_EQ(q->situation, 0);
  EXPECT_EQ(q->question_text, "SURE?");
  EXPECT_EQ(menu->opacity(main_menu::kExit), 0.99f);
  d.tap_area(main_menu::areas(), main_menu::kExit);
  EXPECT_EQ(d.rt.count<question>(), 1) << "never a second quit question";
  EXPECT_FALSE(d.rt.quit_requested()) << "the release that opened it reached none of its buttons";
  auto [x, y] = form_button(DialogForm::kLeft);
  d.tap(x, y);
  EXPECT_TRUE(d.rt.quit_requested());
  d.rt.finish();
  EXPECT_TRUE(d.g.db.grid_team.present()) << "quitting from the main menu frees nothing";
}

TEST_F(MainMenuTest, EachButtonsOpacityFollowsThePointer) {
  d.g.pages.games = "https://example.org/games";
  d.g.pages.social = "https://example.org/social";
  d.g.pages.social_account = "https://example.org/account";
  d.g.pages.credits_creator = "Ada Corvi";
  struct Case {
    int button;
    float base, over, after;
  };
  // NEW GAME alike, but its release leaves the menu.
  const Case cases[] = {{main_menu::kContinue, 0.9f, 0.95f, 0.99f},
                        {main_menu::kGames, 0.9f, 0.95f, 0.99f},
                        {main_menu::kBall, 0.6f, 0.79f, 0.99f},
                        {main_menu::kCredits, 0.6f, 0.79f, 0.99f},
                        {main_menu::kSocialPage, 0.8f, 0.89f, 0.99f},
                        {main_menu::kSocialAccount, 0.8f, 0.89f, 0.99f}};
  for (const Case& c : cases) {
    EXPECT_EQ(menu->opacity(c.button), c.base) << c.button;
    auto [x, y] = centre_of(area_of(main_menu::areas(), c.button));
    d.rt.inject_move(x, y);
    d.frames(1);
    EXPECT_EQ(menu->opacity(c.button), c.over) << c.button;
    d.rt.inject_move(5, 600);
    d.frames(1);
    EXPECT_EQ(menu->opacity(c.button), c.base) << c.button;
    d.tap(x, y);
    EXPECT_EQ(menu->opacity(c.button), c.after) << c.button;
    d.rt.destroy_all<message>();  // the credits' message
    d.frames(1);
  }
  EXPECT_EQ(d.rt.current_room(), kRoomMainMenu);
}

// A button whose page (or the credits' names) the build leaves empty is not on the menu: not
// drawn, no label, and a tap where it would stand does nothing. Set, it stands and acts.
TEST_F(MainMenuTest, OnlyTheButtonsThatCanActStandOnTheMenu) {
  const int pages[] = {main_menu::kGames, main_menu::kInfo, main_menu::kSocialPage,
                       main_menu::kSocialAccount, main_menu::kCredits};
  for (int b : pages) {
    EXPECT_FALSE(menu->shown(b)) << b;
    d.tap_area(main_menu::areas(), b);
    EXPECT_NE(menu->opacity(b), 0.99f) << "a release there is no release on it, " << b;
  }
  for (int b : {main_menu::kNewGame, main_menu::kContinue, main_menu::kBall, main_menu::kExit})
    EXPECT_TRUE(menu->shown(b)) << b;
  EXPECT_EQ(labels(), (std::vector<std::string>{"NEW GAME", "CONTINUE"}));
  d.tap_area(main_menu::areas(), main_menu::kBall);
  EXPECT_TRUE(d.sys.urls().empty());
  EXPECT_TRUE(d.sys.refused_urls().empty());
  EXPECT_EQ(d.rt.find<message>(), nullptr);
  EXPECT_EQ(d.g.db.pause, 0);
  d.shot("start_main_menu_no_pages");

  d.g.pages.games = "https://example.org/games";
  d.g.pages.info = "https://example.org/info";
  d.g.pages.social = "https://example.org/social";
  d.g.pages.social_account = "https://example.org/account";
  d.g.pages.credits_thanks = "Bo;Cleo";
  for (int b : pages) EXPECT_TRUE(menu->shown(b)) << b;
  EXPECT_EQ(labels(), (std::vector<std::string>{"NEW GAME", "CONTINUE", "GAMES"}));
  d.shot("start_main_menu_every_page");
  for (int b :
       {main_menu::kGames, main_menu::kInfo, main_menu::kSocialPage, main_menu::kSocialAccount})
    d.tap_area(main_menu::areas(), b);
  EXPECT_EQ(d.sys.urls(), (std::vector<std::string>{
                              "https://example.org/games", "https://example.org/info",
                              "https://example.org/social", "https://example.org/account"}));
  d.tap_area(main_menu::areas(), main_menu::kCredits);
  ASSERT_NE(d.rt.find<message>(), nullptr);
  EXPECT_NE(d.rt.find<message>()->text.find("Thanks to: Bo, Cleo"), std::string::npos);
}

TEST(Credits, TitleCreatorAndThanksOnThreeLines) {
  EXPECT_EQ(credits_text(0, "Ada Corvi", "Bo;Cleo;Dan"),
            "CREDITS#Creator: Ada Corvi#Thanks to: Bo, Cleo, Dan");
  EXPECT_EQ(credits_text(1, "Ada Corvi", "Bo"), "CREDITI#Creatore: Ada Corvi#Grazie a: Bo");
  EXPECT_EQ(credits_text(2, "", "Bo;;Cleo;"), "CREDITOS#Creador: #Gracias a: Bo, Cleo");
  EXPECT_EQ(credits_text(0, "", ""), "") << "nobody named: no message";
}

}  // namespace
}  // namespace tarvolin
