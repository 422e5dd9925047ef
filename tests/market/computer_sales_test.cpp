// Computer clubs' releases, sale marks, sales and purchases among themselves.
#include "market/computer_sales.h"

#include <gtest/gtest.h>

#include "market_world.h"

namespace tarvolin {
namespace {

// The bound of 146,000 given below is twice the salary still owed: 2 x 3,000 x 730 / 30. The
// clubs' finances start well above it, so a test that wants a player to be too dear to shed must
// lower them.
class Sales : public testing::MarketWorld {
 protected:
  static constexpr int kClub = 4;
  // A player of the club with an overall: his salary of 3,000 for 730 days more makes him
  // affordable with finances above 146,000.
  int weak(double ovr, int club = kClub) { return player(club, 1, ovr); }
};

TEST_F(Sales, WeakestAffordablePlayer) {
  // The limit is strict: 49.99 can be shed, 50 cannot.
  const int fifty = weak(50);
  EXPECT_EQ(weakest_affordable(g, kClub), kNoPlayer) << "an overall of 50 is never shed";
  const int a = weak(49.99), b = weak(49.99);
  EXPECT_EQ(weakest_affordable(g, kClub), a) << "the lower id of two equal";
  set(PlayerCol::impegnato, a, 1);
  EXPECT_EQ(weakest_affordable(g, kClub), b) << "never one with an offer of the user pending";
  // Salary 1,000 and 300 days left: 2 x 1,000 x 10 months must stay below the finances.
  set(PlayerCol::stip, b, 1000);
  set(PlayerCol::scadenza, b, 300);
  set(TeamCol::finanze, kClub, 20000);
  // The bound is 2 x 1,000 x 10 = 20,000, and finances equal to it are not enough; one hundredth
  // more is.
  EXPECT_EQ(weakest_affordable(g, kClub), kNoPlayer);
  set(TeamCol::finanze, kClub, 20000.01);
  EXPECT_EQ(weakest_affordable(g, kClub), b);
  EXPECT_NE(fifty, b);
}

// He is owed 1,000 x 300 / 30 = 10,000, of which the club pays 8,000, so 20,000.01 falls to
// 12,000.01. The finances must first pass the test of twice the sum owed, hence the odd starting
// figure.
TEST_F(Sales, ReleaseTakesEightyPerCentOfTheSalaryStillOwed) {
  const int id = weak(40);
  set(PlayerCol::stip, id, 1000);
  set(PlayerCol::scadenza, id, 300);
  set(PlayerCol::stato, id, 1);
  set(TeamCol::finanze, kClub, 20000.01);
  Taglia_Avv(g, kClub);
  EXPECT_NEAR(num(TeamCol::finanze, kClub), 12000.01, 1e-9);
  EXPECT_EQ(g.db.team_from_player(id), kNoClub);
  // A free agent keeps no contract, price, salary or sale mark from his old club.
  for (PlayerCol c : {PlayerCol::scadenza, PlayerCol::prezzo, PlayerCol::stip, PlayerCol::stato})
    EXPECT_EQ(num(c, id), 0);
  // His value of 100,000 and his wanted salary of 3,000 both rise by 5 per cent on release.
  EXPECT_DOUBLE_EQ(num(PlayerCol::valore_reale, id), 105000);
  EXPECT_DOUBLE_EQ(num(PlayerCol::ingaggio_voluto, id), 3150);
  EXPECT_EQ(num(TeamCol::numgioc, kClub), 0);
  EXPECT_EQ(g.db.tot_news, 0) << "not a favourite";
  // A favourite's release is news.
  const int fav = weak(30);
  // Slot 0 holds how many favourites there are and the ids follow, so both slots must be set.
  g.db.lista_selezionati[0] = 1;
  g.db.lista_selezionati[1] = fav;
  set(TeamCol::finanze, kClub, 1e9);
  Taglia_Avv(g, kClub);
  EXPECT_EQ(last_title(), "Club4 has released Surname1");
  EXPECT_EQ(last_text(), "Club4 has released Surname1 Name1 from roster. Now he is a free agent.");
}

TEST_F(Sales, MarksOfAClubOverItsCap) {
  struct Case {
    int players;
    double bill;
    bool marked;
  };
  // Both conditions are needed: at least 11 players, and a bill strictly above the cap of 100,000.
  for (const Case& c : {Case{10, 100001, false}, Case{11, 100000, false}, Case{11, 100001, true}}) {
    // Marks and players would pile up from case to case, so each one works on the same starting
    // state and puts it back at the end.
    Game fresh = g;
    const int star = weak(90), prospect = weak(60), plain = weak(70);
    set(PlayerCol::potenziale, prospect, 81);
    // With a potential of 85 he also qualifies as a prospect, who would get state 1. The expected
    // 2 shows that the sale mark is the one that stands.
    const int weakest = weak(35);
    set(PlayerCol::potenziale, weakest, 85);
    // Fillers of overall 50 are too good to be shed, so the player of 35 stays the only one who
    // can be put on sale.
    squad(kClub, c.players - 4, 50);
    set(TeamCol::stip, kClub, c.bill);
    In_Vendita_Avv(g, kClub);
    EXPECT_EQ(num(PlayerCol::stato, star), c.marked ? 1 : 0) << c.players << " " << c.bill;
    EXPECT_EQ(num(PlayerCol::stato, prospect), c.marked ? 1 : 0);
    EXPECT_EQ(num(PlayerCol::stato, plain), 0);
    EXPECT_EQ(num(PlayerCol::stato, weakest), c.marked ? 2 : 0) << "marked for sale at last";
    g = fresh;
  }
}

class SaleBetweenClubs : public Sales {
 protected:
  static constexpr int kBuyer = 6;
  void SetUp() override {
    Sales::SetUp();
    // Created first, so his id is 0, and at overall 40 he is the club's weakest. The eleven added
    // next bring the seller to 12, the fewest with which it sells.
    id = weak(40);
    squad(kClub, 11, 60);
    set(PlayerCol::stato, id, 1);
    // A club of 12 has no place for a buy, so after this loop only kBuyer, set to 11, can take
    // him.
    for (int t = 0; t < 92; ++t) set(TeamCol::numgioc, t, 12);  // nobody buys; the seller sells
    set(TeamCol::numgioc, kBuyer, 11);
  }
  int id = 0;
};

TEST_F(SaleBetweenClubs, ASaleMovesTheFeeByTheDrawnShareOfTheValue) {
  // The fee is 33 per cent of his value of 100,000, so 33,000 moves between the two budgets.
  g.rng.script({0.6});  // draw 3: 33 per cent
  Offri_Mercato_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(id), kBuyer);
  // State 1 did not stop the sale, and the mark does not follow him to the new club.
  EXPECT_EQ(num(PlayerCol::stato, id), 0)
      << "a player not for sale can still be his club's weakest";
  EXPECT_EQ(num(TeamCol::budget, kClub), 1033000);
  EXPECT_EQ(num(TeamCol::budget, kBuyer), 967000);
  EXPECT_EQ(num(TeamCol::numgioc, kClub), 11);
  EXPECT_EQ(num(TeamCol::numgioc, kBuyer), 12);
  EXPECT_EQ(num(PlayerCol::stip, id), 3000);
  // His price stays at 100,000 and does not drop to the 33,000 paid.
  EXPECT_EQ(num(PlayerCol::prezzo, id), 100000);
}

TEST_F(SaleBetweenClubs, ALowDrawPassesTheBuyerOverToTheNext) {
  set(TeamCol::numgioc, kBuyer + 1, 10);
  g.db.lista_selezionati[0] = 1;
  g.db.lista_selezionati[1] = id;
  // Willing clubs are asked in order of their number, 6 and then 7, and each makes its own draw.
  // If all refuse, the player stays where he is.
  g.rng.script({0.05, 0.2});  // 10 per cent: the first says no; 18: the next says no too
  Offri_Mercato_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(id), kClub);
  EXPECT_EQ(g.rng.scripted_left(), 0u) << "each willing buyer drew once";
  // Shares of 10 and 18 per cent are refused here, while 40 is accepted at 40,000.
  g.rng.script({0.05, 0.99});  // 10 per cent, then 40
  Offri_Mercato_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(id), kBuyer + 1);
  EXPECT_EQ(last_title(), "Club7 bought Surname0, offered on market from Club4");
  EXPECT_EQ(last_text(),
            "Club7 bought from Club4 the player Surname0 Name0, after offer of Club4 for 40000 "
            "Denarius.");
}

// At category 5 the floor is 21 + 11 = 32, which 40 clears; at category 9 it is 40.8, which he
// misses. A cap of 8,999 allows a salary of 2,999.67, just short of his 3,000.
TEST_F(SaleBetweenClubs, SizesWindowAndWillingness) {
  struct Case {
    const char* what;
    double month, seller_players, buyer_players, buyer_cat, buyer_cap;
    bool sold;
  };
  // Overall 40 against 21 + 2.2 x category; salary 3,000 against the cap / 3.
  const Case cases[] = {
      {"July", 7, 12, 11, 5, 100000, true},
      {"January", 1, 12, 11, 5, 100000, true},
      {"September", 9, 12, 11, 5, 100000, false},
      {"seller of 11", 8, 11, 11, 5, 100000, false},
      {"buyer of 12", 8, 12, 12, 5, 100000, false},
      {"too weak for the buyer", 8, 12, 11, 9, 100000, false},
      {"too dear a salary", 8, 12, 11, 5, 8999, false},
  };
  for (const Case& c : cases) {
    Game fresh = g;
    set_date(10, c.month, 2018);
    set(TeamCol::numgioc, kClub, c.seller_players);
    set(TeamCol::numgioc, kBuyer, c.buyer_players);
    set(TeamCol::cat, kBuyer, c.buyer_cat);
    set(TeamCol::tetto, kBuyer, c.buyer_cap);
    // The highest draw is scripted, so a case that fails does so on its own condition and not on a
    // refused share.
    g.rng.script({0.99});
    Offri_Mercato_Avv(g, kClub);
    EXPECT_EQ(g.db.team_from_player(id) == kBuyer, c.sold) << c.what;
    g = fresh;
  }
  // The user's club never buys.
  set(TeamCol::numgioc, kBuyer, 12);
  set(TeamCol::numgioc, kUser, 5);
  // With kBuyer back at 12, the user's club of 5 is the only one with places free, and still he
  // stays.
  g.rng.script({0.99});
  Offri_Mercato_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(id), kClub);
}

class Purchase : public Sales {
 protected:
  static constexpr int kSeller = 8;
  void SetUp() override {
    Sales::SetUp();
    // The buyer, club 4, has a player of every role but the centre; budget 1,000,000.
    for (int r = 1; r <= 4; ++r) player(kClub, r, 70);
    // The target is added on top of these twelve, so the seller has 13 and may let one go.
    squad(kSeller, 12, 70);
    target = player(kSeller, 5, 70);  // the last centre, the only one priced at a third or more
    set(PlayerCol::prezzo, target, 400000);
    set(PlayerCol::valore_reale, target, 500000);
    set(PlayerCol::ingaggio_voluto, target, 4000);
  }
  int target = 0;
};

TEST_F(Purchase, TheLastAffordableCentreIsBoughtAtHisPricePlusOnePerCent) {
  g.db.grid_champ.set(ChampCol::livello, 5, 6.0);
  set(TeamCol::champ, kSeller, 5);
  set(TeamCol::champ, kClub, 2);
  // The fee is 400,000 x 1.01 = 404,000, which leaves one budget and enters the other.
  g.rng.script({0.9});  // the coin: 101 per cent
  Acquisto_Conveniente_Avv(g, kClub);
  ASSERT_EQ(g.db.team_from_player(target), kClub);
  EXPECT_EQ(num(TeamCol::budget, kClub), 1000000 - 404000);
  EXPECT_EQ(num(TeamCol::budget, kSeller), 1000000 + 404000);
  EXPECT_EQ(num(TeamCol::numgioc, kClub), 5);
  EXPECT_EQ(num(TeamCol::numgioc, kSeller), 12);
  EXPECT_EQ(num(PlayerCol::stip, target), 4800)
      << "his wanted 4,000 and 20 per cent from a higher league";
  // The room is three quarters of what is free under the cap. Twelve times 75,000 is far above his
  // salary, so he gets the longest contract, four years.
  EXPECT_EQ(num(PlayerCol::scadenza, target), 1460) << "room 75,000 a month";
  EXPECT_DOUBLE_EQ(num(PlayerCol::prezzo, target), 550000) << "his value and 10 per cent";
}

TEST_F(Purchase, CandidatesAndTheSellersAnswer) {
  struct Case {
    const char* what;
    PlayerCol col;
    double value;
    double coin;  // below 0.5: 90 per cent of the price
    bool bought;
  };
  // The first eight cases use the high coin, so the seller would agree and only the candidate test
  // can fail. The last two offer 360,000 for a price of 400,000, which a seller takes only for a
  // player in state 2.
  const Case cases[] = {
      {"an offer of the user pending", PlayerCol::impegnato, 1, 0.9, false},
      {"not for sale", PlayerCol::stato, 1, 0.9, false},
      {"pre-contract elsewhere", PlayerCol::futuro, 20, 0.9, false},
      {"on loan", PlayerCol::pres, 20, 0.9, false},
      {"priced at the budget", PlayerCol::prezzo, 1000000, 0.9, false},
      {"priced below a third of the budget", PlayerCol::prezzo, 329999, 0.9, false},
      {"too weak", PlayerCol::ovr, 50.9, 0.9, false},
      {"too tired", PlayerCol::resistenza, 30, 0.9, false},
      {"90 per cent for one not on sale", PlayerCol::stato, 0, 0.1, false},
      {"90 per cent for one on sale", PlayerCol::stato, 2, 0.1, true},
  };
  for (const Case& c : cases) {
    Game fresh = g;
    set(c.col, target, c.value);
    g.rng.script({c.coin});
    Acquisto_Conveniente_Avv(g, kClub);
    EXPECT_EQ(g.db.team_from_player(target) == kClub, c.bought) << c.what;
    g = fresh;
  }
  // A seller of 11 keeps his players; so does a club of a full roster of 12 buy nobody.
  for (auto [club, players] : {std::pair{kSeller, 11.0}, {kClub, 12.0}}) {
    // The two limits meet at 12: a seller must have at least that many, a buyer fewer.
    Game fresh = g;
    set(TeamCol::numgioc, club, players);
    g.rng.script({0.9});
    Acquisto_Conveniente_Avv(g, kClub);
    EXPECT_EQ(g.db.team_from_player(target), kSeller) << club;
    g = fresh;
  }
  // Out of the window, nothing.
  set_date(1, 9, 2018);
  Acquisto_Conveniente_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(target), kSeller);
}

TEST_F(Purchase, TheLastCentreInIdOrderWhateverHisClubsNumber) {
  // Club 2 comes before the seller among the clubs, its centre after the target among the
  // players; the user's club and the free agents sell nobody.
  squad(2, 12, 70);
  // His id is above the target's although his club's number is below the seller's, which tells a
  // scan by player from a scan by club.
  const int later = player(2, 5, 70);
  // These two have the highest ids of all, so either would be the last candidate if his club were
  // not ruled out.
  const int users = player(g.db.squadra_id, 5, 70), free_agent = player(kNoClub, 5, 70);
  for (int id : {later, users, free_agent}) {
    set(PlayerCol::prezzo, id, 400000);
    set(PlayerCol::valore_reale, id, 500000);
  }
  const Game before = g;
  g.rng.script({0.9});
  Acquisto_Conveniente_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(later), kClub);
  EXPECT_EQ(g.db.team_from_player(target), kSeller);
  // Without him, the target; never the user's centre nor the free agent.
  g = before;
  set(PlayerCol::stato, later, 1);
  g.rng.script({0.9});
  Acquisto_Conveniente_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(target), kClub);
  EXPECT_EQ(g.db.team_from_player(users), g.db.squadra_id);
  EXPECT_EQ(g.db.team_from_player(free_agent), kNoClub);
}

TEST_F(Purchase, NoRoomForHisSalaryNoPurchase) {
  set(TeamCol::stip, kClub, 99000);  // room 750 a month: 24 x 750 is below 18,001
  set(PlayerCol::ingaggio_voluto, target, 18001);
  // The coin is favourable, so the contract alone can stop the deal. The untouched budget shows
  // that no fee is paid when it fails.
  g.rng.script({0.9});
  Acquisto_Conveniente_Avv(g, kClub);
  EXPECT_EQ(g.db.team_from_player(target), kSeller);
  EXPECT_EQ(num(TeamCol::budget, kClub), 1000000);
}

}  // namespace
}  // namespace tarvolin
