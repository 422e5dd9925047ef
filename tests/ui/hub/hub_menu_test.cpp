// The hub's header and menu: the slide, the M key and the logo, taps against drags on the
// entries, each entry's screen, the two toggles, the sweep when the menu opens, the header's
// counters and date, and the rule that nothing acts under a dialog.
#include "ui/hub/hub_menu.h"

#include <gtest/gtest.h>

#include "core/news.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/dialogs/questionsave.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/promo/reward_toast.h"
#include "ui/team/team_card.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// Each test gets a fresh fixture, so a driver with its own new career: whatever one test writes
// into the game's tables, date or options is gone before the next begins.
class HubMenuTest : public ::testing::Test {
 protected:
  // Centre of entry k: with k = 5 it lies 5.5 entry heights below the banner, moved by the list's
  // present scroll. Read it again after the list may have scrolled. It does not scroll a low entry
  // into view, as the driver's choose() does.
  float entry_y(int k) const {
    return hub_menu::banner_heightm + d.hub()->entries().offset() +
           (k + 0.5f) * hub_menu::kEntryHeight;
  }
  int hub_screens() const { return static_cast<int>(d.rt.find_all<HubScreen>().size()); }
  HubDriver d;
};

TEST_F(HubMenuTest, TheMenuSlidesIn34FramesAndTheLogoWaitsForItToRest) {
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kClosed);
  EXPECT_TRUE(d.showing(Screen::News)) << "the hub starts on the news";
  d.tap(60, 60);
  EXPECT_EQ(d.hub()->menu_state, 1);
  EXPECT_EQ(hub_screens(), 0) << "opening the menu takes the screen off";
  d.frames(10);
  const float sliding = d.hub()->menu_x;
  EXPECT_GT(sliding, hub_menu::kClosed);
  EXPECT_LT(sliding, hub_menu::kOpen);
  // The menu is between its two ends here, so this same tap, which turns the menu when it is at
  // rest, must leave menu_state at 1.
  d.tap(60, 60);  // while it slides: nothing
  EXPECT_EQ(d.hub()->menu_state, 1);
  d.frames(40);
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kOpen);
  // The release frame already takes the first step of 20 units, hence -20. Another 32 frames give
  // -20 - 32 * 20 = -660, and one more reaches kClosed: 1 + 32 + 1 = 34 frames. The five frames
  // after that prove it stops there.
  d.tap(60, 60);  // the first step in the frame of the release
  EXPECT_EQ(d.hub()->menu_state, 0);
  EXPECT_EQ(d.hub()->menu_x, -20);
  d.frames(32);
  EXPECT_EQ(d.hub()->menu_x, -660);
  d.frames(1);
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kClosed);
  d.frames(5);
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kClosed);
  EXPECT_EQ(hub_screens(), 0) << "closed without a choice, nothing shows below the header";
}

// At 34 frames a slide, four slides take 136 frames, so 160 leave room for two openings and two
// closings. The counts are lower bounds, which leaves the exact frame of each turn free.
TEST_F(HubMenuTest, HoldingTheMKeyOpensAndClosesTheMenuInTurn) {
  d.rt.inject_key_down(Key::M);
  int opened = 0, closed = 0;
  int state = d.hub()->menu_state;
  for (int f = 0; f < 160; ++f) {
    d.frames(1);
    if (d.hub()->menu_state != state) {
      state = d.hub()->menu_state;
      (state == 1 ? opened : closed) += 1;
    }
  }
  d.rt.inject_key_up(Key::M);
  EXPECT_GE(opened, 2);
  EXPECT_GE(closed, 2);
}

TEST_F(HubMenuTest, APressAndReleaseNinePixelsApartChooseTenDoNot) {
  d.open_menu();
  // Taken after the menu is open and used for both gestures. The 10 pixel one must come first: it
  // leaves the menu open, while the 9 pixel one chooses the entry and closes it.
  const float y = entry_y(5);
  d.press(300, y);
  d.release(300, y + 10);
  EXPECT_FALSE(d.showing(Screen::Schedule));
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kOpen);
  d.press(300, y);
  d.release(300, y + 9);
  EXPECT_TRUE(d.showing(Screen::Schedule));
  EXPECT_EQ(d.hub()->menu_x, hub_menu::kClosed) << "a choice closes the menu at once";
  EXPECT_EQ(d.hub()->menu_state, 0);
}

TEST_F(HubMenuTest, EachEntryOpensItsScreenAtCodeZero) {
  Db& db = d.g.db;
  struct Case {
    int entry;
    Screen screen;
  };
  for (const Case& c :
       {Case{1, Screen::News}, Case{2, Screen::TeamCard}, Case{3, Screen::Trades},
        Case{4, Screen::Training}, Case{5, Screen::Schedule}, Case{6, Screen::Standings},
        Case{7, Screen::Competitions}, Case{8, Screen::Search}, Case{9, Screen::CoachRanking},
        Case{10, Screen::Favourites}}) {
    // Both values are made nonzero before each choice, otherwise the zeros checked below could be
    // left over from the entry before.
    db.pag_situa = 33;
    db.tm_opz_sel = 2;
    d.choose(c.entry);
    d.frames(1);
    EXPECT_TRUE(d.showing(c.screen)) << c.entry;
    EXPECT_EQ(hub_screens(), 1) << c.entry;
    EXPECT_EQ(db.tm_opz_sel, 0) << c.entry;
    // The code is not checked for the team card, so the zero is proved for the other nine entries.
    if (c.screen != Screen::TeamCard) {
      EXPECT_EQ(db.pag_situa, 0) << c.entry;
    }
    // A message left open would make the next choice be dropped, since the menu does not act under
    // a dialog.
    d.close_messages();
  }
  // The roster is the user's club on its roster tab; the ranking is his league.
  d.choose(2);
  // selected[1] holds the club and selected[0], checked after entry 6, the championship; the
  // screens take their subject from these slots.
  EXPECT_EQ(db.selected[1], db.squadra_id);
  ASSERT_NE(d.find<team_card>(), nullptr);
  EXPECT_EQ(d.find<team_card>()->opz_sel, nav::kTeamRoster);
  d.choose(6);
  EXPECT_EQ(db.selected[0], db.champ_from_team(db.squadra_id));
  d.choose(13);
  EXPECT_NE(d.find<questionsave>(), nullptr);
  EXPECT_TRUE(d.showing(Screen::News)) << "beneath the dialog, for when it closes";
}

TEST_F(HubMenuTest, ContinueRunsTheDailyTickEvenWhileTheDateIsYellow) {
  // A yellow date stops the CONTINUE bar of the news screen, but not this entry of the menu.
  d.g.hub_menu.coloredelladata = kDateYellow;
  d.choose(0);
  EXPECT_TRUE(d.showing(Screen::News));
  // The choice does not run the day itself: it leaves the timer with one frame to go, and the next
  // frame fires it and moves the date from 1 to 2.
  EXPECT_EQ(d.hub()->timer_left(hub_menu::kTickTimer), 1);
  d.frames(1);
  EXPECT_EQ(d.g.db.giorno_curr, 2) << "1 July has no fixture: the day closes at once";
  EXPECT_EQ(d.g.hub_menu.coloredelladata, kDateWhite);
}

TEST_F(HubMenuTest, TheTogglesFlipTheirOptionTheirTextAndSaySo) {
  Db& db = d.g.db;
  d.choose(11);
  EXPECT_EQ(db.simulazione, 1);
  EXPECT_EQ(d.hub()->opz[11], "Disable Simulation");
  message* m = d.find<message>();
  ASSERT_NE(m, nullptr);
  d.frames(1);
  EXPECT_NE(m->text.find("YOU'VE ENABLED THE MATCH SIMULATION"), std::string::npos);
  EXPECT_TRUE(m->datanew.empty());
  EXPECT_EQ(m->ref1, 999999);
  d.close_messages();
  EXPECT_EQ(hub_screens(), 1) << "the news below the header once the message is closed";
  EXPECT_TRUE(d.showing(Screen::News));
  d.choose(11);
  EXPECT_EQ(db.simulazione, 0);
  EXPECT_EQ(d.hub()->opz[11], "Enable Simulation");
  d.close_messages();
  d.choose(12);
  EXPECT_EQ(db.autosave, 1);
  EXPECT_EQ(d.hub()->opz[12], "Disable Autosave");
  d.frames(1);
  EXPECT_NE(d.find<message>()->text.find("auto-saving"), std::string::npos);
  d.close_messages();
  d.choose(12);
  EXPECT_EQ(db.autosave, 0);
  EXPECT_EQ(d.hub()->opz[12], "Enable Autosave");
  d.close_messages();
  // A hub made while the options are on shows their second form.
  db.simulazione = db.autosave = 1;
  // Set before the room starts again, because the new hub builds its entry texts from the language
  // and the two options as they stand then.
  db.language = 1;
  d.rt.goto_room(kRoomHub);
  d.frames(1);
  EXPECT_EQ(d.hub()->opz[11], "Disattiva Simulazione");
  EXPECT_EQ(d.hub()->opz[12], "Disattiva Autosave");
  EXPECT_EQ(d.hub()->opz[0], "Continua");
}

TEST_F(HubMenuTest, OpeningTheMenuStoresTheSearchButNotTheStandingsScroll) {
  Db& db = d.g.db;
  d.choose(8);
  d.tap(250, (ricerca::kToggleTop + ricerca::kToggleBottom) / 2);  // PM
  EXPECT_EQ(d.find<ricerca>()->toggles[1], 1);
  d.open_menu();
  EXPECT_EQ(db.rc_cond2a, 1);
  EXPECT_EQ(d.rt.count<InputField>(), 0) << "its fields go with it";

  d.choose(6);
  d.drag(300, 1100, 700, 10);
  d.frames(30);
  const float scrolled = d.find<standing>()->list().offset();
  // Guards the check below: had the drag not moved the list, a stored offset of 0 would prove
  // nothing.
  ASSERT_LT(scrolled, 0);
  // Zeroed after the scroll, so that a write made while the menu opens would show as a negative
  // offset.
  db.cl_offset = 0;
  d.open_menu();
  EXPECT_EQ(db.cl_offset, 0) << "taken off without its closing step";
}

TEST_F(HubMenuTest, ARewardCardOutlivesTheMenuAndCreditsWhenItLands) {
  const double before = d.g.db.dmds;
  Aggiungi(d.g, 5, kRewardDiamonds);
  d.frames(1);
  ASSERT_EQ(d.rt.count<reward_toast>(), 1);
  d.open_menu();
  EXPECT_EQ(d.rt.count<reward_toast>(), 1);
  // Long enough for the card to land. The exact sum shows that the 5 diamonds are credited once,
  // and the card is gone afterwards.
  d.frames(150);
  EXPECT_EQ(d.g.db.dmds, before + 5);
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
}

TEST_F(HubMenuTest, ARewardWaitsForTheDayToCloseAndExperienceReachesTheHeader) {
  Db& db = d.g.db;
  d.g.hub_menu.coloredelladata = kDateYellow;
  Aggiungi(d.g, 3, kRewardExperience);
  // Twice the 150 frames that are enough under a white date, so a card still present is held back
  // by the yellow date and not just slow.
  d.frames(300);
  // Read after the wait, so the 3 points checked below are what the landing adds.
  const double coach_exp = db.grid_coach.num(CoachCol::esperienza, row_of(db.id_allenatore));
  EXPECT_EQ(d.rt.count<reward_toast>(), 1) << "waiting for a white date";
  d.g.hub_menu.coloredelladata = kDateWhite;
  d.frames(150);
  EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, row_of(db.id_allenatore)), coach_exp + 3);
  EXPECT_EQ(d.hub()->esperienza_curr, coach_exp + 3);
}

TEST_F(HubMenuTest, TheHeadersExperienceIsReadWhenTheHubStarts) {
  Db& db = d.g.db;
  const double shown = d.hub()->esperienza_curr;
  // Written straight to the table, without a reward card, so nothing tells the header: it keeps
  // the figure it read at its start.
  db.grid_coach.add(CoachCol::esperienza, row_of(db.id_allenatore), 7);
  d.frames(5);
  EXPECT_EQ(d.hub()->esperienza_curr, shown) << "a point won meanwhile waits for a new hub";
  d.rt.goto_room(kRoomHub);
  d.frames(1);
  EXPECT_EQ(d.hub()->esperienza_curr, shown + 7);
}

TEST_F(HubMenuTest, TheDateLineAndTheHeadersBoxes) {
  Db& db = d.g.db;
  // Day and month differ to fix their order, and both have one digit to show that no zero is put
  // in front.
  db.giorno_curr = 5;
  db.mese_curr = 3;
  db.anno_curr = 2019;
  EXPECT_EQ(hub_date_text(db), "Today: 5/3/2019");
  db.language = 2;
  EXPECT_EQ(hub_date_text(db), "Hoy: 5/3/2019");
  db.language = 0;

  // Experience: its help text. Diamonds and money: the currency screen, the code untouched.
  d.tap(620, 30);
  d.frames(1);
  ASSERT_NE(d.find<message>(), nullptr);
  EXPECT_NE(d.find<message>()->text.find("EXPERIENCE POINTS"), std::string::npos);
  // Under the dialog the header does nothing.
  d.tap(60, 60);
  EXPECT_EQ(d.hub()->menu_state, 0);
  d.close_messages();
  bool currency = false;
  // Takes the place of the real currency room, so the tap just sets a flag and no screen there can
  // touch the code.
  d.rt.register_room(kRoomCurrency, [&](Runtime&) { currency = true; });
  db.pag_situa = 41;
  d.tap(200, 30);
  d.frames(1);
  EXPECT_TRUE(currency);
  EXPECT_EQ(db.pag_situa, 41);
}

TEST_F(HubMenuTest, AChoiceUnderADialogIsDropped) {
  d.open_menu();
  open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.tap(300, entry_y(5));
  EXPECT_FALSE(d.showing(Screen::Schedule));
  d.close_messages();
  // The same tap as before with the dialog gone: its success shows that the dialog, not a wrong
  // position, stopped the first one.
  d.tap(300, entry_y(5));
  EXPECT_TRUE(d.showing(Screen::Schedule));
}

}  // namespace
}  // namespace tarvolin
