// The message dialog: its line break and text sizes, what each link shows, the strict frames a
// link is pressed in and what a press opens, and stacked messages closed one at a time.
#include "ui/dialogs/message.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;

// Presses on the dialog are given as offsets from its corner, so the tests hold wherever the
// dialog is placed.
constexpr double kX = kDialogX, kY = kDialogY;
constexpr double kOkX = kX + 352, kOkY = kY + 655;

// Stands in for the card screens. It records which cards are asked for and reads the matching
// selection slot during the call itself, which is how a test can tell that the slot was written
// before the card opened and not after.
class Cards : public DialogHooks {
 public:
  bool card_showing(Runtime&, LinkCard c) override { return showing && c == shown; }
  void open_card(Runtime&, Game& g, LinkCard c) override {
    opened.push_back(c);
    // Each card has its own slot: 2 for the player, 13 for the coach and 1 for the team.
    slot_seen = c == LinkCard::Player  ? g.db.selected[2]
                : c == LinkCard::Coach ? g.db.selected[13]
                                       : g.db.selected[1];
  }
  void close_news_screens(Runtime&) override { ++news_closed; }
  bool showing = false;
  LinkCard shown = LinkCard::Player;
  std::vector<LinkCard> opened;
  double slot_seen = -1;
  int news_closed = 0;
};

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override { install_dialog_hooks(&cards); }
  void TearDown() override { install_dialog_hooks(nullptr); }
  // The default links show nothing. The frame run here lets the message settle, with the line
  // break a short text receives, before a test touches it.
  message* open(double link1 = 999999, double link2 = -1, std::string text = "News") {
    message* m = open_message(d.rt, d.g, text, "1/7/2017", link1, link2);
    d.frames(1);
    return m;
  }
  ScreenDriver d;
  Cards cards;
};

TEST_F(MessageTest, AShortTextGetsALineBreakAFrameLaterAndItsSizeFollowsItsLength) {
  struct Case {
    size_t chars;
    bool lead;
    float size;
  };
  // The rows sit on both sides of each limit. With the leading "#" in place the lengths are 19,
  // 20, 69, 70 and 70, so the size changes between the first two rows and again between 69 and 70.
  // The break itself is given up to 69 characters and not at 70.
  for (const Case& c :
       {Case{18, true, kTextLarge}, Case{19, true, kTextMedium}, Case{68, true, kTextMedium},
        Case{69, true, kTextSmall}, Case{70, false, kTextSmall}}) {
    // A text of 69 characters made this way is 70 bytes long, so counting bytes would take away
    // its line break.
    std::string text(c.chars - 1, 'a');
    text += "\xC3\xA9";  // one character of two bytes: characters are counted, not bytes
    message* m = open_message(d.rt, d.g, text);
    EXPECT_EQ(m->text, text) << "not before the frame after opening";
    d.frames(1);
    EXPECT_EQ(m->text, (c.lead ? "#" : "") + text) << c.chars;
    EXPECT_EQ(message_text_size(m->text), c.size) << c.chars;
    m->destroy();
  }
}

TEST_F(MessageTest, OpeningShowsTheBannerAndOkClosesAndHidesIt) {
  message* m = open();
  EXPECT_TRUE(d.g.banner_ads.banner_shown);
  EXPECT_EQ(m->ok, "OK");
  EXPECT_EQ(d.g.db.pause, 1);
  d.tap(kOkX, kOkY);
  EXPECT_FALSE(d.live(m));
  EXPECT_FALSE(d.g.banner_ads.banner_shown);
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(MessageTest, StackedMessagesCloseOneAtATime) {
  message* first = open(999999, -1, "first");
  message* second = open(999999, -1, "second");
  // Both OK buttons lie at the same point, so the newest message must take the tap alone. The lock
  // stays up until the last message has gone.
  d.tap(kOkX, kOkY);
  EXPECT_FALSE(d.live(second));
  EXPECT_TRUE(d.live(first));
  EXPECT_EQ(d.g.db.pause, 1);
  d.tap(kOkX, kOkY);
  EXPECT_FALSE(d.live(first));
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(MessageTest, WhatEachLinkShows) {
  Db& db = d.g.db;
  const double user = db.id_allenatore;
  db.coachface = 100;
  struct Case {
    double ref;
    bool first;
    MessageLink::Kind kind;
    int picture;
  };
  using K = MessageLink::Kind;
  // The same number can mean different things in the two places: -1 is coach 1 as a first link and
  // nothing as a second. The counts themselves are the first numbers out of range, trophies run
  // from 1000000 to 1000003, and fractions and NaN show nothing.
  const Case cases[] = {{999999, true, K::None, 0},
                        {-999, true, K::None, 0},
                        {-50, true, K::Coach, 50},
                        {-1, true, K::Coach, 1},
                        {-user, true, K::Coach, 100},
                        {104, true, K::Player, 1},
                        {0, true, K::Player, 0},
                        {db.tot_player, true, K::None, 0},
                        {db.grid_player.height() + 5.0, true, K::None, 0},
                        {-db.tot_coach, true, K::None, 0},
                        {1000000, true, K::Trophy, 1000},
                        {1000003, true, K::Trophy, 1003},
                        {1000004, true, K::None, 0},
                        {2.5, true, K::None, 0},
                        {std::nan(""), true, K::None, 0},
                        {-1, false, K::None, 0},
                        {999, false, K::FreeAgents, 92},
                        {3, false, K::Club, 3},
                        {db.tot_team, false, K::None, 0},
                        {-2, false, K::None, 0}};
  for (const Case& c : cases) {
    const MessageLink l = c.first ? link1_of(d.g, c.ref) : link2_of(d.g, c.ref);
    EXPECT_EQ(l.kind, c.kind) << c.ref;
    // With no link there is nothing to draw, so the picture number is left out of the comparison.
    if (c.kind != K::None) {
      EXPECT_EQ(l.picture, c.picture) << c.ref;
    }
  }
  const MessageLink coach = link1_of(d.g, -5);
  EXPECT_EQ(coach.caption, "COACH " + db.grid_coach.str(CoachCol::surname, 5) + " " +
                               db.grid_coach.str(CoachCol::name, 5).substr(0, 1) + ".");
  EXPECT_EQ(link1_of(d.g, 7).caption,
            db.surname_from_player(7) + " " + db.name_from_player(7).substr(0, 1) + ".");
  EXPECT_EQ(link1_of(d.g, 1000002).caption, "Purgatorio Cup");
  EXPECT_EQ(link2_of(d.g, 999).caption, "Free Agents");
  EXPECT_EQ(link2_of(d.g, 3).caption, db.name_from_team(3));
}

TEST_F(MessageTest, ALinkToARemovedPlayerShowsNothing) {
  // The last valid player number is one below the count. Once the count drops by one, the link
  // equals it and is out of range.
  const double last = d.g.db.tot_player - 1;
  EXPECT_EQ(link1_of(d.g, last).kind, MessageLink::Kind::Player);
  d.g.db.tot_player -= 1;  // the season start removes weak free agents from the end
  EXPECT_EQ(link1_of(d.g, last).kind, MessageLink::Kind::None);
  message* m = open(last);
  d.press(kX + 120, kY + 640);
  EXPECT_TRUE(d.live(m)) << "nothing to press";
  EXPECT_TRUE(cards.opened.empty());
}

TEST_F(MessageTest, APressOnALinkOpensItsCardAndClosesTheMessage) {
  struct Case {
    double ref1, ref2;
    double x;
    LinkCard card;
    double code;
    size_t slot;
    double id;
  };
  const Case cases[] = {{12, -1, 120, LinkCard::Player, 25, 2, 12},
                        {-5, -1, 120, LinkCard::Coach, 32, 13, 5},
                        {999999, 7, 580, LinkCard::Team, 28, 1, 7}};
  for (const Case& c : cases) {
    // The recorder is cleared in place, so the installed pointer stays good and each case counts
    // from zero.
    cards = Cards{};
    message* m = open(c.ref1, c.ref2);
    // The link acts on the press alone; the release at the end of the case only lifts the finger
    // before the next one.
    d.press(kX + c.x, kY + 640);
    ASSERT_EQ(cards.opened.size(), 1u);
    EXPECT_EQ(cards.opened[0], c.card);
    EXPECT_EQ(cards.slot_seen, c.id) << "the slot is written before the card opens";
    EXPECT_EQ(d.g.db.selected[c.slot], c.id);
    EXPECT_EQ(d.g.db.pag_situa, c.code);
    EXPECT_EQ(cards.news_closed, 1);
    EXPECT_FALSE(d.live(m));
    EXPECT_EQ(d.g.db.pause, 0);
    d.release(kX + c.x, kY + 640);
  }
}

TEST_F(MessageTest, ACardAlreadyOpenStaysAsItWas) {
  cards.showing = true;
  cards.shown = LinkCard::Player;
  d.g.db.selected[2] = 44;
  message* m = open(12);
  d.press(kX + 120, kY + 640);
  EXPECT_TRUE(cards.opened.empty());
  // The slot keeps 44 and not the linked player 12, yet the page code is still written and the
  // message still closes.
  EXPECT_EQ(d.g.db.selected[2], 44);
  EXPECT_EQ(d.g.db.pag_situa, 25);
  EXPECT_FALSE(d.live(m));
}

TEST_F(MessageTest, LinksArePressedStrictlyInsideTheirFrames) {
  struct Case {
    double x, y;
    bool acts;
  };
  // The face frame x+64..184, y+554..733; the badge frame x+524..634.
  const Case cases[] = {{64, 640, false},  {65, 640, true},  {184, 640, false}, {183, 640, true},
                        {120, 554, false}, {120, 555, true}, {120, 733, false}, {120, 732, true},
                        {524, 640, false}, {525, 640, true}, {634, 640, false}, {633, 640, true}};
  for (const Case& c : cases) {
    cards = Cards{};
    // Both links are filled, so a press that does nothing is due to its position and not to a
    // missing link.
    message* m = open(12, 7);
    d.press(kX + c.x, kY + c.y);
    EXPECT_EQ(cards.opened.size(), c.acts ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(d.live(m), !c.acts);
    // The finger is lifted far from the frames and the OK button, so the release itself cannot act
    // on the message.
    d.release(kX + 1000, kY + 1000);
    // Presses on an edge leave the message open; it is removed so that it does not lie under the
    // next case's message.
    if (d.live(m)) m->destroy();
  }
}

TEST_F(MessageTest, TrophiesAndTheFreeAgentsBadgeArePicturesOnly) {
  message* m = open(1000001, 999);
  d.press(kX + 120, kY + 640);
  d.release(kX + 1000, kY + 1000);
  d.press(kX + 580, kY + 640);
  EXPECT_TRUE(d.live(m));
  EXPECT_TRUE(cards.opened.empty());
  EXPECT_EQ(d.g.db.pag_situa, 0);
}

TEST_F(MessageTest, TheGamesMessageBoxReachesTheDialogThroughTheSeam) {
  // The call knows only the game, not the screens, yet the date and both links must arrive in the
  // dialog unchanged.
  message_box(d.g, "From a routine", "2/7/2017", 12, 3);
  std::vector<message*> ms = d.rt.find_all<message>();
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0]->datanew, "2/7/2017");
  EXPECT_EQ(ms[0]->ref1, 12);
  EXPECT_EQ(ms[0]->ref2, 3);
  Game headless;
  message_box(headless, "dropped");  // no screens: nothing happens
}

}  // namespace
}  // namespace tarvolin
