// The user's transfer operations and the daily answers to his contract and purchase offers.
#include "market/user_transfers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "market/offer_answers.h"
#include "market_world.h"
#include "season/daily_tick.h"

namespace tarvolin {
namespace {

// Makes the user's offers against a small world and checks what they change. Contract and purchase
// offers take two stages: Ingaggia or Compra files a row with its answer already in risp and marks
// the player with impegnato, then next_day moves the date until the news functions deliver that
// answer and clear the mark. Rinnova, Taglia and Offri_Mercato act at once, so their tests need no
// days to pass. Tests read the outcome from the tables, from the last news row and from the
// messages and dialogs kept by the screens seam.
class UserTransfers : public testing::MarketWorld {
 protected:
  static constexpr int kSeller = 10;

  // The date moves on and the answers of the new day come, as in the daily tick.
  void next_day() {
    // The date has to move first, because both news functions answer the offers due on the current
    // date. Only these steps of a day run here, so a contract's remaining days do not change while
    // a test waits.
    Aumenta_Giorno_Data(g);
    Ingaggio_News(g);
    Acquisto_News(g);
  }
  // A purchase offer made today, answered on its day.
  void buy_and_wait(double fee, int id) {
    // The wait ends only when the answer clears impegnato, and it has no limit of days. If Compra
    // refuses at once the mark is never set, and no day passes.
    Compra(g, fee, id, kSeller);
    while (num(PlayerCol::impegnato, id) == 1) next_day();
  }
};

TEST_F(UserTransfers, OffersAreAnsweredOnTheirDayAcrossMonthAndYearEnds) {
  struct Case {
    DayMonthYear made, answered;
    int ticks;
  };
  // Each row gives the day of the offer, the day of the answer and the number of date steps
  // between them. An offer of 27 July waits until 1 August, five steps, while one of 27 December
  // is answered on the 29th. In 2020 the two steps from 28 February pass through the 29th.
  const Case cases[] = {
      {{10, 7, 2018}, {12, 7, 2018}, 2},   {{27, 7, 2018}, {1, 8, 2018}, 5},
      {{26, 2, 2019}, {28, 2, 2019}, 2},   {{27, 2, 2019}, {1, 3, 2019}, 2},
      {{27, 12, 2018}, {29, 12, 2018}, 2}, {{28, 12, 2018}, {30, 12, 2018}, 2},
      {{29, 12, 2018}, {1, 1, 2019}, 3},   {{31, 12, 2018}, {1, 1, 2019}, 1},
      {{28, 2, 2020}, {1, 3, 2020}, 2},
  };
  for (const Case& c : cases) {
    // A new free agent for each case, so ids run from 0 to 8 and the last news is about Surname8.
    const int fa = player(kNoClub);
    set_date(c.made.giorno, c.made.mese, c.made.anno);
    // 100 is far below the 3,000 he wants, so he never joins and the roster stays the same for the
    // next case.
    Ingaggia(g, 100, fa, kNoClub, 1);  // refused: only the news comes
    EXPECT_EQ(num(PlayerCol::impegnato, fa), 1);
    int ticks = 0;
    // The bound of 10 makes an offer that is never answered fail the checks below instead of
    // looping for ever.
    while (num(PlayerCol::impegnato, fa) == 1 && ticks < 10) {
      next_day();
      ++ticks;
    }
    const DayMonthYear got{g.db.giorno_curr, g.db.mese_curr, g.db.anno_curr};
    EXPECT_EQ(got, c.answered) << c.made.giorno << "/" << c.made.mese;
    EXPECT_EQ(ticks, c.ticks) << c.made.giorno << "/" << c.made.mese;
  }
  // Answering does not remove a row, so tot_ingaggio equals the number of offers made. Code that
  // walks the table will meet old rows too.
  EXPECT_EQ(g.db.tot_ingaggio, std::size(cases)) << "answered rows stay as history";
  EXPECT_EQ(last_title(), "Surname8 rejected the offer by Club90");
}

TEST_F(UserTransfers, ContractOfferToleranceIsTwoPerCentPlusTheMarketSkill) {
  // Wanted 3,000, no coach (F = 2): a tolerance of 120.
  struct Case {
    double salary, years, answer, stored_years;
  };
  // With F = 2 the tolerance is 4 per cent of 3,000, so 2,880 is the lowest salary accepted and
  // 2,879 is refused. A refusal stores 0 years, whatever length was offered.
  for (const Case& c : {Case{2880, 3, 1, 3}, Case{2879, 3, 0, 0}, Case{5000, 4, 1, 4}}) {
    const int fa = player(kNoClub);
    Ingaggia(g, c.salary, fa, kNoClub, c.years);
    const int row = count_of(g.db.tot_ingaggio) - 1;
    const IngaggioTable& t = g.db.grid_ingaggio;
    EXPECT_EQ(t.num(IngaggioCol::id, row), row);
    EXPECT_EQ(t.num(IngaggioCol::player, row), fa);
    EXPECT_EQ(t.num(IngaggioCol::seller_team, row), kNoClub);
    EXPECT_EQ(t.num(IngaggioCol::offer, row), c.salary);
    EXPECT_EQ(t.num(IngaggioCol::off_sa, row), 0);
    // The answer is fixed when the offer is made; the later days only deliver it.
    EXPECT_EQ(t.num(IngaggioCol::risp, row), c.answer) << c.salary;
    EXPECT_EQ(t.num(IngaggioCol::dur, row), c.stored_years) << c.salary;
    // The mark is set for a refused offer as well, since the player still owes an answer.
    EXPECT_EQ(num(PlayerCol::impegnato, fa), 1);
  }
  // A coach of market skill 100 widens it to 6 per cent: 2,820 is enough.
  g.db.grid_coach.set(CoachCol::mercato, 7, 100.0);
  set(TeamCol::coach, kUser, 7);
  // Skill 100 raises F from 2 to 4, so the tolerance is 2 + 4 = 6 per cent: 180 of 3,000, which
  // puts the limit at 2,820.
  EXPECT_DOUBLE_EQ(user_market_factor(g.db), 4);
  const int fa = player(kNoClub);
  Ingaggia(g, 2820, fa, kNoClub, 1);
  EXPECT_EQ(g.db.grid_ingaggio.num(IngaggioCol::risp, count_of(g.db.tot_ingaggio) - 1), 1);
}

TEST_F(UserTransfers, AnAcceptedContractSignsTheFreeAgentUnlessTheRosterOrTheCapSaysNo) {
  // Fourteen players leave exactly one place, so the first signing fills the roster and the second
  // meets the limit of 15.
  squad(kUser, 14);
  const int fa = player(kNoClub);
  set(PlayerCol::born, fa, 2018 - 31);
  Ingaggia(g, 2900, fa, kNoClub, 3);
  next_day();
  next_day();
  EXPECT_EQ(g.db.team_from_player(fa), kUser);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 15);
  EXPECT_EQ(num(PlayerCol::stip, fa), 2900);
  EXPECT_EQ(num(PlayerCol::scadenza, fa), 3 * 365);
  // At 31 his value rises by 10 per cent, to 110,000, and the salary he wants by 15 per cent, from
  // 3,000 to 3,450. The rise starts from what he wanted, not from the 2,900 he signed for.
  EXPECT_EQ(num(PlayerCol::valore_reale, fa), 110000);
  EXPECT_EQ(num(PlayerCol::ingaggio_voluto, fa), 3450);
  EXPECT_EQ(num(PlayerCol::prezzo, fa), 110000);
  EXPECT_EQ(num(PlayerCol::impegnato, fa), 0);
  EXPECT_EQ(last_title(), "Surname14 accepted your offer");
  EXPECT_EQ(last_text(),
            "Surname14 Name14 accepted contract that you offered him, saying he's satisfied can "
            "play in your team. #Contract's lenght is 3 years.");

  // Now 15: the next accepted offer is cancelled, though the wage bill is far below the cap.
  const int second = player(kNoClub);
  // He accepts, as 3,000 is what he wants; the roster is checked on the answer day, not when the
  // offer is made.
  Ingaggia(g, 3000, second, kNoClub, 1);
  next_day();
  next_day();
  EXPECT_EQ(g.db.team_from_player(second), kNoClub);
  EXPECT_EQ(num(PlayerCol::impegnato, second), 0);
  EXPECT_EQ(last_title(), "Canceled sign of Surname15");
  EXPECT_NE(last_text().find("maximum 15 players"), std::string::npos);
}

TEST_F(UserTransfers, AThirtyTwoYearOldJoinsWorthFivePerCentMore) {
  const int fa = player(kNoClub);
  set(PlayerCol::born, fa, 2018 - 32);
  Ingaggia(g, 3000, fa, kNoClub, 1);
  next_day();
  next_day();
  // One year older than the player of the previous test, he gets 5 per cent on both value and
  // wanted salary, so the higher rates stop between 31 and 32.
  EXPECT_EQ(num(PlayerCol::valore_reale, fa), 105000);
  EXPECT_EQ(num(PlayerCol::ingaggio_voluto, fa), 3150);
  EXPECT_EQ(num(PlayerCol::prezzo, fa), 105000);
}

TEST_F(UserTransfers, CapCancellationsCostTheBoardsConfidenceFromTheSecondOn) {
  // Wage bill of the players already there exactly 1.2 x the cap: cancelled.
  squad(kUser, 6);
  for (int id = 0; id < 6; ++id) set(PlayerCol::stip, id, 20000);  // 120,000, cap 100,000
  set(TeamCol::fiducia, kUser, 1.99);
  // Both offers are made on one date and so fall due together, which gives two cancellations in a
  // single day.
  auto two_offers_due_together = [&] {
    const int a = player(kNoClub), b = player(kNoClub);
    Ingaggia(g, 3000, a, kNoClub, 1);
    Ingaggia(g, 3000, b, kNoClub, 1);
    next_day();
    next_day();
    EXPECT_EQ(g.db.team_from_player(a), kNoClub);
    EXPECT_EQ(g.db.team_from_player(b), kNoClub);
  };
  two_offers_due_together();
  // The test set only the players' salaries, never the club's total, so 120,000 here shows that
  // the bill is added up again from the roster.
  EXPECT_EQ(num(TeamCol::stip, kUser), 120000) << "recounted before the test";
  EXPECT_EQ(g.db.conta_news_tipo, 1);
  // One point is taken while the confidence is above 1, so 1.99 drops to 0.99. The floor is tested
  // before the subtraction and does not limit the result.
  EXPECT_DOUBLE_EQ(num(TeamCol::fiducia, kUser), 0.99) << "the first was free, the second not";
  EXPECT_EQ(last_title(), "Canceled sign of Surname7");
  EXPECT_NE(last_text().find("has passed salary cap"), std::string::npos);
  set(TeamCol::fiducia, kUser, 1);
  two_offers_due_together();
  EXPECT_EQ(num(TeamCol::fiducia, kUser), 1) << "1 is not above 1";
}

TEST_F(UserTransfers, TwoAcceptedOffersOfOneDayAreAnsweredInRowOrder) {
  squad(kUser, 13);
  const int a = player(kNoClub), b = player(kNoClub), c = player(kNoClub);
  // All three offers are good and due on the same day. Each signing must count before the next row
  // is read: 13 becomes 14, then 15, and the third is cancelled.
  for (int id : {a, b, c}) Ingaggia(g, 3000, id, kNoClub, 2);
  next_day();
  next_day();
  EXPECT_EQ(g.db.team_from_player(a), kUser);
  EXPECT_EQ(g.db.team_from_player(b), kUser);
  EXPECT_EQ(g.db.team_from_player(c), kNoClub) << "the second reached 15";
}

TEST_F(UserTransfers, PurchasePriceAndItsAnswer) {
  // Price 100,000, overall 60, potential 75, from a club of category 5, F = 2: the club asks
  // 121,163.88, 9.15 times that for a player not on sale, and 43,532.58 for one on sale from a
  // club in crisis.
  struct Case {
    double state, crisis, fee, answer;
  };
  // Fees come in pairs around each asking price, the first whole number above it and the one
  // below. For a player not on sale, 9.15 x 121,163.88 is about 1,108,649.5, so 1,108,650 is
  // accepted and 1,108,649 is not.
  const Case cases[] = {
      {0, 0, 121164, 1},  {0, 0, 121163, 0}, {1, 0, 1108650, 1},
      {1, 0, 1108649, 0}, {2, 1, 43533, 1},  {2, 1, 43532, 0},
      {2, 0, 66974, 1},   {2, 0, 66973, 0},  {0, 1, 121164, 1},
  };
  set(TeamCol::numgioc, kSeller, 6);
  for (const Case& c : cases) {
    const int id = player(kSeller);
    set(PlayerCol::potenziale, id, 75);
    set(PlayerCol::stato, id, c.state);
    set(TeamCol::crisi, kSeller, c.crisis);
    Compra(g, c.fee, id, kSeller);
    const int row = count_of(g.db.tot_acquisto) - 1;
    EXPECT_EQ(g.db.grid_acquisto.num(AcquistoCol::risp, row), c.answer)
        << "state " << c.state << " fee " << c.fee;
    // A purchase keeps its fee in off_sa, the column that a contract offer to a free agent leaves
    // at 0.
    EXPECT_EQ(g.db.grid_acquisto.num(AcquistoCol::off_sa, row), c.fee);
    EXPECT_EQ(g.db.grid_acquisto.num(AcquistoCol::seller_team, row), kSeller);
    EXPECT_EQ(num(PlayerCol::impegnato, id), 1);
  }
}

TEST_F(UserTransfers, PurchaseFromAClubOfFivePlayersIsRefusedAtOnce) {
  const int id = player(kSeller);
  set(TeamCol::numgioc, kSeller, 5);
  Compra(g, 500000, id, kSeller);
  // No row is filed and no mark is set, so no answer will come later; the message is the only
  // trace.
  EXPECT_EQ(g.db.tot_acquisto, 0);
  EXPECT_EQ(num(PlayerCol::impegnato, id), 0);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0],
            "You can't buy from this team, because Club10 will remain with less of 5 players");
}

TEST_F(UserTransfers, AnAcceptedPurchaseMovesThePlayerAndTheFeeAndNothingElse) {
  squad(kSeller, 7);
  const int id = player(kSeller);
  set(PlayerCol::stato, id, 2);
  buy_and_wait(200000, id);
  EXPECT_EQ(g.db.team_from_player(id), kUser);
  // The fee passes from one budget to the other, 200,000 each way, and the player keeps his
  // salary, contract, price and state. A free agent's signing, by contrast, rewrites his value and
  // price.
  EXPECT_EQ(num(TeamCol::budget, kSeller), 1200000);
  EXPECT_EQ(num(TeamCol::budget, kUser), 800000);
  EXPECT_EQ(num(TeamCol::numgioc, kSeller), 7);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 1);
  EXPECT_EQ(num(PlayerCol::stip, id), 3000);
  EXPECT_EQ(num(PlayerCol::scadenza, id), 730);
  EXPECT_EQ(num(PlayerCol::prezzo, id), 100000);
  EXPECT_EQ(num(PlayerCol::stato, id), 2);
  EXPECT_EQ(last_title(), "Club10 accepted buy offer for Surname7");
  EXPECT_EQ(last_text(),
            "Club10 accepted your buy offer for Surname7 Name7. #Now Surname7 is part of your "
            "team.");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, count_of(g.db.tot_news) - 1), kSeller);
}

TEST_F(UserTransfers, ARefusalIsToldByThePlayersStateOnItsDay) {
  squad(kSeller, 7);
  const int id = player(kSeller);
  // The refusal is fixed now, while his state is 0. The wording is chosen on the answer day, so
  // the state set next decides which text the user reads.
  Compra(g, 1, id, kSeller);
  set(PlayerCol::stato, id, 1);  // declared not for sale meanwhile
  while (num(PlayerCol::impegnato, id) == 1) next_day();
  EXPECT_EQ(g.db.team_from_player(id), kSeller);
  EXPECT_EQ(last_title(), "Club10 rejected buy offer for Surname7");
  EXPECT_EQ(last_text(),
            "Club10 rejected your buy offer for Surname7 Name7, saying that that player is too "
            "important for them.");
  buy_and_wait(1, id);
  set(PlayerCol::stato, id, 0);
  EXPECT_EQ(num(TeamCol::budget, kUser), 1000000);
}

TEST_F(UserTransfers, AnAnswerForAPlayerWhoIsNoLongerThereOnlyTellsTheUser) {
  squad(kSeller, 7);
  struct Case {
    const char* what;
    double team_then;     // where the player is on the answer day
    double pending_then;  // his pending mark then (0: his row holds a new player)
  };
  // The last two cases leave the player without a club and differ only in the pending mark. A
  // cleared mark means the row no longer stands for the player the offer was made for.
  for (const Case& c : {Case{"sold", 11, 1}, Case{"released", kNoClub, 1},
                        Case{"dead, his row a new free agent", kNoClub, 0}}) {
    SCOPED_TRACE(c.what);
    const int id = player(kSeller);
    const double budgets = num(TeamCol::budget, kUser) + num(TeamCol::budget, kSeller);
    Compra(g, 900000, id, kSeller);
    set(PlayerCol::team, id, c.team_then);
    set(PlayerCol::impegnato, id, c.pending_then);
    next_day();
    next_day();
    EXPECT_EQ(g.db.team_from_player(id), c.team_then);
    EXPECT_EQ(num(PlayerCol::impegnato, id), 0);
    // The sum shows that no money was created or lost, and the next check that the user paid
    // nothing.
    EXPECT_EQ(num(TeamCol::budget, kUser) + num(TeamCol::budget, kSeller), budgets);
    EXPECT_EQ(num(TeamCol::budget, kUser), 1000000);
    EXPECT_EQ(last_title(), "Club10 can't answer your buy offer");
    EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, count_of(g.db.tot_news) - 1), 999999);
  }
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 0);
  // A free agent signed elsewhere before the answer: the contract lapses too.
  const int fa = player(kNoClub);
  // 5,000 is well above the 3,000 he wants, so the stored answer is yes, and only his new club
  // stops the signing.
  Ingaggia(g, 5000, fa, kNoClub, 2);
  set(PlayerCol::team, fa, 12);
  next_day();
  next_day();
  EXPECT_EQ(g.db.team_from_player(fa), 12);
  EXPECT_EQ(last_title(), "Sign offer lapsed");
}

TEST_F(UserTransfers, ReleaseCostsEightyFivePerCentOfTheSalaryStillOwed) {
  squad(kUser, 6);
  const int id = player(kUser);
  set(PlayerCol::stip, id, 2000);
  set(PlayerCol::scadenza, id, 365);
  set(PlayerCol::stato, id, 1);
  set(PlayerCol::impegnato, id, 0);
  // The salary is monthly and a month counts 30 days: 2,000 x 365 / 30 x 0.85 = 20,683.33.
  EXPECT_NEAR(release_penalty(g.db, id), 20683.33, 0.005);
  g.db.tm_opz_sel = 2;
  Taglia(g, kUser, id);
  EXPECT_NEAR(num(TeamCol::finanze, kUser), 1000000 - 20683.333333, 1e-5);
  EXPECT_EQ(g.db.team_from_player(id), kNoClub);
  for (PlayerCol c : {PlayerCol::scadenza, PlayerCol::stip, PlayerCol::prezzo})
    EXPECT_EQ(num(c, id), 0);
  // Release lowers his value by 5 per cent and the salary he wants by 10 per cent, to 2,700.
  EXPECT_EQ(num(PlayerCol::valore_reale, id), 95000);
  EXPECT_EQ(num(PlayerCol::ingaggio_voluto, id), 2700);
  EXPECT_EQ(num(PlayerCol::stato, id), 1) << "the state stays";
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 6);
  EXPECT_EQ(g.db.tm_opz_sel, 0);
  EXPECT_EQ(screens.messages.back(), "The player is released!");
  EXPECT_EQ(last_title(), "Surname6 is released");
  EXPECT_EQ(last_text(), "Surname6 Name6 is released by Coach .#Now he is a free agent.");

  // Six players left: the next release is refused, and nothing changes.
  Taglia(g, kUser, 0);
  EXPECT_EQ(g.db.team_from_player(0), kUser);
  EXPECT_EQ(num(TeamCol::numgioc, kUser), 6);
  EXPECT_EQ(screens.messages.back(),
            "The player can't be released, because every team must have at least 6 players!!!");
}

TEST_F(UserTransfers, RenewalToleranceIsElevenPerCentPlusTheMarketSkill) {
  // Wanted 3,000, F = 2: a tolerance of 390.
  struct Case {
    double current, offer;
    bool accepted;
  };
  // 3,000 less 390 is 2,610, the lowest offer accepted. The same 2,610 is refused by a player who
  // already earns 2,700, but one on exactly 2,610 takes it: the offer may equal his salary, not
  // fall below it.
  for (const Case& c : {Case{2000, 2610, true}, Case{2000, 2609, false}, Case{2700, 2610, false},
                        Case{2610, 2610, true}}) {
    const int id = player(kUser);
    set(PlayerCol::stip, id, c.current);
    set(PlayerCol::scadenza, id, 100);
    Rinnova(g, c.offer, id, 2);
    // The new years are added to the days left: 100 + 2 x 365 = 830.
    EXPECT_EQ(num(PlayerCol::scadenza, id), c.accepted ? 830 : 100) << c.offer;
    EXPECT_EQ(num(PlayerCol::stip, id), c.accepted ? c.offer : c.current);
    EXPECT_EQ(num(PlayerCol::ingaggio_voluto, id), c.accepted ? 3270 : 3000);
    EXPECT_EQ(last_title(), c.accepted
                                ? "Surname" + std::to_string(id) + " has accepted the new contract"
                                : "Surname" + std::to_string(id) +
                                      " has rejected the new contract that you have offered him");
  }
  EXPECT_NE(last_text().find("has prolonged his contract with Club90 for more 2 years."),
            std::string::npos);
}

class PutOnMarket : public UserTransfers {
 protected:
  void SetUp() override {
    UserTransfers::SetUp();
    // Eleven players are too many for a club to buy, so a test opens only the clubs it lowers to
    // 10. The player is added after the loop and gets id 0.
    for (int t = 0; t < 92; ++t) set(TeamCol::numgioc, t, 11);  // nobody buys
    id = player(kUser, 1, 60);
  }
  int id = 0;
};

TEST_F(PutOnMarket, WithNoBuyerThePlayerStaysOnSaleAndTheUserIsTold) {
  struct Case {
    const char* what;
    double players, days, stamina;
  };
  // Category 5: an ideal overall of 46.5 and a stamina above 40.
  for (const Case& c : {Case{"11 players", 11, 730, 80}, Case{"210 days left", 10, 210, 80},
                        Case{"stamina 40", 10, 730, 40}}) {
    set(TeamCol::numgioc, 3, c.players);
    set(PlayerCol::scadenza, id, c.days);
    set(PlayerCol::resistenza, id, c.stamina);
    set(PlayerCol::stato, id, 0);
    Offri_Mercato(g, id, kUser);
    // He is put on sale even though nobody offers.
    EXPECT_EQ(num(PlayerCol::stato, id), 2) << c.what;
    EXPECT_TRUE(screens.offers.empty()) << c.what;
    EXPECT_EQ(screens.messages.back(), "No team has offered, or you have rejected all the offers.");
  }
}

TEST_F(PutOnMarket, TheFirstClubThatOffersFixesTheFeeByTheMarginOverItsIdeal) {
  struct Case {
    double ovr, cat, share;  // share of the price in per cent
  };
  // 60 against 46.5 is a margin of 29 per cent, raised to 40 + F; 90 against 37.7 is cut to 85.
  for (const Case& c : {Case{60, 5, 42}, Case{90, 1, 85}, Case{60, 1, 59.151194}}) {
    // The seam leaves the dialog up after each offer, and a standing dialog would block the next
    // case.
    screens.dialog_up = false;
    set(PlayerCol::ovr, id, c.ovr);
    set(TeamCol::numgioc, 3, 10);
    set(TeamCol::numgioc, 4, 10);
    set(TeamCol::cat, 3, c.cat);
    set(TeamCol::cat, 4, c.cat);
    Offri_Mercato(g, id, kUser);
    ASSERT_FALSE(screens.offers.empty());
    const Offerta& o = screens.offers.back();
    EXPECT_EQ(o.opt0, id);
    EXPECT_EQ(o.opt00, 3) << "the first in id order";
    // Categories 5 and 1 both make the floor 0, so the divisor is 1.4 and the result about
    // 71,428.57.
    EXPECT_DOUBLE_EQ(o.opt000, 100000 / (1.4 + std::floor(c.cat / 6)));
    EXPECT_EQ(o.opt0000, std::round(1000 * c.share)) << c.ovr;
  }
  EXPECT_EQ(screens.offers[0].question_text,
            "Club3 have offered 42,000 Denarius for buying Surname0 Name0.#This player is "
            "actually valued 100,000 Denarius on the market, and he has an Overall 60.#He gets a "
            "salary of 3,000 Denarius monthly.");
  // An open dialog: no second one, and no message either.
  const size_t messages = screens.messages.size(), offers = screens.offers.size();
  Offri_Mercato(g, id, kUser);
  EXPECT_EQ(screens.offers.size(), offers);
  EXPECT_EQ(screens.messages.size(), messages);
}

TEST_F(UserTransfers, OfferScreenLimitsNeverDivideByAnEmptyRoster) {
  set(TeamCol::tetto, kUser, 120000);
  set(TeamCol::stip, kUser, 125000);
  set(TeamCol::numgioc, kUser, 11);
  // 120,000 over 11 players is rounded to 10,909 before the division by 3, which gives about
  // 3,635.33.
  EXPECT_NEAR(signing_limit(g.db), 10909.0 / 3 - 1, 1e-9);
  set(TeamCol::tetto, kUser, 100000);
  set(TeamCol::stip, kUser, 110000);
  set(TeamCol::numgioc, kUser, 10);
  const int id = player(kUser);
  set(TeamCol::numgioc, kUser, 10);
  set(PlayerCol::stip, id, 5000);
  EXPECT_NEAR(renewal_limit(g.db, id), 5000 + 10000 / 4.25 - 1, 1e-9);
  set(TeamCol::numgioc, kUser, 0);
  EXPECT_TRUE(std::isfinite(signing_limit(g.db)));
  // An empty roster counts as one player, so the whole cap of 100,000 is divided by 3.
  EXPECT_NEAR(signing_limit(g.db), std::round(100000.0) / 3 - 1, 1e-9);
  EXPECT_TRUE(std::isfinite(renewal_limit(g.db, id)));
  set(TeamCol::budget, kUser, -2500.4);
  // A negative budget is rounded to the nearest whole number and not raised to 0.
  EXPECT_EQ(purchase_limit(g.db), -2500);
}

}  // namespace
}  // namespace tarvolin
