// The in-house adverts driven by presses: a top banner opens its page and goes, a pop-up holds
// the lock and opens its page at every press until its close box, borders are outside, the two
// Italian kinds give way to another outside Italian, and what removes an advert.
#include "ui/promo/house_advert.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/promo/offer_box.h"
#include "ui/promo/promo_driver.h"

namespace tarvolin {
namespace {

using testing::PromoDriver;

class HouseAdvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PromoPages& p = d.g.pages;
    p.supplement = {"https://example.org/energy/en", "https://example.org/energy/it",
                    "https://example.org/energy/es"};
    p.skincare = "https://example.org/skin";
    p.reviews = "https://example.org/reviews";
    p.blog = "https://example.org/blog";
    p.pro_edition = "https://example.org/pro";
    p.herbal = "https://example.org/herbal";
  }
  house_advert* advert() const { return d.rt.find<house_advert>(); }
  // Asks for an advert as the game does and lets a frame pass.
  house_advert* make(int kind) {
    Ads_Crea(d.g, kind);
    d.frames(1);
    return advert();
  }
  const std::vector<std::string>& urls() const { return d.sys.urls(); }
  PromoDriver d;
};

TEST_F(HouseAdvertTest, ATopBannerOpensItsPageAndGoesLeavingTheScreenUsable) {
  Db& db = d.g.db;
  ASSERT_NE(make(0), nullptr);
  EXPECT_EQ(db.pause, 0) << "a top banner holds no lock";
  d.picture("house_advert_0_en");
  // A press on its border is not taken.
  d.press(700, house_advert::kBandHeight);
  d.release(700, house_advert::kBandHeight);
  EXPECT_NE(advert(), nullptr);
  EXPECT_TRUE(urls().empty());
  // The page of the language at the press.
  db.language = 2;
  d.tap(400, 60);
  EXPECT_EQ(advert(), nullptr);
  EXPECT_EQ(urls(), std::vector<std::string>{"https://example.org/energy/es"});
  EXPECT_EQ(d.hub()->menu_state, 0) << "the press went to the banner alone";
}

TEST_F(HouseAdvertTest, TheShirtBannerOpensTheShopOfTheLanguageItWasMadeIn) {
  d.g.db.language = 1;
  ASSERT_NE(make(1), nullptr);
  d.picture("house_advert_1_it");
  d.g.db.language = 0;
  d.tap(400, 60);
  EXPECT_EQ(urls(), std::vector<std::string>{"https://example.org/shirts/it"});
}

TEST_F(HouseAdvertTest, APopUpHoldsTheLockOpensItsPageAtEveryPressAndOnlyItsCloseBoxEndsIt) {
  Db& db = d.g.db;
  ASSERT_NE(make(6), nullptr);
  EXPECT_EQ(db.pause, 1);
  d.tap(360, 640);
  d.tap(360, 700);
  EXPECT_EQ(urls().size(), 2u);
  EXPECT_NE(advert(), nullptr);
  // Borders: the panel's left edge and the close box's top edge take nothing.
  const TapArea& panel = house_advert::popup_areas()[0];
  const TapArea& close = house_advert::popup_areas()[1];
  d.tap(panel.left, 640);
  d.tap((close.left + close.right) / 2, close.top);
  EXPECT_EQ(urls().size(), 2u);
  EXPECT_NE(advert(), nullptr);
  // Under it the hub does nothing.
  d.tap(60, 60);
  EXPECT_EQ(d.hub()->menu_state, 0);
  d.tap((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  EXPECT_EQ(advert(), nullptr);
  EXPECT_EQ(db.pause, 0);
}

TEST_F(HouseAdvertTest, TheItalianKindsGiveWayOutsideItalianAndOnlyThenTakeTheLock) {
  Db& db = d.g.db;
  db.language = 1;
  ASSERT_NE(make(4), nullptr);
  EXPECT_EQ(advert()->kind(), 4);
  d.picture("house_advert_4_it");
  Ads_Die(d.g);
  ASSERT_NE(make(5), nullptr);
  EXPECT_EQ(advert()->kind(), 5);
  d.picture("house_advert_5_it");
  db.language = 2;  // the language changes under it: it turns on the next frame
  d.frames(1);
  EXPECT_TRUE(advert()->kind() == 2 || advert()->kind() == 3);
  EXPECT_EQ(db.pause, 1);
  Ads_Die(d.g);
  db.language = 1;
  db.language = 0;
  int seen[8] = {};
  for (int k = 0; k < 12; ++k) {
    Ads_Crea(d.g, 4 + k % 2);
    ASSERT_NE(advert(), nullptr);
    EXPECT_TRUE(advert()->turning());
    EXPECT_EQ(db.pause, 0) << "nothing shown, no lock, before its first frame";
    d.frames(1);
    const int kind = advert()->kind();
    EXPECT_TRUE(kind == 2 || kind == 3) << kind;
    ++seen[kind];
    EXPECT_EQ(db.pause, 1);
    Ads_Die(d.g);
  }
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(HouseAdvertTest, OneAtATimeWhatRemovesItAndNoneWithoutAPage) {
  Db& db = d.g.db;
  make(7);
  Ads_Crea(d.g, 2);
  d.frames(1);
  EXPECT_EQ(d.rt.count<house_advert>(), 1);
  EXPECT_EQ(advert()->kind(), 7);
  // A message that closes takes any advert with it.
  open_message(d.rt, d.g, "news");
  d.frames(1);
  d.rt.destroy_all<house_advert>(Closing::Run);
  make(0);
  ASSERT_NE(advert(), nullptr);
  d.close_messages();
  EXPECT_EQ(advert(), nullptr) << "a top banner as well as a pop-up";
  // The menu's sweep takes a top banner off; a new advert may come.
  make(1);
  d.open_menu();
  EXPECT_EQ(advert(), nullptr);
  make(1);
  EXPECT_NE(advert(), nullptr);
  Ads_Die(d.g);
  // An advert whose page is not set is never shown.
  d.g.pages.herbal.clear();
  EXPECT_EQ(make(7), nullptr);
  EXPECT_EQ(db.pause, 0);
}

TEST_F(HouseAdvertTest, APopUpKeepsTheLockWhenABoxBeneathItCloses) {
  Db& db = d.g.db;
  open_shirt_offer(d.rt, d.g);
  d.frames(1);
  ASSERT_NE(d.rt.find<offer_box>(), nullptr);
  make(6);
  d.rt.destroy_all<offer_box>();
  d.frames(1);
  EXPECT_EQ(db.pause, 1);
  d.tap(60, 60);
  EXPECT_EQ(d.hub()->menu_state, 0);
}

TEST_F(HouseAdvertTest, EveryKindInEveryLanguageItShowsIn) {
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    for (int kind : {0, 1, 2, 3, 6, 7}) {
      ASSERT_NE(make(kind), nullptr) << kind;
      d.picture("house_advert_" + std::to_string(kind) + "_" + names[lang]);
      Ads_Die(d.g);
    }
  }
  d.g.db.language = 2;
  make(3);
  EXPECT_NE(advert()->text.find("QLHV"), std::string::npos);
  d.g.db.language = 0;
  d.tap(360, 640);
  EXPECT_EQ(urls().back(), "https://example.org/shirts/es") << "the shop of its creation";
}

}  // namespace
}  // namespace tarvolin
