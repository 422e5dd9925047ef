// The three offer screens driven by taps and typed amounts: their limits and wishes, the fill
// bars, the years, OK's checks and the offer it sends, the way back to the hub with its return
// code, and their pictures in each language.
#include "ui/market/offer_screens.h"

#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/market/market_driver.h"

namespace tarvolin {
namespace {

using testing::MarketDriver;

// Each test gets its own MarketDriver, so a new career. SetUp picks one player for each offer
// screen: a free agent to sign, one of the user's to renew and one of club 20 to buy. Tests set
// caps, wages and wishes in the grids before opening a screen, then drive it by taps and read the
// result from the database rows.
class OfferScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = d.g.db;
    // The user's club as a grid row, which team() writes to; the other three are player ids and
    // serve directly as rows in set().
    user = row_of(db.squadra_id);
    fa = d.player_of(kNoClub);
    own = d.own_player();
    other = d.player_of(20);
  }
  // Writes to the user's club alone; a test that needs another club's figures sets the grid
  // itself.
  void team(TeamCol c, double v) { d.g.db.grid_team.set(c, user, v); }
  void set(PlayerCol c, int p, double v) { d.g.db.grid_player.set(c, p, v); }
  // Tells whether a message was up and closes it as well, so a second call in a row gives false
  // and the next tap meets no dialog.
  bool refused() {
    const bool up = d.rt.find<message>() != nullptr;
    d.close_messages();
    return up;
  }
  OfferScreen* screen() const { return d.rt.find<OfferScreen>(); }

  MarketDriver d;
  int user = 0, fa = 0, own = 0, other = 0;
};

// Wages of 125,000 against a cap of 120,000 put the club 5,000 over, the sum the limit line
// quotes.
TEST_F(OfferScreens, OverTheCapTheSigningLimitIsAThirdOfTheCapsShareAndOkSendsTheOffer) {
  Db& db = d.g.db;
  team(TeamCol::tetto, 120000);
  team(TeamCol::numgioc, 11);
  team(TeamCol::stip, 125000);
  set(PlayerCol::ingaggio_voluto, fa, 3000);
  OfferScreen* s = d.offer_screen(kRoomSigningOffer, fa);
  ASSERT_NE(s, nullptr);
  // The share is cut to a whole number before the division: 120,000 / 11 = 10,909.09, taken as
  // 10,909, then / 3 - 1 = 3635.33. That makes 3636 the lowest amount refused and 3635 the highest
  // that passes.
  EXPECT_NEAR(s->spendibile, 10909.0 / 3 - 1, 1e-9);
  EXPECT_EQ(s->over_under, "over");
  EXPECT_EQ(s->num_anni, 4);
  EXPECT_EQ(s->limit_line(), "Executive of " + db.name_from_team(user) +
                                 " let you offer a salary not bigger than 3,635 Denarius for " +
                                 db.surname_from_player(fa) +
                                 ".#Currently you are over the salary cap for 5,000 Denarius.");
  EXPECT_EQ(s->wish_line(), db.surname_from_player(fa) +
                                " wants a contract 4 years long and a salary of 3,000 Denarius "
                                "monthly.");
  EXPECT_EQ(s->amount->textodefault, "Insert your salary offer (only numbers please!)");

  d.type_amount("3636");
  d.tap_offer(OfferScreen::kOk);
  EXPECT_TRUE(refused()) << "above the limit";
  EXPECT_EQ(d.rt.current_room(), kRoomSigningOffer);
  // The years start at 1, so two taps make 3. The player's 4 is his wish and does not preset the
  // choice.
  d.tap_offer(OfferScreen::kPlus);
  d.tap_offer(OfferScreen::kPlus);
  EXPECT_EQ(s->years, 3);
  // The refused 3636 is still in the field and type_amount adds to what it finds, so without the
  // clearing the amount would read 36363635.
  s->amount->texto.clear();
  d.type_amount("3635");
  // The count before OK is also the index of the row the offer adds, as rows count from 0.
  const double rows = db.tot_ingaggio;
  d.tap_offer(OfferScreen::kOk);
  EXPECT_EQ(db.tot_ingaggio, rows + 1);
  const int row = count_of(rows);
  EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::offer, row), 3635);
  EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::seller_team, row), kNoClub);
  EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::dur, row), 3) << "accepted, for the years chosen";
  EXPECT_EQ(db.impegnato_from_player(fa), 1);
  // The change of room asked for by OK takes effect in the next frame.
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.pag_situa, 0) << "code 0 left 4, and the hub's start reopened the card at 0";
  EXPECT_TRUE(d.showing(nav::Screen::PlayerCard));
}

// Wages exactly at the cap still give the limit of a third of the share.
TEST_F(OfferScreens, TheAskedYearsFallWithAWishAboveTheLimitAndOkStillSends) {
  team(TeamCol::tetto, 99000);
  team(TeamCol::numgioc, 11);
  team(TeamCol::stip, 99000);  // the limit: 9,000 / 3 - 1 = 2,999
  struct Case {
    double wanted;
    int years;
  };
  // The cases sit on the edges around 2,999: a wish below the limit asks for 4 years, one equal to
  // it already drops to 3, 3,599 still gets 2 and 3,600 none.
  for (const Case& c : {Case{2998, 4}, Case{2999, 3}, Case{3599, 2}, Case{3600, 0}}) {
    set(PlayerCol::ingaggio_voluto, fa, c.wanted);
    OfferScreen* s = d.offer_screen(kRoomSigningOffer, fa);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->spendibile, 2999);
    EXPECT_EQ(s->num_anni, c.years) << c.wanted;
    // Leaves the screen before the next wish is set, so each case is worked out by a newly opened
    // screen.
    d.back();
    d.frames(2);
  }
  const Db& db = d.g.db;
  // The last case's wish of 3,600 still stands, so this screen opens with no years and the wish
  // line turns into a lack of interest.
  OfferScreen* s = d.offer_screen(kRoomSigningOffer, fa);
  EXPECT_EQ(s->wish_line(),
            db.surname_from_player(fa) + " is not interested in playing with your Team.");
  d.tap_offer(OfferScreen::kMaxBar);
  EXPECT_EQ(s->amount->texto, "2999");
  d.tap_offer(OfferScreen::kOk);
  EXPECT_EQ(db.impegnato_from_player(fa), 1) << "the offer goes, refused on its day";
}

// The cap's share is 100,000 / 10 = 10,000, and the raise allowed over the current 5,000 is 10,000
// / 4.25 - 1, which gives a limit of 7351.94.
TEST_F(OfferScreens, TheRenewalLimitFallsBackOnTheCapAndItsYearsOnTheContract) {
  Db& db = d.g.db;
  team(TeamCol::tetto, 100000);
  team(TeamCol::numgioc, 10);
  team(TeamCol::stip, 110000);
  set(PlayerCol::stip, own, 5000);
  set(PlayerCol::ingaggio_voluto, own, 4000);
  set(PlayerCol::scadenza, own, 800);
  OfferScreen* s = d.offer_screen(kRoomRenewalOffer, own);
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->spendibile, 5000 + 10000 / 4.25 - 1, 1e-9);
  EXPECT_EQ(s->over_under, "over");
  EXPECT_EQ(s->gap_shown, 10000);
  EXPECT_EQ(s->wish, 5000) << "the current salary, above the wish";
  EXPECT_EQ(s->max_rinnovo, 1);
  // The line rounds 7351.94 to 7,352, while OK compares with the unrounded limit: 7352 is refused
  // and 7351 passes.
  EXPECT_NE(s->limit_line().find("not bigger than 7,352 Denarius for "), std::string::npos);
  EXPECT_EQ(s->wish_line(),
            db.surname_from_player(own) + " wants a contract of 5,000 Denarius monthly.");
  d.tap_offer(OfferScreen::kPlus);
  EXPECT_EQ(s->years, 1) << "800 days left: one year at most";

  d.type_amount("7352");
  d.tap_offer(OfferScreen::kOk);
  EXPECT_TRUE(refused());
  s->amount->texto.clear();
  d.type_amount("7351");
  d.tap_offer(OfferScreen::kOk);
  // A renewal changes the player's own row at once: the new salary replaces the old, and the year
  // is added to the 800 days left instead of starting from today.
  EXPECT_EQ(db.stip_from_player(own), 7351);
  EXPECT_EQ(db.scadenza_from_player(own), 800 + 365);

  // 200 days left: up to three years.
  set(PlayerCol::scadenza, own, 200);
  d.frames(1);
  s = d.offer_screen(kRoomRenewalOffer, own);
  // More taps than the limit has years, to show that the count stops at 3.
  for (int k = 0; k < 4; ++k) d.tap_offer(OfferScreen::kPlus);
  EXPECT_EQ(s->years, 3);
  d.tap_offer(OfferScreen::kMinus);
  EXPECT_EQ(s->years, 2);
}

TEST_F(OfferScreens, OkReadsOnlyTheDigitsOfWhatWasTyped) {
  // A budget far above the amounts, so the first two cases are refused for having no digits and
  // not for the limit.
  team(TeamCol::budget, 5000000);
  OfferScreen* s = d.offer_screen(kRoomPurchaseOffer, other);
  ASSERT_NE(s, nullptr);
  struct Case {
    const char* typed;
    const char* kept;
    bool refused;
  };
  for (const Case& c : {Case{"", "", true}, Case{"abc", "", true}, Case{"1a2b3", "123", false},
                        Case{"-200", "200", false}, Case{"1,500", "1500", false}}) {
    // Every OK in this loop is refused, which keeps the same screen open and lets s serve all the
    // cases.
    s->amount->texto = c.typed;
    if (c.refused) {
      d.tap_offer(OfferScreen::kOk);
      EXPECT_TRUE(refused()) << c.typed;
      EXPECT_EQ(s->amount->texto, c.kept) << c.typed;
      continue;
    }
    // The limit set to the number itself, then one below it: the check reads the digits.
    s->spendibile = std::stod(c.kept) - 1;
    // OK writes the digits back into the field even when it refuses: "1a2b3" becomes 123, is
    // compared with 122 and stays as 123. A minus sign is dropped too, so "-200" counts as 200.
    d.tap_offer(OfferScreen::kOk);
    EXPECT_TRUE(refused()) << c.typed;
    EXPECT_EQ(s->amount->texto, c.kept) << c.typed;
  }
  // A thousands comma typed on the keyboard's own comma key.
  s->amount->texto.clear();
  s->spendibile = 1500;
  // The steps of type_amount by hand, because the comma has a key of its own between the digits.
  d.tap(s->amount->x() + 300, s->amount->y() + 40);
  keyboard_obj* k = open_keyboard_of(d.rt);
  ASSERT_NE(k, nullptr);
  d.frames(30);
  testing::type_keys(d, k, "1");
  testing::tap_key(d, k, keyboard_obj::kComma);
  testing::type_keys(d, k, "500");
  testing::tap_key(d, k, keyboard_obj::kOk);
  d.frames(2);
  // The field keeps the comma until OK reads it. The 1500 that results equals the limit, and an
  // equal amount passes.
  EXPECT_EQ(s->amount->texto, "1,500");
  const double rows = d.g.db.tot_acquisto;
  d.tap_offer(OfferScreen::kOk);
  EXPECT_EQ(d.g.db.tot_acquisto, rows + 1);
  EXPECT_EQ(d.g.db.grid_acquisto.num(AcquistoCol::off_sa, count_of(rows)), 1500);
  EXPECT_EQ(d.g.db.grid_acquisto.num(AcquistoCol::seller_team, count_of(rows)), 20);
}

TEST_F(OfferScreens, TheBarsFillTheWishOrTheLimitAndANegativeBudgetRefusesEverything) {
  set(PlayerCol::prezzo, other, 200000.6);
  team(TeamCol::budget, 500000.4);
  OfferScreen* s = d.offer_screen(kRoomPurchaseOffer, other);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->spendibile, 500000);
  d.tap_offer(OfferScreen::kWantBar);
  EXPECT_EQ(s->amount->texto, "200000");
  set(PlayerCol::prezzo, other, 900000);  // the want bar reads the price as it stands
  d.tap_offer(OfferScreen::kWantBar);
  EXPECT_EQ(s->amount->texto, "500000");
  d.back();
  d.frames(2);

  // The budget is read when the screen opens, so it is changed between two screens; a change under
  // an open one would leave spendibile as it was.
  team(TeamCol::budget, -1000);
  s = d.offer_screen(kRoomPurchaseOffer, other);
  for (int bar : {OfferScreen::kWantBar, OfferScreen::kMaxBar}) {
    // A value neither bar would write, so the "0" after the tap is known to come from the bar.
    s->amount->texto = "77";
    d.tap_offer(bar);
    EXPECT_EQ(s->amount->texto, "0");
  }
  d.tap_offer(OfferScreen::kOk);
  EXPECT_TRUE(refused()) << "0 is above a negative limit";

  // Zero within a limit of zero or more passes.
  team(TeamCol::budget, 0);
  d.back();
  d.frames(2);
  s = d.offer_screen(kRoomPurchaseOffer, other);
  s->amount->texto = "0";
  const double rows = d.g.db.tot_acquisto;
  d.tap_offer(OfferScreen::kOk);
  EXPECT_EQ(d.g.db.tot_acquisto, rows + 1);
}

// A purchase the seller refuses on the spot (five players or fewer) makes no row, and its
// refusal is shown on the hub the screen returns to, over the player's card.
TEST_F(OfferScreens, APurchaseRefusedAtOnceShowsItsRefusalOnTheHub) {
  Db& db = d.g.db;
  // Club 20 is the club of the player being bought, so the count of 5 is the seller's.
  db.grid_team.set(TeamCol::numgioc, 20, 5.0);
  const double rows = db.tot_acquisto;
  OfferScreen* s = d.offer_screen(kRoomPurchaseOffer, other);
  s->amount->texto = "1";
  d.tap_offer(OfferScreen::kOk);
  // The player is not marked as engaged, unlike after an offer that goes out.
  EXPECT_EQ(db.impegnato_from_player(other), 0);
  EXPECT_EQ(db.tot_acquisto, rows);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  ASSERT_EQ(d.rt.count<message>(), 1);
  EXPECT_EQ(d.rt.find<message>()->text, "You can't buy from this team, because " +
                                            db.name_from_team(20) +
                                            " will remain with less of 5 players");
  // The message holds the lock, and closing it frees the game although the player's card is still
  // showing.
  EXPECT_EQ(db.pause, 1);
  d.shot("market_purchase_refused_on_the_spot");
  d.close_messages();
  EXPECT_EQ(db.pause, 0);
}

TEST_F(OfferScreens, EitherWayOutLeavesTheReturnCodeTheHubTurnsBackIntoTheCard) {
  Db& db = d.g.db;
  // The code the card was open under, and the one it reopens at (the return code between them
  // is the navigation's: 19 to 20, 41 kept, any other to 4, and back).
  struct Case {
    int code, card;
  };
  // Code 28 does not come back as itself but reopens the card at 0, while 2 returns as 2.
  for (const Case& c : {Case{19, 19}, Case{41, 41}, Case{0, 0}, Case{28, 0}, Case{2, 2}}) {
    db.pag_situa = c.code;
    d.offer_screen(kRoomPurchaseOffer, other);
    d.back();
    EXPECT_EQ(d.rt.current_room(), kRoomHub);
    EXPECT_EQ(db.pag_situa, c.card) << c.code;
    // Exactly one card: coming back must not stack a second over the first.
    EXPECT_EQ(d.rt.find_all<player_card>().size(), 1u) << c.code;
    EXPECT_TRUE(d.showing(nav::Screen::PlayerCard)) << c.code;
    EXPECT_EQ(db.selected[2], other) << "the card shows the player of the offer";
  }
  // Under the keyboard the back key only closes the keyboard.
  OfferScreen* s = d.offer_screen(kRoomRenewalOffer, own);
  d.tap(s->amount->x() + 300, s->amount->y() + 40);
  ASSERT_NE(open_keyboard_of(d.rt), nullptr);
  d.back();
  d.frames(2);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
  EXPECT_EQ(d.rt.current_room(), kRoomRenewalOffer);
}

TEST_F(OfferScreens, EveryScreenInEveryLanguage) {
  Db& db = d.g.db;
  set(PlayerCol::scadenza, own, 500);
  const char* langs[] = {"en", "it", "es"};
  struct Shot {
    const char* name;
    Room room;
    int player;
  };
  for (int lang = 0; lang < 3; ++lang) {
    db.language = lang;
    // The screen is opened anew for each language and room, after the language is set.
    for (const Shot& s :
         {Shot{"signing", kRoomSigningOffer, fa}, Shot{"renewal", kRoomRenewalOffer, own},
          Shot{"purchase", kRoomPurchaseOffer, other}}) {
      OfferScreen* screen = d.offer_screen(s.room, s.player);
      ASSERT_NE(screen, nullptr);
      d.shot(std::string("market_offer_") + s.name + "_" + langs[lang]);
      testing::expect_texts_inside(*d.canvas, screen->text_slots(*d.canvas),
                                   std::string(s.name) + " " + langs[lang]);
      // The amount's text is measured apart, through the field's own slot.
      EXPECT_TRUE(fits_its_box(*d.canvas, screen->amount->text_slot(*d.canvas)));
      if (lang == 0) {
        d.tap_offer(OfferScreen::kWantBar);
        // The years are tapped just for the two contract offers; the purchase picture shows the
        // amount alone.
        if (s.room != kRoomPurchaseOffer) d.tap_offer(OfferScreen::kPlus);
        d.shot(std::string("market_offer_") + s.name + "_filled");
      }
      d.back();
      d.frames(2);
    }
  }
}

}  // namespace
}  // namespace tarvolin
