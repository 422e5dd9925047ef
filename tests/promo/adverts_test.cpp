// Where and when the adverts are asked for: the banner through the daily tick, the
// interstitial loaded at every call and shown at most by the end-of-day roll, the in-house
// adverts' pickers and the screens that refuse them, the day's video prize and the networks'
// events taken once a frame.
#include "promo/adverts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "scripted_networks.h"
#include "season/career_fixture.h"
#include "season/daily_tick.h"

namespace tarvolin {
namespace {

using testing::ScriptedNetworks;

const AdvertSettings kIds{"app", "signature", "interstitial", "banner"};

// The screens seam of the tick's tests, also keeping the kind of every in-house advert asked.
struct AdvertScreens : testing::RecordingScreens {
  std::vector<int> kinds;
  void house_advert(Game& g, int kind) override {
    RecordingScreens::house_advert(g, kind);
    kinds.push_back(kind);
  }
};

class AdvertPlacement : public testing::CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    g.screens = &ads;
    start_second_network(g, kIds, true, true);
    start_banner_network(g, kIds);
    add_banner(g, kIds, 1, 0, kBannerHiddenY);
  }
  AdvertScreens ads;
  ScriptedNetworks net{g};
};

TEST_F(AdvertPlacement, TheBannerShowsWhileTheDayIsPlayedAndHidesWhenItCloses) {
  set_date(12, 7, 2017);
  g.db.simulazione = 1;
  g.db.autosave = 0;
  const int moves = net.banner_moves;
  Giorno_Avanti(g);
  // 32 summer cup fixtures, each its own call, and the call that closes the day.
  EXPECT_EQ(net.interstitial_loads, 33) << "an interstitial asked for at every call";
  EXPECT_EQ(net.banner_moves - moves, 32 + 2) << "shown for each fixture and the day's work";
  EXPECT_EQ(net.banner_y, kBannerHiddenY) << "hidden once the day is closed";
  EXPECT_FALSE(g.banner_ads.banner_shown);
}

TEST_F(AdvertPlacement, TheEndOfDayRollPicksThePaidEditionOrTheInterstitial) {
  net.interstitial_is_ready = true;
  const struct {
    double unit;  // the draw times 18, rounded
    int popups, interstitials;
  } cases[] = {
      {0.0, 1, 0},        // 0
      {1.49 / 18, 1, 0},  // 1
      {1.5 / 18, 0, 1},   // 2
      {8.49 / 18, 0, 1},  // 8
      {8.5 / 18, 0, 0},   // 9
      {0.9999, 0, 0},     // 18
  };
  for (const auto& c : cases) {
    ads.kinds.clear();
    const int shown = net.interstitials_shown;
    g.rng.script_across_reseeds({c.unit});
    end_of_day_advert_roll(g);
    EXPECT_EQ(static_cast<int>(ads.kinds.size()), c.popups) << c.unit;
    if (c.popups == 1) {
      EXPECT_EQ(ads.kinds[0], 6);
    }
    EXPECT_EQ(net.interstitials_shown - shown, c.interstitials) << c.unit;
  }
  // Not ready: the roll shows nothing that day.
  net.interstitial_is_ready = false;
  g.rng.script_across_reseeds({0.3});
  end_of_day_advert_roll(g);
  EXPECT_EQ(g.banner_ads.interstitials_shown, 2);
  // Not over the level-up, sponsor choice, call-up and live match screens; nothing is drawn.
  g.rng.script_across_reseeds({0.0});
  for (Room room : {kRoomLevelUp, kRoomSponsorChoice, kRoomCallUp, kRoomLiveMatch}) {
    ads.room = room;
    ads.kinds.clear();
    end_of_day_advert_roll(g);
    EXPECT_TRUE(ads.kinds.empty()) << room;
    EXPECT_EQ(g.rng.scripted_left(), 1u) << room;
  }
}

TEST_F(AdvertPlacement, TheShirtOfferComesOnlyWithTheTickThatMovesTheDateTo8June) {
  g.db.autosave = 0;
  set_date(7, 6, 2018);
  Giorno_Avanti(g);
  ASSERT_EQ(g.db.giorno_curr, 8);
  EXPECT_EQ(ads.shirt_offers, 1);
  Giorno_Avanti(g);
  EXPECT_EQ(ads.shirt_offers, 1);
  set_date(7, 6, 2019);
  Giorno_Avanti(g);
  EXPECT_EQ(ads.shirt_offers, 2) << "every season";
}

TEST_F(AdvertPlacement, AnInHouseAdvertIsNeverAskedOverTheCallUpOrTheSponsorChoice) {
  for (Room room : {kRoomHub, kRoomCallUp, kRoomSponsorChoice, kRoomLevelUp}) {
    ads.room = room;
    ads.kinds.clear();
    Ads_Crea(g, 3);
    Ads_Crea(g, 8);  // no such kind
    Ads_Crea(g, -1);
    const bool refused = room == kRoomCallUp || room == kRoomSponsorChoice;
    EXPECT_EQ(ads.kinds, refused ? std::vector<int>{} : std::vector<int>{3}) << room;
  }
}

TEST_F(AdvertPlacement, TheSecondNetworkAnswersOnlyOnceStarted) {
  Game bare;
  ScriptedNetworks none(bare);
  Ads_Second_Interstitial(bare);
  Ads_Second_Wall(bare);
  EXPECT_EQ(none.second_interstitials + none.walls, 0);
  Ads_Second_Interstitial(g);
  Ads_Second_Wall(g);
  EXPECT_EQ(net.second_interstitials, 1);
  EXPECT_EQ(net.walls, 1);
  EXPECT_EQ(g.second_network.walls_asked, 1);
}

// The pickers' draws to kinds, at every whole number they can give.
TEST(AdvertPickers, EachDrawToItsKind) {
  const std::array<int, 10> random_kinds = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5};
  for (int r = 0; r <= 9; ++r) EXPECT_EQ(random_advert_kind(r), random_kinds[r]) << r;
  const std::array<int, 13> interstitial_kinds = {2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
  for (int r = 0; r <= 12; ++r) EXPECT_EQ(interstitial_advert_kind(r), interstitial_kinds[r]) << r;
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(banner_advert_kind(r), r <= 3 ? 0 : 1) << r;
}

// Over many days: a diamond one day in six, coin money one in three, experience one in two.
TEST(VideoPrize, TheDaysDrawFollowsItsOdds) {
  Game g;
  g.rng.set_fixed_seed(77);
  std::array<int, 3> seen{};
  constexpr int kDays = 12000;
  for (int day = 0; day < kDays; ++day) {
    Ads_Cosa(g);
    ASSERT_GE(g.db.COSAGUADAGNERAI, 0);
    ASSERT_LE(g.db.COSAGUADAGNERAI, 2);
    ++seen[static_cast<size_t>(g.db.COSAGUADAGNERAI)];
  }
  EXPECT_NEAR(seen[0] / double(kDays), 1.0 / 6, 0.015);
  EXPECT_NEAR(seen[1] / double(kDays), 1.0 / 3, 0.015);
  EXPECT_NEAR(seen[2] / double(kDays), 1.0 / 2, 0.015);
}

TEST(AdvertEvents, TakenOnceAFrameAndGoneTheNext) {
  Game g;
  ScriptedNetworks net(g);
  net.video_events.push_back({VideoEvent::kCompleted, 0});
  net.second_events.push_back({SecondNetworkEvent::kWallShown, ""});
  EXPECT_EQ(video_events(g, 5).size(), 1u);
  EXPECT_EQ(video_events(g, 5).size(), 1u) << "every listener of the frame hears it";
  EXPECT_TRUE(video_events(g, 6).empty()) << "and the next frame no longer";
  take_advert_events(g, 7);  // the state object's call, with nobody listening
  EXPECT_TRUE(net.second_events.empty());
  EXPECT_TRUE(second_network_events(g, 8).empty()) << "not kept for a listener made later";
}

TEST(RewardedVideo, ReadyOnlyWhenANetworkSaysSo) {
  Game g;
  Ads_Avvia_Video(g);
  EXPECT_FALSE(rewarded_video_ready(g)) << "no network in this build";
  show_rewarded_video(g);
  EXPECT_EQ(g.rewarded_video.shows_asked, 0);
  ScriptedNetworks net(g);
  Ads_Avvia_Video(g);
  EXPECT_EQ(net.video_starts, 1);
  EXPECT_FALSE(net.video_test_mode);
  show_rewarded_video(g);
  EXPECT_EQ(net.videos_shown, 0) << "nothing ready";
  net.video_is_ready = true;
  show_rewarded_video(g);
  EXPECT_EQ(net.videos_shown, 1);
}

}  // namespace
}  // namespace tarvolin
