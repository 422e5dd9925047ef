// The shirt offer and the poll box in the dialog form, and the main menu's more-apps button:
// what each shows, which page it opens, the places that do nothing, the poll's language from the
// save file, and the button's status line from the second network's events.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "ui/promo/more_apps_button.h"
#include "ui/promo/offer_box.h"
#include "ui/promo/poll_box.h"
#include "ui/promo/promo_driver.h"
#include "ui/start/main_menu.h"

namespace tarvolin {
namespace {

using testing::form_button;
using testing::PromoDriver;

// Each test gets its own PromoDriver, which sets the shirt pages for all three languages but no
// poll page, so a test that needs the poll's page sets it itself.
class PromotionBoxesTest : public ::testing::Test {
 protected:
  // Turns a place of the dialog form into a point and taps it. The side places can be asked for
  // too, which lets the tests press where these boxes do nothing.
  void press_form(int area) {
    auto [x, y] = form_button(area);
    d.tap(x, y);
  }
  PromoDriver d;
};

// Seven clubs have a mode of their own, 1 to 7; clubs 1 and 91 stand for the rest, which share
// mode 8.
TEST(ShirtModes, TheSisterGamesBrandsByTheUsersClub) {
  const struct {
    double club;
    int mode;
  } cases[] = {{0, 1}, {5, 2}, {30, 3}, {40, 4}, {73, 5}, {85, 6}, {90, 7}, {1, 8}, {91, 8}};
  for (const auto& c : cases) EXPECT_EQ(shirt_mode(c.club), c.mode) << c.club;
  EXPECT_NE(shirt_offer_text(6, 0).find("#VELMORAN?#"), std::string::npos);
  EXPECT_NE(shirt_offer_text(8, 1).find("QLHV"), std::string::npos);
  EXPECT_NE(shirt_offer_text(1, 2).find("10% DE DESCUENTO"), std::string::npos);
}

TEST_F(PromotionBoxesTest, TheShirtOfferOpensTheShopOnlyFromItsMiddleButton) {
  Db& db = d.g.db;
  // Club 85 gives mode 6 in the table above, the mode whose text names VELMORAN.
  db.squadra_id = 85;
  Offerta_TShirt(d.g);
  d.frames(1);
  offer_box* box = d.rt.find<offer_box>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->cosasitratta, 6);
  EXPECT_EQ(box->ok, " BUY!");
  EXPECT_EQ(db.pause, 1);
  d.picture("shirt_offer_velmoran_en");
  press_form(DialogForm::kLeft);
  press_form(DialogForm::kRight);
  EXPECT_NE(d.rt.find<offer_box>(), nullptr) << "the side places do nothing";
  press_form(DialogForm::kMiddle);
  EXPECT_EQ(d.rt.find<offer_box>(), nullptr);
  EXPECT_EQ(d.sys.urls(), std::vector<std::string>{"https://example.org/shirts/en"});
  // The box held the lock while it stood, so the count must be back at 0 once it has gone.
  EXPECT_EQ(db.pause, 0);
  // The close box only closes; no shop page set for the language, no offer at all.
  Offerta_TShirt(d.g);
  d.frames(1);
  press_form(DialogForm::kCloseBox);
  EXPECT_EQ(d.rt.find<offer_box>(), nullptr);
  // The one page is still that of the middle button's press; closing added none.
  EXPECT_EQ(d.sys.urls().size(), 1u);
  // Index 0 is the language in force here, so the other two shops being set does not help.
  d.g.pages.shirts[0].clear();
  Offerta_TShirt(d.g);
  d.frames(1);
  EXPECT_EQ(d.rt.find<offer_box>(), nullptr);
}

TEST_F(PromotionBoxesTest, TheShirtOfferInEachLanguage) {
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    // Club 0 gives mode 1 and club 1 gives mode 8, so each language is measured with a club's own
    // offer and with the shared one.
    for (double club : {0.0, 1.0}) {
      d.g.db.squadra_id = club;
      Offerta_TShirt(d.g);
      d.frames(1);
      offer_box* box = d.rt.find<offer_box>();
      ASSERT_NE(box, nullptr);
      testing::expect_texts_inside(*d.canvas, box->text_slots(*d.canvas), names[lang]);
      d.picture("shirt_offer_mode" + std::to_string(box->cosasitratta) + "_" + names[lang]);
      // Removed before the next pass, so that the next find returns the box of the next club or
      // language.
      box->destroy();
    }
  }
}

TEST(PollLanguage, TheLastSavedGamesLanguageOrEnglish) {
  testing::TempDir dir;
  const std::string path = dir.file("save.ini");
  EXPECT_EQ(saved_game_language(path), 0) << "no save file";
  // A room of 0 marks a file that holds no game, so its lang = 2 is passed over and English is
  // returned.
  testing::put_bytes(path, "[save]\nroom = 0\n[db]\nlang = 2\n");
  EXPECT_EQ(saved_game_language(path), 0) << "no game saved";
  testing::put_bytes(path, "[save]\nroom = 3\n[db]\nlang = 2\n");
  EXPECT_EQ(saved_game_language(path), 2);
  // Languages run from 0 to 2; a 7 falls back to 0 instead of reaching the texts as an index.
  testing::put_bytes(path, "[save]\nroom = 3\n[db]\nlang = 7\n");
  EXPECT_EQ(saved_game_language(path), 0) << "no language of ours";
  testing::put_bytes(path, "[save]\nroom = 3\n");
  EXPECT_EQ(saved_game_language(path), 0);
}

TEST_F(PromotionBoxesTest, ThePollSpeaksTheSavedGamesLanguageAndGrantsNothing) {
  Db& db = d.g.db;
  d.g.pages.poll = "https://example.org/poll";
  db.language = 2;
  ASSERT_TRUE(save_game(d.g, kRoomHub, d.file("save.ini")).ok());
  // The running game turns to Italian after the save in Spanish, so a box that read the live
  // language would show 1, not 2.
  db.language = 1;
  poll_box* box = d.rt.create<poll_box>(d.g, d.file("save.ini"));
  d.frames(1);
  EXPECT_EQ(box->language, 2);
  EXPECT_EQ(box->text, "Participa a la encuesta#de Facebook!#Puedes ganar 100 diamantes!");
  EXPECT_EQ(box->ok, "OK!");
  d.picture("poll_box_es");
  // The text speaks of 100 diamonds, so the balance is kept to show that the press leaves it
  // alone.
  const double dmds = db.dmds;
  press_form(DialogForm::kLeft);
  EXPECT_TRUE(d.live(box));
  press_form(DialogForm::kMiddle);
  EXPECT_FALSE(d.live(box));
  EXPECT_EQ(d.sys.urls(), std::vector<std::string>{"https://example.org/poll"});
  EXPECT_EQ(db.dmds, dmds);
  EXPECT_EQ(db.pause, 0);
  // The file is saved again for each language because the box takes its language from there; the
  // close box ends each one before the next is made.
  for (const char* name : {"en", "it"}) {
    db.language = std::string(name) == "it" ? 1 : 0;
    ASSERT_TRUE(save_game(d.g, kRoomHub, d.file("save.ini")).ok());
    poll_box* other = d.rt.create<poll_box>(d.g, d.file("save.ini"));
    d.frames(1);
    testing::expect_texts_inside(*d.canvas, other->text_slots(*d.canvas), name);
    d.picture(std::string("poll_box_") + name);
    press_form(DialogForm::kCloseBox);
  }
}

TEST_F(PromotionBoxesTest, TheMainMenuShowsThePollAtTheProgramsStartWhenItsPageIsSet) {
  d.rt.register_room(kRoomMainMenu, [this](Runtime& r) { r.create<main_menu>(d.g); });
  d.g.career_in_memory = false;  // as at the program's start
  d.go(kRoomMainMenu);
  EXPECT_EQ(d.rt.find<poll_box>(), nullptr) << "no page, no poll";
  d.g.pages.poll = "https://example.org/poll";
  // Entering the room again creates a new menu, which decides about the poll afresh with the page
  // now set.
  d.go(kRoomMainMenu);
  EXPECT_NE(d.rt.find<poll_box>(), nullptr);
  d.g.career_in_memory = true;  // back on the menu after a career ended
  // The page is still set, so the career in memory is the only thing that keeps the poll away.
  d.go(kRoomMainMenu);
  EXPECT_EQ(d.rt.find<poll_box>(), nullptr);
}

// Starts at the program's launch, where the main menu is the current room. The driver is declared
// before the scripted network because the network is built on its game; the second network starts
// in the constructor's body, when both exist.
class MoreAppsTest : public ::testing::Test {
 protected:
  MoreAppsTest() : d(testing::ScreenDriver::Start::Launch) {
    start_second_network(d.g, {"app", "signature", "", ""}, true, true);
  }
  more_apps_button* button() const { return d.rt.find<more_apps_button>(); }
  void tap_button() { d.tap_area(more_apps_button::areas(), more_apps_button::kButton); }
  testing::ScreenDriver d;
  testing::ScriptedNetworks net{d.g};
};

TEST_F(MoreAppsTest, TheMainMenusButtonAsksForTheWallAndTellsWhatTheNetworkSays) {
  ASSERT_EQ(d.rt.current_room(), kRoomMainMenu);
  ASSERT_NE(button(), nullptr);
  EXPECT_EQ(button()->msg, "");
  // Before the tap the network's words are not shown.
  net.second_events.push_back({SecondNetworkEvent::kWallCached, ""});
  d.frames(1);
  EXPECT_EQ(button()->msg, "");
  d.shot("promo_main_menu_more_apps");
  tap_button();
  // The tap sets this mark, and from then on the network's events reach the status line.
  EXPECT_EQ(button()->clicked_ma, 1);
  EXPECT_EQ(net.walls, 1);
  const struct {
    int kind;
    std::string error, msg;
  } cases[] = {
      {24, "", "More Apps Cached"},
      {22, "", "Interstitial Cached"},
      {21, "", "Interstitial Displayed"},
      {11, "no fill", "no fill"},
      {12, "bad#line\nbreak", "badlinebreak"},
      {99, "", "badlinebreak"},
      {23, "", "More Apps Displayed"},
  };
  // The order of the rows matters, since one button goes through them all: the unknown kind 99
  // must leave the text of the row before it. That row also shows that "#" and the line break are
  // dropped from an error.
  for (const auto& c : cases) {
    net.second_events.push_back({c.kind, c.error});
    d.frames(1);
    EXPECT_EQ(button()->msg, c.msg) << c.kind;
  }
  EXPECT_EQ(d.sys.messages(), std::vector<std::string>{"Other Apps"});
  // With the network down, nothing is taken.
  d.sys.set_network_connected(false);
  // Taken, this event would have changed the line to "More Apps Cached"; the text of the last row
  // stays.
  net.second_events.push_back({24, ""});
  d.frames(1);
  EXPECT_EQ(button()->msg, "More Apps Displayed");
}

TEST(MoreAppsStatus, PrintableAndShort) {
  EXPECT_EQ(status_text("ok"), "ok");
  EXPECT_EQ(status_text(std::string(200, 'x')).size(), 80u);
  // 79 one-byte letters and two accented ones of two bytes each make 83 bytes. A cut at 80 would
  // split the first accented letter, so it is kept whole and the second dropped: the result has 81
  // bytes, one over the usual limit.
  const std::string accents = std::string(79, 'a') + "\xc3\xa8\xc3\xa8";
  EXPECT_EQ(status_text(accents), std::string(79, 'a') + "\xc3\xa8") << "never half a letter";
}

}  // namespace
}  // namespace tarvolin
