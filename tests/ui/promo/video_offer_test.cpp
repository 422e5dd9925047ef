// The daily rewarded video with a scripted network: the offer on the news screen and the
// currency screen, a video watched to its end granting the day's prize once, a skipped one
// granting nothing, the offer gone until the daily tick has ended the day, and what a missing
// network or a missing box changes.
#include "ui/promo/video_offer.h"

#include <gtest/gtest.h>

#include "core/news.h"
#include "season/daily_tick.h"
#include "ui/dialogs/message.h"
#include "ui/hub/news_inbox.h"
#include "ui/promo/promo_driver.h"

namespace tarvolin {
namespace {

using testing::PromoDriver;

class VideoOfferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = d.g.db;
    db.grid_new.create(0);  // nothing to list: the news screen offers the video
    db.tot_news = 0;
    db.Ads_Partita = 0;
    d.net.video_is_ready = true;
    d.frames(1);
  }
  video_offer* offer() const { return d.rt.find<video_offer>(); }
  news_inbox* news() const { return d.rt.find<news_inbox>(); }
  void press_offer() { d.tap(360, video_offer::kRibbonTop + 60); }
  PromoDriver d;
};

TEST_F(VideoOfferTest, AVideoWatchedToItsEndGrantsTheDaysPrizeOnce) {
  Db& db = d.g.db;
  ASSERT_NE(offer(), nullptr);
  EXPECT_EQ(offer()->cosaguadagni, 0) << "a new career's first prize is the diamond";
  EXPECT_EQ(offer()->text, "WATCH THE FULL VIDEO AND#EARN 1 DIAMOND!!!");
  EXPECT_FALSE(news()->tip_shown());
  d.picture("video_offer_news_en");
  const double dmds = db.dmds;
  press_offer();
  EXPECT_EQ(d.net.videos_shown, 1);
  EXPECT_TRUE(d.rt.find_all<reward_toast>().empty()) << "nothing until the network says so";
  d.net.video_events.push_back({VideoEvent::kCompleted, 0});
  d.frames(1);
  EXPECT_EQ(db.Ads_Partita, 1);
  EXPECT_EQ(offer(), nullptr);
  ASSERT_EQ(d.rt.count<reward_toast>(), 1);
  d.frames(1);
  EXPECT_TRUE(news()->tip_shown()) << "the tip in its place";
  d.picture("video_offer_used_tip");
  d.frames(100);
  EXPECT_EQ(db.dmds, dmds + 1);
  // A second completion (or a second press) grants nothing more today.
  d.net.video_events.push_back({VideoEvent::kCompleted, 0});
  d.frames(5);
  EXPECT_EQ(offer(), nullptr);
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
}

TEST_F(VideoOfferTest, ASkippedVideoGrantsNothingAndLeavesTheOfferUp) {
  Db& db = d.g.db;
  db.COSAGUADAGNERAI = 1;
  d.rt.destroy_all<video_offer>();
  d.frames(1);
  ASSERT_NE(offer(), nullptr);
  d.net.finish_videos = true;
  d.net.skip_videos = true;
  press_offer();
  d.frames(1);
  ASSERT_NE(offer(), nullptr);
  EXPECT_EQ(offer()->skipped_video, 1);
  EXPECT_EQ(db.Ads_Partita, 0);
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
  d.net.skip_videos = false;
  const double soldi = db.soldi;
  press_offer();
  d.frames(1);
  EXPECT_EQ(offer(), nullptr);
  EXPECT_EQ(db.Ads_Partita, 1);
  d.frames(100);
  EXPECT_EQ(db.soldi, soldi + 2000);
}

TEST_F(VideoOfferTest, OtherEventsAndALostNetworkAreIgnored) {
  Db& db = d.g.db;
  press_offer();
  d.net.video_events.push_back({7, 0});  // not a completion
  d.frames(1);
  EXPECT_NE(offer(), nullptr);
  // The connection drops between the video and its completion: nothing is granted.
  d.sys.set_network_connected(false);
  d.net.video_events.push_back({VideoEvent::kCompleted, 0});
  d.frames(1);
  EXPECT_NE(offer(), nullptr) << "the offer stays up";
  EXPECT_EQ(db.Ads_Partita, 0);
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
  // No network: no new offer, the tip shows.
  d.rt.destroy_all<video_offer>();
  d.frames(2);
  EXPECT_EQ(offer(), nullptr);
  EXPECT_TRUE(news()->tip_shown());
}

TEST_F(VideoOfferTest, AMessageTakesTheOfferAwayAndAnEventWithNoBoxGrantsNothing) {
  Db& db = d.g.db;
  ASSERT_NE(offer(), nullptr);
  press_offer();
  open_message(d.rt, d.g, "a message over the empty news");
  d.frames(1);
  EXPECT_EQ(offer(), nullptr);
  // The video ends while no box stands: it was meant for a box that is gone.
  d.net.video_events.push_back({VideoEvent::kCompleted, 0});
  d.frames(1);
  EXPECT_EQ(db.Ads_Partita, 0);
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
  d.close_messages();
  d.frames(1);
  EXPECT_NE(offer(), nullptr) << "back the next frame";
  EXPECT_EQ(d.rt.count<reward_toast>(), 0);
}

TEST_F(VideoOfferTest, WithTwoItemsTheNewsOfferNothingTheCurrencyScreenDoes) {
  Db& db = d.g.db;
  Crea_News(d.g, "A", "a", 1, 7, 2017, 999999, -1);
  Crea_News(d.g, "B", "b", 1, 7, 2017, 999999, -1);
  d.rt.destroy_all<video_offer>();
  d.frames(2);
  EXPECT_EQ(offer(), nullptr);
  d.go(kRoomCurrency);
  d.frames(1);
  ASSERT_NE(offer(), nullptr);
  // Won here, a diamond lands here 98 frames after the completion; coin money would wait.
  const double dmds = db.dmds;
  press_offer();
  d.net.video_events.push_back({VideoEvent::kCompleted, 0});
  d.frames(98);
  EXPECT_EQ(db.dmds, dmds);
  d.frames(1);
  EXPECT_EQ(db.dmds, dmds + 1);
}

TEST_F(VideoOfferTest, UsedUpUntilTheDailyTickHasEndedTheDay) {
  Db& db = d.g.db;
  d.net.finish_videos = true;
  press_offer();
  d.frames(1);
  ASSERT_EQ(db.Ads_Partita, 1);
  d.frames(120);
  EXPECT_EQ(offer(), nullptr);
  // 1 July has no fixture: one call closes the day, drawing the prize of the new day.
  Giorno_Avanti(d.g);
  EXPECT_EQ(db.giorno_curr, 2);
  EXPECT_EQ(db.Ads_Partita, 0);
  db.grid_new.create(0);  // the day's news put aside: the news screen offers the video again
  db.tot_news = 0;
  d.frames(1);
  ASSERT_NE(offer(), nullptr);
  EXPECT_EQ(offer()->cosaguadagni, db.COSAGUADAGNERAI);
  // The box keeps its prize whatever is drawn later.
  const int prize = offer()->cosaguadagni;
  db.COSAGUADAGNERAI = prize == 2 ? 0 : 2;
  d.frames(1);
  EXPECT_EQ(offer()->cosaguadagni, prize);
  // The tick removes the offer at every call's start, and the yellow date keeps it away.
  d.g.hub_menu.coloredelladata = kDateYellow;
  d.rt.destroy_all<video_offer>();
  d.frames(2);
  EXPECT_EQ(offer(), nullptr);
}

TEST_F(VideoOfferTest, TheOfferInEachLanguageAndPrize) {
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    d.g.db.COSAGUADAGNERAI = 2 - lang;
    d.rt.destroy_all<video_offer>();
    d.frames(1);
    ASSERT_NE(offer(), nullptr);
    d.picture(std::string("video_offer_news_") + names[lang] + "_prize" + std::to_string(2 - lang));
  }
  EXPECT_EQ(offer()->text, "MIRA TODO EL VIDEO Y#GANA 1 DIAMANTE!!!");
}

}  // namespace
}  // namespace tarvolin
