// Computer clubs' bids for the user's players, and the offer dialog's answers.
#include "market/computer_offers.h"

#include <gtest/gtest.h>

#include "market_world.h"

namespace tarvolin {
namespace {

// The user's six players and the centre a test adds make seven, the smallest user roster that
// still draws a bid. The first centre therefore has id 6, which some tests write as a plain
// number.
class Bids : public testing::MarketWorld {
 protected:
  static constexpr int kBidder = 3;  // no players: it needs a centre (role 5) most

  void SetUp() override {
    MarketWorld::SetUp();
    squad(kUser, 6);  // ids 0..5, overall 45
  }
  // One of the user's centres, priced at half his value.
  int centre(double ovr = 60, double price = 50000) {
    const int id = player(kUser, 5, ovr);
    set(PlayerCol::prezzo, id, price);
    return id;
  }
};

TEST_F(Bids, OnlyInsideTheWindowButNotOnThirdAndFourthJuly) {
  const int id = centre();
  struct Case {
    double d, m;
    bool bids;
  };
  // The last case must be one that bids, because the checks after the loop read the offer it
  // leaves behind.
  for (const Case& c : {Case{3, 7, false}, Case{4, 7, false}, Case{1, 9, false}, Case{28, 6, false},
                        Case{5, 7, true}, Case{31, 8, true}, Case{20, 1, true}, Case{2, 7, true}}) {
    screens.offers.clear();
    // An open dialog drops a bid, so the flag is lowered before each case; otherwise an earlier
    // bid could silence the later ones.
    screens.dialog_up = false;
    set_date(c.d, c.m, 2018);
    Offerta_Conveniente_Avv(g, kBidder);
    EXPECT_EQ(screens.offers.size(), c.bids ? 1u : 0u) << c.d << "/" << c.m;
  }
  ASSERT_EQ(screens.offers.size(), 1u);
  const Offerta& o = screens.offers.back();
  EXPECT_EQ(o.opt0, id);
  EXPECT_EQ(o.opt00, kBidder);
  EXPECT_EQ(o.opt0000, 51000) << "1.02 x the price";
  // The bidder has no wage bill here, so the room is its whole cap of 100,000.
  EXPECT_EQ(o.opt000, 95000) << "95 per cent of the room under the cap";
  EXPECT_EQ(o.question_text,
            "Club3 offered 51,000 Denarius to buy Surname6 Name6.#The player is valued 50,000 "
            "Denarius on market, and he has an Overall of 60.#He has a monthly salary of 3,000 "
            "Denarius.");
}

TEST_F(Bids, RosterSizesOfBothClubs) {
  struct Case {
    int user_players;
    double bidder_players;
    bool bids;
  };
  // The user's 6 (a centre among them), 7; the bidder's 11, 12.
  for (const Case& c : {Case{6, 0, false}, Case{7, 11, true}, Case{7, 12, false}}) {
    screens.offers.clear();
    screens.dialog_up = false;
    set(TeamCol::numgioc, kUser, c.user_players);
    set(TeamCol::numgioc, kBidder, c.bidder_players);
    // The centre joins in the first case only and the later cases reuse him. The user's count is
    // written again afterwards so that the case's number stands: in the first case he has seven
    // rows but numgioc says 6, and no bid comes, so the column decides and not the rows.
    if (g.db.tot_player == 6) centre();
    set(TeamCol::numgioc, kUser, c.user_players);
    Offerta_Conveniente_Avv(g, kBidder);
    EXPECT_EQ(screens.offers.size(), c.bids ? 1u : 0u)
        << c.user_players << " against " << c.bidder_players;
  }
}

// The fee is d x d per cent of the price, where d is the percentage by which the overall tops the
// ideal. For 71 against 65, d is 6 / 65 x 100 = 9.23, and 85.207 per cent of 100,000 gives 85,207.
// For 99 against 73, d x d is about 1,268 and is cut to 295.
TEST_F(Bids, LevelBidsGrowWithTheMarginOverTheClubsIdeal) {
  // Category 5: Offerta_Avv's ideal is 65, Offerta_Pesa_Avv's 73.
  struct Case {
    void (*routine)(Game&, int);
    double ovr, fee;  // 0: no bid
  };
  const Case cases[] = {
      {Offerta_Avv, 70, 0},           // d 7.69, d x d 59.2: below 65
      {Offerta_Avv, 71, 85207},       // d 9.23, d x d 85.2
      {Offerta_Avv, 90, 130000},      // d x d far above 130: cut
      {Offerta_Pesa_Avv, 80, 91950},  // d 9.59, d x d 91.95
      {Offerta_Pesa_Avv, 79, 0},      // d x d 67.6: below 85
      {Offerta_Pesa_Avv, 99, 295000},
  };
  for (const Case& c : cases) {
    screens.offers.clear();
    screens.dialog_up = false;
    // Each case brings its own centre. He is moved to no club at the end of the loop, so the next
    // case has only one centre to scan.
    const int id = centre(c.ovr, 100000);
    c.routine(g, kBidder);
    if (c.fee == 0) {
      EXPECT_TRUE(screens.offers.empty()) << c.ovr;
    } else {
      ASSERT_EQ(screens.offers.size(), 1u) << c.ovr;
      EXPECT_EQ(screens.offers[0].opt0, id);
      EXPECT_EQ(screens.offers[0].opt0000, c.fee) << c.ovr;
    }
    set(PlayerCol::team, id, kNoClub);
    set(TeamCol::numgioc, kUser, 7);
  }
}

TEST_F(Bids, TheLastCandidateOfTheScanDecides) {
  // Offerta_Avv: a good candidate, then one that fails the refusal test: no bid at all.
  centre(75, 100000);
  const int weak = centre(70, 100000);
  // A later candidate replaces an earlier one, so id 7 displaces id 6. His d x d of 59.2 is
  // refused, and the routine does not fall back on id 6.
  Offerta_Avv(g, kBidder);
  EXPECT_TRUE(screens.offers.empty());
  // A stamina at 5 x category + 5 makes him no candidate: the earlier one is bid for.
  set(PlayerCol::resistenza, weak, 30);
  // The limit at category 5 is 30 and must be exceeded, so id 7 drops out. The first call made no
  // bid, so there is no dialog to lower before this one.
  Offerta_Avv(g, kBidder);
  ASSERT_EQ(screens.offers.size(), 1u);
  EXPECT_EQ(screens.offers[0].opt0, 6);

  // The last candidate not for sale: no bid, though the one before is on sale.
  screens.offers.clear();
  screens.dialog_up = false;
  set(PlayerCol::stato, 6, 2);
  // He takes id 8 and is scanned last. His price is half his value, which would draw a bid; state
  // 1 is what prevents it.
  const int star = centre();
  set(PlayerCol::stato, star, 1);
  Offerta_Conveniente_Avv(g, kBidder);
  EXPECT_TRUE(screens.offers.empty());
}

TEST_F(Bids, UnderpricedPlayersOnly) {
  struct Case {
    double price, value, days;
    bool bid;
  };
  // A price at 50 per cent of the value draws a bid and one at 60 does not, nor does a contract
  // with only 185 days left. In the last case the price is just 33 per cent of the value, so it
  // fails on the size of the sums and not on their ratio.
  for (const Case& c : {Case{50000, 100000, 730, true}, Case{60000, 100000, 730, false},
                        Case{50000, 100000, 185, false}, Case{660000, 2000000, 730, false}}) {
    screens.offers.clear();
    screens.dialog_up = false;
    const int id = centre(60, c.price);
    set(PlayerCol::valore_reale, id, c.value);
    set(PlayerCol::scadenza, id, c.days);
    Offerta_Conveniente_Avv(g, kBidder);
    EXPECT_EQ(screens.offers.size(), c.bid ? 1u : 0u) << c.price << " " << c.days;
    set(PlayerCol::team, id, kNoClub);
    set(TeamCol::numgioc, kUser, 7);
  }
}

TEST_F(Bids, AnOpenDialogDropsTheBidAndACapLeavesOnePerCentRoom) {
  centre();
  set(TeamCol::stip, kBidder, 100000);  // at the cap
  screens.dialog_up = true;
  Offerta_Conveniente_Avv(g, kBidder);
  EXPECT_TRUE(screens.offers.empty());
  screens.dialog_up = false;
  // The dropped bid was not kept for later: the routine has to run again once the dialog is down.
  Offerta_Conveniente_Avv(g, kBidder);
  ASSERT_EQ(screens.offers.size(), 1u);
  // One per cent of the cap of 100,000, so a club with no room left still offers a little.
  EXPECT_EQ(screens.offers[0].opt000, 1000);
}

class Accept : public Bids {
 protected:
  void SetUp() override {
    Bids::SetUp();
    id = centre(60, 100000);
    set(PlayerCol::valore_reale, id, 120000);
    set(PlayerCol::stip, id, 5000);
    set(PlayerCol::ingaggio_voluto, id, 4000);
    set(PlayerCol::born, id, 2018 - 32);
    set(PlayerCol::stato, id, 2);
    // In order: the question, the player, the buying club, the monthly room for his salary, and
    // the fee.
    offer = {"text", static_cast<double>(id), kBidder, 300, 250000};
  }
  int id = 0;
  Offerta offer;
};

TEST_F(Accept, SellsThePlayerWithAllItsEffectsOnBothClubs) {
  set(TeamCol::numgioc, kBidder, 9);
  // Any value but 0 would do: the sale must put it back to 0.
  g.db.tm_opz_sel = 3;
  Offerta_Scelta(g, offer, kOfferAccept);
  const Db& db = g.db;
  EXPECT_EQ(db.team_from_player(id), kBidder);
  EXPECT_EQ(num(TeamCol::budget, kBidder), 750000);
  EXPECT_EQ(num(TeamCol::budget, kUser), 1250000);
  EXPECT_EQ(num(TeamCol::finanze, kUser), 1000000) << "finances do not move";
  EXPECT_EQ(num(TeamCol::numgioc, kBidder), 10);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 6);
  // His wanted 4,000 plus 2 per cent, not his old salary of 5,000.
  EXPECT_EQ(num(PlayerCol::stip, id), 4080);
  // The length is judged on the old salary: 5,000 lies between 16 x 300 = 4,800 and 24 x 300,
  // which means two years. The new 4,080 would have given three.
  EXPECT_EQ(num(PlayerCol::scadenza, id), 730) << "24 x 300 = 7,200 against a salary of 5,000";
  // 120,000 x 1.1; his former price of 100,000 plays no part.
  EXPECT_EQ(num(PlayerCol::prezzo, id), 132000) << "raised to his value, then 10 per cent on";
  EXPECT_EQ(num(PlayerCol::stato, id), 2) << "his state stays";
  EXPECT_EQ(num(TeamCol::stip, kUser), 6 * 3000) << "the user's wage bill made again";
  EXPECT_EQ(db.tm_opz_sel, 0);
  EXPECT_EQ(last_title(), "Club3 bought Surname6!");
  EXPECT_EQ(last_text(), "Club3 bought Surname6 Name6 for an amount of 250,000 Denarius.");
  EXPECT_EQ(db.grid_new.num(NewCol::rif1, count_of(db.tot_news) - 1), id);
  EXPECT_EQ(db.grid_new.num(NewCol::rif2, count_of(db.tot_news) - 1), kBidder);
}

TEST_F(Accept, AtThirtyThreeThePriceFallsByTenPerCent) {
  set(PlayerCol::born, id, 2018 - 33);
  Offerta_Scelta(g, offer, kOfferAccept);
  EXPECT_EQ(num(PlayerCol::prezzo, id), 108000);
}

TEST_F(Accept, ARoomTooSmallForHisSalaryRaisesTheAlertAndChangesNothing) {
  offer.opt000 = 200;  // 4,800 against 5,000
  const Db before = g.db;
  Offerta_Scelta(g, offer, kOfferAccept);
  EXPECT_TRUE(g.db == before);
  ASSERT_EQ(sys.messages().size(), 1u);
  EXPECT_EQ(sys.messages()[0],
            "ERRORE::Questa cosa non deve succedere che il giocatore rifiuta di essere venduto!");
  // The refusal left the tables alone, so the same offer can be taken again with a room just large
  // enough.
  offer.opt000 = 209;  // 5,016
  Offerta_Scelta(g, offer, kOfferAccept);
  EXPECT_EQ(g.db.team_from_player(id), kBidder);
  EXPECT_EQ(num(PlayerCol::scadenza, id), 730);
}

TEST_F(Accept, RejectTheCloseBoxAndTheRightButtonChangeNothing) {
  // The whole database is compared, so a change in any table would show, not only in the player's
  // row.
  const Db before = g.db;
  for (int button : {kOfferReject, kOfferCloseBox, kOfferRight}) {
    Offerta_Scelta(g, offer, button);
    EXPECT_TRUE(g.db == before) << button;
  }
  EXPECT_TRUE(screens.messages.empty());
}

TEST_F(Accept, APlayerWhoIsNoLongerTheUsersIsNotSold) {
  // Between the bid and the tap his contract ran out, or his row became a new free agent.
  set(PlayerCol::team, id, kNoClub);
  set(TeamCol::numgioc, kUser, 6);
  const Db before = g.db;
  Offerta_Scelta(g, offer, kOfferAccept);
  EXPECT_TRUE(g.db == before);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0], "This player is no longer part of your team: the offer lapsed.");
  // Nor one who has moved to another club.
  set(PlayerCol::team, id, 12);
  // Ownership is read at the moment of the tap, so an offer made earlier gives no claim on him.
  Offerta_Scelta(g, offer, kOfferAccept);
  EXPECT_EQ(g.db.team_from_player(id), 12);
  EXPECT_EQ(num(TeamCol::budget, kUser), 1000000);
}

}  // namespace
}  // namespace tarvolin
