// The currency screen driven by taps: 5,000 coin money for a diamond at each press on the
// arrow, the arrow's flash, the video offer while the day's video is unused, and the way out to
// the diamond spending screen or the hub by the navigation code.
#include "ui/promo/currency_panel.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/promo/promo_driver.h"
#include "ui/promo/video_offer.h"

namespace tarvolin {
namespace {

using testing::PromoDriver;

class CurrencyTest : public ::testing::Test {
 protected:
  currency_panel* panel() const { return d.rt.find<currency_panel>(); }
  void arrow() { d.tap_area(currency_panel::areas(), currency_panel::kArrow); }
  void ok() { d.tap_area(currency_panel::areas(), currency_panel::kOk); }
  PromoDriver d;
};

TEST_F(CurrencyTest, EachPressOnTheArrowExchangesAtMostOneDiamond) {
  Db& db = d.g.db;
  const struct {
    double soldi;
    int taps;
    double diamonds, left;
  } cases[] = {{5000, 1, 1, 0}, {4999, 1, 0, 4999}, {12000, 3, 2, 2000}, {0, 2, 0, 0}};
  for (const auto& c : cases) {
    db.soldi = c.soldi;
    db.dmds = 10;
    d.go(kRoomCurrency);
    for (int t = 0; t < c.taps; ++t) arrow();
    EXPECT_EQ(db.dmds, 10 + c.diamonds) << c.soldi;
    EXPECT_EQ(db.soldi, c.left) << c.soldi;
  }
  // Never the other way, and nothing under a dialog.
  db.soldi = 9000;
  open_message(d.rt, d.g, "a dialog");
  d.frames(1);
  arrow();
  EXPECT_EQ(db.soldi, 9000);
}

TEST_F(CurrencyTest, TheArrowFlashesOrangeForTenFramesAfterEachPress) {
  d.go(kRoomCurrency);
  EXPECT_EQ(panel()->arrow_colour, currency_panel::kArrowRed);
  d.press(360, 350);
  EXPECT_EQ(panel()->arrow_colour, currency_panel::kArrowOrange);
  d.picture("currency_arrow_flash");
  d.frames(7);
  d.press(360, 350);  // a new press starts the ten frames again
  d.frames(9);
  EXPECT_EQ(panel()->arrow_colour, currency_panel::kArrowOrange);
  d.frames(1);
  EXPECT_EQ(panel()->arrow_colour, currency_panel::kArrowRed);
}

TEST_F(CurrencyTest, LeavingGoesToTheShopFromItsCodesAndToTheHubOtherwise) {
  Db& db = d.g.db;
  for (int code : {0, 3, 25, 39, 40, 41, 42, 43, 44}) {
    db.pag_situa = code;
    d.go(kRoomCurrency);
    ok();
    d.frames(2);
    const Room expected = code >= 40 ? kRoomDiamondSpending : kRoomHub;
    EXPECT_EQ(d.rt.current_room(), expected) << code;
  }
  // The back key leaves whatever the lock holds.
  db.pag_situa = 0;
  d.go(kRoomCurrency);
  open_message(d.rt, d.g, "under a dialog");
  d.frames(1);
  ASSERT_EQ(db.pause, 1);
  d.back();
  d.frames(2);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
}

TEST_F(CurrencyTest, TheDaysVideoIsOfferedWhileUnusedAndTheScreenInEachLanguage) {
  Db& db = d.g.db;
  db.soldi = 123456;
  db.dmds = 42;
  d.net.video_is_ready = true;
  d.go(kRoomCurrency);
  d.frames(1);
  ASSERT_EQ(d.rt.count<video_offer>(), 1);
  const char* names[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    db.language = lang;
    db.COSAGUADAGNERAI = lang;  // the three prizes
    d.rt.destroy_all<video_offer>();
    d.frames(1);
    d.picture(std::string("currency_") + names[lang]);
  }
  db.Ads_Partita = 1;
  d.frames(1);
  EXPECT_EQ(d.rt.count<video_offer>(), 0);
  d.picture("currency_video_used");
  // No video ready: none is shown.
  db.Ads_Partita = 0;
  d.net.video_is_ready = false;
  d.frames(2);
  EXPECT_EQ(d.rt.count<video_offer>(), 0);
}

}  // namespace
}  // namespace tarvolin
