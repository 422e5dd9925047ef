// Financial crises: the board pass's entry and exit checks with their thresholds, players put
// on sale and back, and the user's own check with its new president and dismissal.
#include "season/financial_crisis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "club_world.h"
#include "season/boards.h"

namespace tarvolin {
namespace {

class Crises : public testing::ClubWorld {
 protected:
  int player(int club, double price, double value, double loan_from = kNoClub) {
    PlayerTable& t = g.db.grid_player;
    const int p = add_player(club);
    t.set(PlayerCol::prezzo, p, price);
    t.set(PlayerCol::valore_reale, p, value);
    t.set(PlayerCol::stato, p, 1.0);
    t.set(PlayerCol::pres, p, loan_from);
    return p;
  }
  void money(int club, double cash, double budget, double crisis) {
    set_team(TeamCol::finanze, club, cash);
    set_team(TeamCol::budget, club, budget);
    set_team(TeamCol::crisi, club, crisis);
  }
  double team(TeamCol c, int club) const { return g.db.grid_team.num(c, club); }
};

TEST_F(Crises, EntryBelowMinusTenThousandAfterTheBudgetIsMerged) {
  struct Case {
    double cash, budget, crisis;
    double cash_after, budget_after;
    bool enters;
  };
  const Case cases[] = {
      {-10000, 0, 0, -10000, 0, false},        // the test is below -10,000
      {-10001, 0, 0, -10001, 0, true},         //
      {-5000, -6000, 0, -11000, 0, true},      // a negative budget is always merged
      {-5000, 20000, 0, 15000, 0, false},      // negative cash merges the budget, no crisis
      {5000, 20000, 0, 5000, 20000, false},    // nothing to merge
      {5000, -20000, 0, -15000, 0, true},      //
      {-20000, 5000, 1, -20000, 5000, false},  // already in crisis: only the exit check merges
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.cash) + " / " + std::to_string(k.budget));
    SetUp();
    money(30, k.cash, k.budget, k.crisis);
    Crisi_Finanziarie(g, 30);
    EXPECT_EQ(team(TeamCol::finanze, 30), k.cash_after);
    EXPECT_EQ(team(TeamCol::budget, 30), k.budget_after);
    EXPECT_EQ(team(TeamCol::crisi, 30), k.enters || k.crisis ? 1 : 0);
    EXPECT_EQ(team(TeamCol::fiducia, 30), k.enters ? 4 : 5);
    ASSERT_EQ(g.db.tot_news, k.enters ? 1 : 0);
    if (k.enters) {
      EXPECT_EQ(news_title(0), "FINANCIAL CRISIS for Club30!");
      EXPECT_EQ(rif1(0), -30);
    }
  }
}

TEST_F(Crises, PlayersGoOnSaleAtHalfPriceAndBackToTheirValueAtTheExit) {
  const int own = player(30, 75001, 80000);
  const int loaned = player(30, 50000, 50000, 12);
  const int other = player(31, 40000, 40000);
  money(30, -20000, 0, 0);
  Crisi_Finanziarie(g, 30);
  EXPECT_EQ(g.db.prezzo_from_player(own), 37501) << "75,001 less 75,001 div 2";
  EXPECT_EQ(g.db.stato_from_player(own), 2);
  EXPECT_EQ(g.db.prezzo_from_player(loaned), 50000) << "a loan is not the club's to sell";
  EXPECT_EQ(g.db.stato_from_player(loaned), 1);
  EXPECT_EQ(g.db.prezzo_from_player(other), 40000);
  // Still in debt: the crisis stays and takes no second point.
  Togli_Crisi_Finanziarie(g, 30);
  Crisi_Finanziarie(g, 30);
  EXPECT_EQ(team(TeamCol::crisi, 30), 1);
  EXPECT_EQ(team(TeamCol::fiducia, 30), 4);
  // Money comes into the budget: the exit check merges it, and four months of wages are covered.
  set_team(TeamCol::stip, 30, 5000.0);
  set_team(TeamCol::budget, 30, 40000.0);
  Togli_Crisi_Finanziarie(g, 30);
  EXPECT_EQ(team(TeamCol::finanze, 30), 20000);
  EXPECT_EQ(team(TeamCol::crisi, 30), 0);
  EXPECT_EQ(g.db.prezzo_from_player(own), 80000);
  EXPECT_EQ(g.db.stato_from_player(own), 0);
  EXPECT_EQ(g.db.prezzo_from_player(loaned), 50000);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 30), 6);
  EXPECT_EQ(news_title(g.db.tot_news - 1), "Insolvency practitioners were gone from Club30!");
}

TEST_F(Crises, TheExitWantsFourMonthsOfWages) {
  struct Case {
    double cash, bill;
    bool leaves;
  };
  for (const Case& k :
       {Case{3999, 1000, false}, Case{4000, 1000, true}, Case{0, 0, true}, Case{-1, 0, false}}) {
    SCOPED_TRACE(std::to_string(k.cash) + " against a bill of " + std::to_string(k.bill));
    SetUp();
    money(30, k.cash, 0, 1);
    set_team(TeamCol::stip, 30, k.bill);
    Togli_Crisi_Finanziarie(g, 30);
    EXPECT_EQ(team(TeamCol::crisi, 30), k.leaves ? 0 : 1);
  }
  // A club without a coach leaves with no experience to anybody and no coach link.
  SetUp();
  without_coach(30);
  money(30, 0, 0, 1);
  Togli_Crisi_Finanziarie(g, 30);
  EXPECT_EQ(team(TeamCol::crisi, 30), 0);
  EXPECT_EQ(rif1(0), 999999);
}

TEST_F(Crises, ConfidenceLosesAPointAtEntryWithNoFloor) {
  for (double before : {2.0, 1.99, 0.5}) {
    SetUp();
    set_team(TeamCol::fiducia, 30, before);
    money(30, -20000, 0, 0);
    Crisi_Finanziarie(g, 30);
    EXPECT_DOUBLE_EQ(team(TeamCol::fiducia, 30), before - 1);
  }
}

TEST_F(Crises, TheUsersCheckEntersOnAnyNegativeCashWithANewPresident) {
  const int p = player(90, 10000, 10000);
  money(90, -5000, 20000, 0);  // wages of the 10th, after the pass
  Crisi_Finanziaria(g);
  EXPECT_EQ(team(TeamCol::finanze, 90), 15000) << "read negative before its own merge";
  EXPECT_EQ(team(TeamCol::crisi, 90), 1);
  EXPECT_EQ(team(TeamCol::fiducia, 90), 4);
  const std::string president = g.db.pres_from_team(90);
  const auto* at = std::find(kNewPresidents.begin() + 1, kNewPresidents.end(), president);
  EXPECT_NE(at, kNewPresidents.end()) << president << " is drawn from entries 1 to 12";
  EXPECT_EQ(g.db.stato_from_player(p), 1) << "the user's players are not put on sale";
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "FINANCIAL CRISIS for Club90!");
  EXPECT_EQ(news_text(0),
            "Club90 in financial crisis: CEO's Trust in you was reduced, and they adviced you: if "
            "team will be under 50,000 Denarius as debts, you will be fired.#Meanwhile the "
            "President resigned, running away to Bahamas, and now the new President is " +
                president);
  EXPECT_TRUE(screens.offers_opened.empty());
  // Once in: no second point, no second president.
  Crisi_Finanziaria(g);
  EXPECT_EQ(team(TeamCol::fiducia, 90), 4);
  EXPECT_EQ(g.db.tot_news, 1);
}

TEST_F(Crises, TheUserIsFiredBelowMinusFiftyThousandAndKeepsHisClubUntilHeMoves) {
  money(90, -50000, 0, 1);
  Crisi_Finanziaria(g);
  EXPECT_TRUE(screens.offers_opened.empty()) << "-50,000 itself is no dismissal";
  money(90, -50001, 0, 1);
  Crisi_Finanziaria(g);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club90 fired Coach Sur90!");
  EXPECT_EQ(news_text(0),
            "CEO of Club90 fired Coach Sur90 Name90, after his bad economic management.#Now Club90 "
            "is looking for a new coach.");
  EXPECT_EQ(rif1(0), -90);
  ASSERT_EQ(screens.messages.size(), 1u);
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  EXPECT_EQ(screens.offers_opened[0].opt0, 1);
  EXPECT_EQ(g.db.coach_from_team(90), 90) << "the club still names him";
  EXPECT_EQ(g.db.team_from_coach(90), 90);
  EXPECT_EQ(team(TeamCol::fiducia, 90), 5) << "the confidence is not reset";
  // The next day, still in debt: fired again, but the offer stands once.
  Crisi_Finanziaria(g);
  EXPECT_EQ(g.db.tot_news, 2);
  EXPECT_EQ(screens.messages.size(), 2u);
  EXPECT_EQ(screens.offers_opened.size(), 1u);
}

TEST_F(Crises, FiredByTheBoardAndForDebtsOnOneDayNamesHimWithoutAClubCoach) {
  // The board fires him first: his club has no coach when the debts are checked.
  set_team(TeamCol::fiducia, 90, 1.0);
  money(90, -60000, 0, 1);
  Squadre_Unico(g);
  ASSERT_EQ(g.db.coach_from_team(90), kNoClub);
  const double news = g.db.tot_news;
  Crisi_Finanziaria(g);
  ASSERT_EQ(g.db.tot_news, news + 1);
  EXPECT_EQ(news_title(news), "Club90 fired Coach Sur90!") << "the user's coach, not row 999";
  EXPECT_EQ(rif1(news), 999999);
  EXPECT_EQ(screens.messages.size(), 2u);
  EXPECT_EQ(screens.offers_opened.size(), 1u) << "one offer dialog";
}

}  // namespace
}  // namespace tarvolin
