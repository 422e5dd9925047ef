// The news screen: newest first, the read mark and the message an item opens with its links,
// the taps that open nothing, the tip and the video offer with at most one item, the CONTINUE
// bar and the next match.
#include "ui/hub/news_inbox.h"

#include <gtest/gtest.h>

#include "core/news.h"
#include "season/fixtures.h"
#include "ui/hub/hub_driver.h"
#include "ui/kit/offer_dialog.h"
#include "ui/promo/video_offer.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// A dialog that brings the user an offer.
class AnOffer : public DialogForm, public OfferDialog {
 public:
  explicit AnOffer(Game& g) : DialogForm(g, kDialogX, kDialogY) {}

 protected:
  void on_choice(int) override { close(); }
};

class NewsInboxTest : public ::testing::Test {
 protected:
  news_inbox* news() const { return d.find<news_inbox>(); }
  void only(std::initializer_list<const char*> titles) {
    d.g.db.tot_news = 0;
    for (const char* t : titles)
      Crea_News(d.g, t, std::string(t) + " body", 3, 11, 2018, 999999, -1);
    d.frames(1);
  }
  float row_centre(int k) const { return news()->row_top(k) + 60; }
  HubDriver d;
};

TEST_F(NewsInboxTest, ItemsAreListedNewestFirstAndArchivedOnesAreNot) {
  only({"A", "B", "C"});
  ASSERT_EQ(news()->listed().size(), 3u);
  const NewTable& t = d.g.db.grid_new;
  EXPECT_EQ(t.str(NewCol::title, news()->listed()[0]), "C");
  EXPECT_EQ(t.str(NewCol::title, news()->listed()[2]), "A");
  d.g.db.grid_new.set(NewCol::archiviata, 1, 1.0);
  d.frames(1);
  EXPECT_EQ(news()->listed().size(), 2u);
}

TEST_F(NewsInboxTest, OpeningAnItemMarksItReadAndShowsItsDateAndLinks) {
  only({"A", "B"});
  Db& db = d.g.db;
  db.grid_new.set(NewCol::rif1, 1, 12.0);
  db.grid_new.set(NewCol::rif2, 1, 3.0);
  d.tap(300, row_centre(0));
  message* m = d.find<message>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(db.grid_new.num(NewCol::letta, 1), 1);
  EXPECT_EQ(db.grid_new.num(NewCol::letta, 0), 0);
  EXPECT_EQ(m->datanew, "3/11/2018");
  EXPECT_EQ(m->text, "B body");
  EXPECT_EQ(m->ref1, 12);
  EXPECT_EQ(m->ref2, 3);
  EXPECT_TRUE(d.showing(Screen::News)) << "it stays under the dialog";
  d.shot("news_item_open");

  // The player link: his card at code 25, and the news screen closes.
  d.tap(kDialogX + 120, kDialogY + 600);
  EXPECT_FALSE(d.showing(Screen::News));
  EXPECT_TRUE(d.showing(Screen::PlayerCard));
  EXPECT_EQ(db.pag_situa, 25);
  EXPECT_EQ(db.selected[2], 12);
  d.back();
  EXPECT_TRUE(d.showing(Screen::News)) << "its back key returns to the news at code 0";
  EXPECT_EQ(db.pag_situa, 0);
}

TEST_F(NewsInboxTest, ALinkToAPlayerBeyondTheTableShowsNoLinkAndOpensNothing) {
  only({"A"});
  Db& db = d.g.db;
  db.grid_new.set(NewCol::rif1, 0, db.tot_player + 5);
  d.tap(300, row_centre(0));
  ASSERT_NE(d.find<message>(), nullptr);
  EXPECT_EQ(link1_of(d.g, d.find<message>()->ref1).kind, MessageLink::Kind::None);
  d.tap(kDialogX + 120, kDialogY + 600);  // where the face would stand
  EXPECT_FALSE(d.showing(Screen::PlayerCard));
  EXPECT_TRUE(d.showing(Screen::News));
  EXPECT_EQ(db.pag_situa, 0);
}

TEST_F(NewsInboxTest, ADragOrATapLowInTheRowOpensNothing) {
  only({"A", "B", "C", "D", "E", "F", "G", "H"});
  const float top = news()->row_top(1);
  d.tap(300, top + news_inbox::kRowTapHeight + 20);  // the lowest 40 units
  EXPECT_EQ(d.find<message>(), nullptr);
  d.press(300, top + 50);
  d.release(300, top + 60);
  EXPECT_EQ(d.find<message>(), nullptr) << "10 units is a drag";
  d.press(300, top + 50);
  d.release(300, top + 59);
  EXPECT_NE(d.find<message>(), nullptr);
  d.close_messages();
  // A row whose upper part reaches under the bar takes no tap.
  const int low =
      static_cast<int>((news_inbox::kBarTop - news_inbox::banner_heightn) / news_inbox::kRowHeight);
  ASSERT_GT(news()->row_top(low) + news_inbox::kRowTapHeight, news_inbox::kBarTop);
  d.tap(300, news()->row_top(low) + 20);
  EXPECT_EQ(d.find<message>(), nullptr);
}

TEST_F(NewsInboxTest, TheTipShowsWithAtMostOneItemOnceTodaysVideoIsWatchedOrWithNoNetwork) {
  Db& db = d.g.db;
  only({});
  db.Ads_Partita = 0;
  d.frames(1);
  EXPECT_FALSE(news()->tip_shown()) << "network up, today's video unwatched";
  d.shot("news_empty");
  db.Ads_Partita = 1;
  d.frames(1);
  EXPECT_TRUE(news()->tip_shown());
  db.Ads_Partita = 0;
  d.sys.set_network_connected(false);
  d.frames(1);
  EXPECT_TRUE(news()->tip_shown());
  EXPECT_EQ(d.rt.count<video_offer>(), 0) << "no video is ever ready here";
  only({"A"});
  EXPECT_TRUE(news()->tip_shown()) << "one item";
  d.shot("news_one_item_and_tip");
  only({"A", "B"});
  EXPECT_FALSE(news()->tip_shown()) << "two items";
  only({"A"});
  // Neither while an offer dialog is up, nor while a day is under way.
  d.rt.create<AnOffer>(d.g);
  d.frames(1);
  EXPECT_FALSE(news()->tip_shown());
  d.rt.destroy_all<AnOffer>();
  d.g.hub_menu.coloredelladata = kDateYellow;
  d.frames(1);
  EXPECT_FALSE(news()->tip_shown());
}

TEST_F(NewsInboxTest, ContinueRunsTheDayOnlyWhileTheDateIsWhite) {
  only({"A", "B"});
  const float x = 600, y = news_inbox::kBarTop + 58;
  d.g.hub_menu.coloredelladata = kDateYellow;
  d.tap(x, y);
  EXPECT_EQ(news()->timer_left(news_inbox::kTickTimer), -1);
  // Items still open while a day is under way.
  d.tap(300, row_centre(0));
  EXPECT_NE(d.find<message>(), nullptr);
  d.tap(x, y);
  EXPECT_EQ(news()->timer_left(news_inbox::kTickTimer), -1) << "nor under a dialog";
  d.close_messages();
  d.g.hub_menu.coloredelladata = kDateWhite;
  d.press(x, y);
  EXPECT_EQ(news()->timer_left(news_inbox::kTickTimer), -1) << "it acts on the release";
  d.release(x, y);
  d.frames(1);
  EXPECT_EQ(d.g.db.giorno_curr, 2);
  EXPECT_TRUE(d.showing(Screen::News)) << "the news screen stays while the day runs";
}

TEST_F(NewsInboxTest, TheNextMatchCountsTodayUntilTheDateMovesOn) {
  Db& db = d.g.db;
  const std::string first = Next_Match(d.g);
  EXPECT_EQ(first, "12/7/2017") << "the Universal Cup's first round";
  // Played or not, a fixture of today still counts.
  db.giorno_curr = 12;
  for (int row = 0; row < count_of(db.tot_match); ++row)
    if (db.grid_match.num(MatchCol::casa, row) == db.squadra_id ||
        db.grid_match.num(MatchCol::ospiti, row) == db.squadra_id)
      db.grid_match.set(MatchCol::svolta, row, 1.0);
  EXPECT_EQ(Next_Match(d.g), "12/7/2017");
  db.squadra_id = 200;  // a club with no fixture at all
  EXPECT_EQ(Next_Match(d.g), "?");
}

}  // namespace
}  // namespace tarvolin
