// The boost shop driven by taps: the list and the return code chosen on arrival, the offer
// rules of each list, greying as the diamonds run low, the purchases through the question and
// their message, the trip to the currency screen and back, and the way out.
#include "ui/promo/diamond_spending.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/promo/promo_driver.h"

namespace tarvolin {
namespace {

using testing::PromoDriver;

// The skills that skills() resets before a case. One that is left out would keep the value the
// career gave it and could offer an ability the case doesn't expect.
constexpr PlayerCol kSkills[] = {
    PlayerCol::tirolibero,   PlayerCol::tiroinside, PlayerCol::tirooutside, PlayerCol::tiro3,
    PlayerCol::palleggio,    PlayerCol::passaggio,  PlayerCol::difesa,      PlayerCol::stoppata,
    PlayerCol::velocita,     PlayerCol::resistenza, PlayerCol::elevazione,  PlayerCol::tagliafuori,
    PlayerCol::intelligenza, PlayerCol::visione,    PlayerCol::intuito};

// The framework builds a new fixture for each test, so the driver, its purchases and the chosen
// player don't carry over from one test to the next.
class ShopTest : public ::testing::Test {
 protected:
  // Picks the first player of the user's club and makes him the selected one. His ability is set
  // to 0 because a player who has one is offered nothing more, which would empty list 40 in the
  // tests.
  void SetUp() override {
    Db& db = d.g.db;
    for (int p = 0; p < count_of(db.tot_player) && player_ < 0; ++p)
      if (db.team_from_player(p) == db.squadra_id) player_ = p;
    // A fatal failure here keeps the test body from running with player -1.
    ASSERT_GE(player_, 0);
    db.selected[2] = player_;
    db.grid_player.set(PlayerCol::ab, player_, 0.0);
    skills({});
  }
  // Every skill of the player 50 but those given.
  using Skills = std::vector<std::pair<PlayerCol, double>>;
  // Resets before it applies the given values, so nothing is left over from the case before. The
  // base of 50 lies below the values at which the cases below see an ability offered.
  void skills(const Skills& set) {
    for (PlayerCol c : kSkills) d.g.db.grid_player.set(c, player_, 50.0);
    for (auto [c, v] : set) d.g.db.grid_player.set(c, player_, v);
  }
  // Looked up on each call, because a new visit can replace the screen. It gives null when the
  // shop isn't open, so row() may be asked only during a visit.
  diamond_spending* shop() const { return d.rt.find<diamond_spending>(); }
  // The rows that can be bought, in ascending order. Rows count from 1, not 0, and their number
  // depends on the list.
  std::vector<int> offered() const {
    std::vector<int> rows;
    for (int n = 1; n <= static_cast<int>(shop()->contenuti.size()); ++n)
      if (shop()->row(n)->available) rows.push_back(n);
    return rows;
  }
  // Leaves by the OK bar; the hub's start shows `screen` at `code`.
  void leave_to(nav::Screen screen, int code) {
    d.tap(360, 1240);
    d.frames(2);
    EXPECT_EQ(d.rt.current_room(), kRoomHub);
    EXPECT_TRUE(d.showing(screen));
    EXPECT_EQ(d.g.db.pag_situa, code);
  }
  // Null when no message is open, so callers test it before reading the text.
  const message* last_message() const {
    std::vector<message*> all = d.rt.find_all<message>();
    return all.empty() ? nullptr : all.back();
  }

  PromoDriver d;
  // -1 means not found yet, which is also what keeps the search in SetUp going.
  int player_ = -1;
};

TEST_F(ShopTest, TheArrivingCodeChoosesTheListAndTheReturnCode) {
  const struct {
    int code;
    double kept;  // pag_situaz
    int list, ret;
  } cases[] = {{25, -1, 40, 25}, {4, -1, 40, 4},   {35, -1, 40, 35}, {7, -1, 41, 7},
               {32, -1, 41, 32}, {40, -1, 40, 0},  {41, -1, 41, 0},  {42, -1, 42, 0},
               {43, -1, 43, 0},  {44, -1, 44, 0},  {0, -1, 42, 0},   {3, -1, 42, 3},
               {28, -1, 42, 28}, {40, 26, 40, 26}, {42, 7, 42, 7}};
  for (const auto& c : cases) {
    // Set before the visit starts, because the shop chooses its return code on arrival: 40 with -1
    // returns to 0, 40 with 26 returns to 26.
    d.g.db.pag_situaz = c.kept;
    diamond_spending* s = d.shop_at(c.code);
    ASSERT_NE(s, nullptr) << c.code;
    EXPECT_EQ(s->list(), c.list) << c.code;
    EXPECT_EQ(d.g.db.pag_situa, c.list) << c.code;
    EXPECT_EQ(s->pag_situa1, c.ret) << c.code;
    EXPECT_EQ(s->contenuti.size(), c.list == 40 ? 7u : 5u) << c.code;
  }
}

TEST_F(ShopTest, EachAbilityByItsOwnThresholds) {
  // Cases come close to a limit from both sides: tiro3 offers row 3 at 70 but not at 69,
  // elevazione gives row 1 at 65 but not at 64, and intuito gives row 6 at 81 but not at 80.
  // Skills not named are 50.
  const struct {
    Skills skills;
    std::vector<int> rows;
  } cases[] = {
      {{{PlayerCol::tiro3, 70}}, {3}},
      {{{PlayerCol::tiro3, 69}}, {}},
      {{{PlayerCol::tagliafuori, 70}, {PlayerCol::elevazione, 65}}, {1}},
      {{{PlayerCol::tagliafuori, 70}, {PlayerCol::elevazione, 64}}, {}},
      {{{PlayerCol::tirooutside, 70}, {PlayerCol::tiroinside, 70}}, {2}},
      {{{PlayerCol::difesa, 70}}, {4}},
      {{{PlayerCol::visione, 85}, {PlayerCol::intelligenza, 90}}, {}},
      {{{PlayerCol::visione, 86}, {PlayerCol::intelligenza, 86}}, {5}},
      {{{PlayerCol::difesa, 85}, {PlayerCol::intuito, 81}, {PlayerCol::intelligenza, 81}}, {4, 6}},
      {{{PlayerCol::difesa, 85}, {PlayerCol::intuito, 80}, {PlayerCol::intelligenza, 81}}, {4}},
      {{{PlayerCol::intuito, 81}, {PlayerCol::intelligenza, 81}, {PlayerCol::visione, 81}}, {7}},
  };
  // The balance has to cover the prices, or a row earned by skill would be grey and missing from
  // offered().
  d.g.db.dmds = 50;
  for (const auto& c : cases) {
    skills(c.skills);
    d.shop_at(40);
    EXPECT_EQ(offered(), c.rows);
  }
  // These checks read the list of the last case, where row 7 is offered and row 1 isn't. A case
  // added at the end changes what they see.
  const std::string surname = d.g.db.surname_from_player(player_);
  EXPECT_EQ(shop()->row(7)->text, "Acquire the ability#CLOSER#for: " + surname);
  EXPECT_EQ(shop()->row(7)->price, 10);
  EXPECT_EQ(shop()->row(1)->text, "Not available for " + surname);
  EXPECT_EQ(shop()->row(1)->price, -1);
}

// A grey row keeps its price of 8, while a row with nothing for sale has -1; the two look alike in
// offered().
TEST_F(ShopTest, TooFewDiamondsGreyARowAndATapOnItDoesNothing) {
  d.g.db.dmds = 7;
  skills({{PlayerCol::tiro3, 70}});
  d.shop_at(40);
  d.frames(1);
  EXPECT_TRUE(offered().empty()) << "8 diamonds wanted, 7 held";
  EXPECT_EQ(shop()->row(3)->price, 8) << "still priced, on red";
  d.picture("shop_abilities_too_few_diamonds");
  d.tap_row(3);
  EXPECT_EQ(d.rt.find<question>(), nullptr);
}

TEST_F(ShopTest, BuyingAnAbilityThroughTheQuestionThenBackToTheCard) {
  Db& db = d.g.db;
  db.dmds = 20;
  // Both row 3 and row 4 are on offer, so when row 4 is gone later, the purchase is the reason and
  // not the skills.
  skills({{PlayerCol::tiro3, 75}, {PlayerCol::difesa, 72}});
  d.shop_at(40);
  d.frames(1);
  d.picture("shop_abilities_en");
  d.tap_row(3);
  question* q = d.rt.find<question>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->situation, 2);
  // The row number travels in the question and ends up as the player's ability, 3.
  EXPECT_EQ(q->parametro, 3);
  EXPECT_EQ(q->question_text, "SURE?");
  d.picture("shop_question");
  // Under the question the list, OK and the back key do nothing.
  d.back();
  d.frames(2);
  EXPECT_NE(shop(), nullptr);
  d.yes();
  EXPECT_EQ(db.ab_from_player(player_), 3);
  // 20 held less the price of 8.
  EXPECT_EQ(db.dmds, 12);
  const message* m = last_message();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m->text.find("#YOU'VE BOUGHT##Acquire the ability#3-POINT SPECIALIST#for: "),
            std::string::npos);
  d.picture("shop_bought");
  const std::string surname = db.surname_from_player(player_);
  for (int n = 1; n <= 7; ++n) {
    EXPECT_FALSE(shop()->row(n)->available) << n;
    EXPECT_EQ(shop()->row(n)->text, "Not available for " + surname);
    EXPECT_EQ(shop()->row(n)->price, -1);
  }
  // An open message would swallow the tap on row 4, and finding no question would then prove
  // nothing.
  d.close_messages();
  d.frames(1);
  d.picture("shop_abilities_after_purchase");
  d.tap_row(4);
  EXPECT_EQ(d.rt.find<question>(), nullptr) << "nothing more to buy";
  // OK: the hub reopens the player card at code 0.
  leave_to(nav::Screen::PlayerCard, 0);
}

TEST_F(ShopTest, NoAndTheCloseBoxBuyNothing) {
  Db& db = d.g.db;
  db.dmds = 500;
  d.shop_at(42);
  const double finances = db.finanze_from_team(db.squadra_id);
  // Each of these three ways out must close the question without a purchase. The question also has
  // to be gone before the next pass, or the check after tap_row() would find the old one.
  for (int area : {DialogForm::kMiddle, DialogForm::kRight, DialogForm::kCloseBox}) {
    d.tap_row(5);
    ASSERT_NE(d.rt.find<question>(), nullptr);
    auto [x, y] = testing::form_button(area);
    d.tap(x, y);
    EXPECT_EQ(d.rt.find<question>(), nullptr);
    EXPECT_EQ(db.dmds, 500);
    EXPECT_EQ(db.finanze_from_team(db.squadra_id), finances);
  }
}

TEST_F(ShopTest, TheTrainingHourAtThirtyIsNotOfferedAndIsTestedAgainOnATap) {
  Db& db = d.g.db;
  db.dmds = 100;
  db.tot_ore = 30;
  d.shop_at(43);
  EXPECT_EQ(shop()->row(4)->text, "Not available");
  EXPECT_FALSE(shop()->row(4)->available);
  // One hour below the limit of 30. The visit is started again because the rows are worked out on
  // arrival.
  db.tot_ore = 29;
  d.shop_at(43);
  ASSERT_TRUE(shop()->row(4)->available);
  d.buy(4);
  EXPECT_EQ(db.tot_ore, 30);
  EXPECT_EQ(db.dmds, 70);
  EXPECT_TRUE(shop()->row(4)->available) << "the list is not built again";
  // The hours reached 30 with the purchase, yet the row still looks available. The tap tests the
  // limit again, turns the row off and asks nothing, so the 70 diamonds stay.
  d.tap_row(4);
  EXPECT_EQ(d.rt.find<question>(), nullptr);
  EXPECT_EQ(shop()->row(4)->text, "Not available");
  EXPECT_FALSE(shop()->row(4)->available);
  EXPECT_EQ(db.dmds, 70);
}

TEST_F(ShopTest, TheBalanceGreysRowsForTheRestOfTheVisitAndBoostsCanBeBoughtAgain) {
  Db& db = d.g.db;
  // 40 diamonds pay for rows 1 to 4 but not for row 5 at 100. The 15 hours set next stay under the
  // limit of 30, so row 4 isn't missing for that reason.
  db.dmds = 40;
  db.tot_ore = 15;
  d.shop_at(44);
  d.frames(1);
  EXPECT_EQ(offered(), (std::vector<int>{1, 2, 3, 4})) << "100 for the finances";
  d.picture("shop_club_boosts_from_finance_tab");
  // Costs 30 and leaves 10, which pays for none of the rows.
  d.buy(3);
  EXPECT_EQ(db.dmds, 10);
  EXPECT_TRUE(offered().empty());
  db.dmds = 500;  // a richer balance does not bring them back during the visit
  d.frames(1);
  EXPECT_TRUE(offered().empty());
  // A fresh visit, the same boost twice.
  const double budget = db.budget_from_team(db.squadra_id);
  // The new visit offers the rows again with the 500 diamonds set above; two purchases at 30 leave
  // 440.
  d.shop_at(42);
  d.buy(3);
  d.buy(3);
  EXPECT_EQ(db.dmds, 440);
  EXPECT_GT(db.budget_from_team(db.squadra_id), budget * 1.2);
  d.picture("shop_club_boosts_en");
}

TEST_F(ShopTest, ThePlusGoesToTheCurrencyScreenAndBackToTheSameList) {
  Db& db = d.g.db;
  db.dmds = 3;
  db.pag_situa = 7;
  d.shop_at(7);
  ASSERT_EQ(shop()->list(), 41);
  // "+" on its release.
  d.press(636, 84);
  // Pressing alone must not leave the shop.
  EXPECT_NE(shop(), nullptr);
  d.release(636, 84);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomCurrency);
  // pag_situa now holds the list, 41, so the return code waits in pag_situaz.
  EXPECT_EQ(db.pag_situaz, 7);
  // The currency screen's OK: the shop again, the same list and return code.
  d.tap(360, 1170);
  d.frames(2);
  ASSERT_EQ(d.rt.current_room(), kRoomDiamondSpending);
  EXPECT_EQ(shop()->list(), 41);
  // Without the saved code, arriving at 41 would give a return code of 0.
  EXPECT_EQ(shop()->pag_situa1, 7);
  // Its OK: the coach card at 7.
  leave_to(nav::Screen::CoachCard, 7);
}

TEST_F(ShopTest, ACoachListEnteredAt41LeadsBackToTheNewsAndAPointAt100EndsItsRow) {
  Db& db = d.g.db;
  db.dmds = 30;
  const int coach = row_of(db.id_allenatore);
  // One point short of the limit, so row 3 is offered once more, while mercato at 100 closes row 5
  // from the start.
  db.grid_coach.set(CoachCol::lg, coach, 99.0);
  db.grid_coach.set(CoachCol::mercato, coach, 100.0);
  db.selected[13] = 999999;  // no coach card opened in this career
  d.shop_at(41);
  EXPECT_EQ(offered(), (std::vector<int>{1, 2, 3, 4}));
  // The rows must name the user's coach, found by id_allenatore, and not depend on the selection
  // set above.
  const std::string surname = db.grid_coach.str(CoachCol::surname, coach);
  EXPECT_EQ(shop()->row(5)->text, "Not available for Coach " + surname);
  EXPECT_EQ(shop()->row(3)->text,
            "Encrase of 1 point the ability#WORK WITH YOUNG PLAYERS#for Coach: " + surname);
  d.frames(1);
  d.picture("shop_coach_skills_en");
  d.tap_row(3);
  question* q = d.rt.find<question>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->situation, 3);
  EXPECT_EQ(q->parametro1, 10);
  d.yes();
  d.close_messages();
  EXPECT_EQ(db.lg_from_coach(coach), 100);
  EXPECT_EQ(db.dmds, 25);
  // 25 diamonds would still pay the price of 5, so the limit of 100 is what closes the row.
  EXPECT_FALSE(shop()->row(3)->available) << "the skill is at 100";
  d.back();
  d.frames(2);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_TRUE(d.showing(nav::Screen::News));
  EXPECT_EQ(db.pag_situa, 0);
}

TEST_F(ShopTest, TheListsInItalianAndSpanish) {
  Db& db = d.g.db;
  db.dmds = 1234;
  // These values offer rows 3 to 7 and leave 1 and 2 unavailable, so the pictures show both kinds
  // of row.
  skills({{PlayerCol::tiro3, 75},
          {PlayerCol::difesa, 90},
          {PlayerCol::intuito, 90},
          {PlayerCol::intelligenza, 90},
          {PlayerCol::visione, 90}});
  const char* names[] = {"en", "it", "es"};
  // Starts at 1 because the tests above already take the English pictures; names is indexed by the
  // language number.
  for (int lang = 1; lang <= 2; ++lang) {
    db.language = lang;
    for (int list : {40, 41, 42}) {
      d.shop_at(list);
      d.frames(1);
      d.picture("shop_" + std::to_string(list) + "_" + names[lang]);
    }
  }
  db.language = 1;
  d.shop_at(40);
  EXPECT_EQ(shop()->row(6)->text,
            "Acquisisci l'abilità#ANCORA DELLA DIFESA#per: " + db.surname_from_player(player_));
  db.language = 2;
  d.shop_at(42);
  EXPECT_EQ(shop()->row(4)->text, "+1 Hora disponible mas para el entrenamiento");
}

TEST_F(ShopTest, ARowTakesTapsOnlyInItsUpperPartAndNotAfterADrag) {
  Db& db = d.g.db;
  db.dmds = 500;
  d.shop_at(42);
  // Taken from the screen, so the taps follow the row if the layout moves.
  const float top = shop()->row_top(2);
  d.tap(360, top + 130);
  EXPECT_EQ(d.rt.find<question>(), nullptr) << "the lowest 40 units";
  d.press(360, top + 20);
  d.release(360, top + 30);
  EXPECT_EQ(d.rt.find<question>(), nullptr) << "10 units is a drag";
  d.press(360, top + 20);
  // 9 units still count as a tap. This also shows that row 2 was open to a tap all along, so the
  // earlier refusals came from the position and the drag.
  d.release(360, top + 29);
  EXPECT_NE(d.rt.find<question>(), nullptr);
}

}  // namespace
}  // namespace tarvolin
