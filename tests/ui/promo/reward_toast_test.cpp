// The reward card through frames: it waits for an idle hub, flies 77 frames, lands, flashes and
// credits 98 frames after it was made; under an off-screen match it leaves to the right instead;
// on the currency screen only diamonds fly; the menu's sweep and room changes leave it alone,
// and the main menu drops the cards of a career that ended.
#include "ui/promo/reward_toast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "promo/reward_card.h"
#include "ui/promo/promo_driver.h"
#include "ui/start/main_menu.h"

namespace tarvolin {
namespace {

using testing::PromoDriver;

class RewardCardTest : public ::testing::Test {
 protected:
  reward_toast* card() const { return d.rt.find<reward_toast>(); }
  double experience() const {
    return d.g.db.grid_coach.num(CoachCol::esperienza, row_of(d.g.db.id_allenatore));
  }
  PromoDriver d;
};

TEST_F(RewardCardTest, AnIdleHubCreditsNinetyEightFramesAfterTheCardIsMade) {
  Db& db = d.g.db;
  const double before = db.dmds;
  Aggiungi(d.g, 1, kRewardDiamonds);
  EXPECT_EQ(db.dmds, before) << "nothing credited by the routine";
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(card()->card().testo, "YOU GOT#+1");
  EXPECT_EQ(card()->x(), -380);
  EXPECT_EQ(card()->y(), 328);
  d.frames(1);
  EXPECT_EQ(card()->speed(), 12) << "the hub is idle at the first check";
  d.frames(40);
  d.picture("reward_card_flying");
  d.frames(36);  // 78 frames: the flight is over
  EXPECT_EQ(card()->speed(), 0);
  // It stopped 77 x 12 units along its heading towards (645, 95).
  const float dx = 645 + 380, dy = 95 - 328, len = std::sqrt(dx * dx + dy * dy);
  EXPECT_NEAR(card()->x(), -380 + 924 * dx / len, 0.05);
  EXPECT_NEAR(card()->y(), 328 + 924 * dy / len, 0.05);
  d.frames(10);
  EXPECT_EQ(card()->animazione, 1) << "the flash on the header";
  d.picture("reward_card_flash");  // frame 89
  d.frames(8);
  EXPECT_EQ(db.dmds, before) << "97 frames";
  d.frames(1);
  EXPECT_EQ(db.dmds, before + 1) << "98 frames";
  EXPECT_EQ(card(), nullptr);
}

TEST_F(RewardCardTest, TheSalarysTwoCardsFlyApartAndCreditInTheSameFrame) {
  Db& db = d.g.db;
  const double soldi = db.soldi, exp = experience();
  Aggiungi(d.g, 2, kRewardExperience);
  Aggiungi(d.g, 30000, kRewardCoins);
  std::vector<reward_toast*> cards = d.rt.find_all<reward_toast>();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->y(), 408);
  EXPECT_EQ(cards[1]->y(), 368);
  EXPECT_EQ(cards[1]->card().testo, "YOU GOT#+30000");
  d.frames(50);
  EXPECT_GT(std::fabs(cards[0]->y() - cards[1]->y()), 30) << "on their separate paths";
  d.frames(47);
  EXPECT_EQ(db.soldi, soldi);
  EXPECT_EQ(d.hub()->esperienza_curr, exp);
  d.frames(1);
  EXPECT_EQ(db.soldi, soldi + 30000);
  EXPECT_EQ(experience(), exp + 2);
  EXPECT_EQ(d.hub()->esperienza_curr, exp + 2) << "the header's copy at the moment of the credit";
}

TEST_F(RewardCardTest, WhileTheDayIsPlayedCardsWaitOnTheirOwnPeriods) {
  d.g.hub_menu.coloredelladata = kDateYellow;
  for (int kind : {0, 1, 2}) Aggiungi(d.g, 1, kind);
  d.frames(410);
  for (reward_toast* c : d.rt.find_all<reward_toast>()) {
    EXPECT_EQ(c->speed(), 0) << c->kind();
    EXPECT_EQ(c->x(), -380) << "still off the view";
  }
  d.g.hub_menu.coloredelladata = kDateWhite;
  // Each starts at its next check: kind k looks again every 50 + 15k frames after the first.
  std::array<int, 3> started{-1, -1, -1};
  for (int f = 1; f <= 90; ++f) {
    d.frames(1);
    for (reward_toast* c : d.rt.find_all<reward_toast>())
      if (c->flying() && started[c->kind()] < 0) started[c->kind()] = f;
  }
  // 410 frames after creation: kind 0 looks again at 1 + 50n (451), kind 1 at 1 + 65n (456),
  // kind 2 at 1 + 80n (481).
  EXPECT_EQ(started[0], 41);
  EXPECT_EQ(started[1], 46);
  EXPECT_EQ(started[2], 71);
}

TEST_F(RewardCardTest, UnderAnOffScreenMatchTheCardLeavesToTheRightWithoutAFlash) {
  Db& db = d.g.db;
  const double before = db.dmds;
  Aggiungi(d.g, 3, kRewardDiamonds);
  d.frames(60);
  d.match_screens.match_under_way = true;  // the day started while it flew
  d.frames(18);
  reward_toast* c = card();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->speed(), 22);
  const float x = c->x();
  d.frames(1);
  EXPECT_GT(c->x(), x + 20) << "to the right";
  d.frames(18);
  EXPECT_EQ(c->animazione, 0);
  EXPECT_EQ(db.dmds, before) << "97 frames";
  d.frames(1);
  EXPECT_EQ(db.dmds, before + 3);
}

TEST_F(RewardCardTest, OnTheCurrencyScreenOnlyDiamondsFlyTheRestWaitsForTheHub) {
  Db& db = d.g.db;
  d.go(kRoomCurrency);
  ASSERT_NE(d.rt.find<currency_panel>(), nullptr);
  const double dmds = db.dmds, soldi = db.soldi;
  Aggiungi(d.g, 1, kRewardDiamonds);
  Aggiungi(d.g, 2000, kRewardCoins);
  d.frames(98);
  EXPECT_EQ(db.dmds, dmds + 1) << "credited on the currency screen";
  d.frames(200);
  EXPECT_EQ(db.soldi, soldi) << "coin money waits for a hub";
  d.go(kRoomHub);
  d.frames(130);
  EXPECT_EQ(db.soldi, soldi + 2000) << "credited once the hub is idle";
}

TEST_F(RewardCardTest, TheMainMenuDropsTheCardsOfACareerThatEnded) {
  d.rt.register_room(kRoomMainMenu, [this](Runtime& r) { r.create<main_menu>(d.g); });
  d.g.hub_menu.coloredelladata = kDateYellow;
  Aggiungi(d.g, 5, kRewardDiamonds);
  d.g.reward_cards.push_back({"YOU GOT#+9", 9, kRewardDiamonds});
  d.go(kRoomMainMenu);
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(d.g.reward_cards.empty());
}

TEST_F(RewardCardTest, ItsLabelInEachLanguage) {
  const char* labels[] = {"YOU GOT#+1", "HAI VINTO#+1", "GANASTE#+1"};
  for (int lang = 0; lang < 3; ++lang) {
    d.g.db.language = lang;
    Aggiungi(d.g, 1, kRewardDiamonds);
    d.frames(60);
    EXPECT_EQ(card()->card().testo, labels[lang]);
    d.picture("reward_card_" + std::to_string(lang));
    land_reward_cards(d.rt, d.g);
  }
}

}  // namespace
}  // namespace tarvolin
