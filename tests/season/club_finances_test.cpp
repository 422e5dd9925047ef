// Every club's money for the new season: income, budget split and salary cap.
#include "season/club_finances.h"

#include <gtest/gtest.h>

#include <limits>

#include "world_fixture.h"

namespace tarvolin {
namespace {

class Finances : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g.db.anno_curr = 2018;  // a later season
    g.db.squadra_id = 50;   // League D
    for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::pres, t, "Pres" + std::to_string(t));
  }
  void money(int club, double finances, double budget) {
    g.db.grid_team.set(TeamCol::finanze, club, finances);
    g.db.grid_team.set(TeamCol::budget, club, budget);
  }
  double col(TeamCol c, int club) const { return g.db.grid_team.num(c, club); }
};

TEST_F(Finances, ALaterSeasonsIncomeSplitAndCap) {
  // League D, category 5, no crisis, finances 100,000 and budget 20,000.
  g.db.grid_team.set(TeamCol::cat, 50, 5.0);
  money(50, 100000, 20000);
  Nuovi_Soldi(g);
  EXPECT_EQ(col(TeamCol::finanze, 50), 505233);
  EXPECT_EQ(col(TeamCol::budget, 50), 0);
  Calcola_Budget(g);
  EXPECT_EQ(col(TeamCol::budget, 50), 75785);
  EXPECT_EQ(col(TeamCol::finanze, 50), 429448);
  EXPECT_EQ(col(TeamCol::tetto, 50), 33130);
  // The user's budget news, then the cap news.
  ASSERT_EQ(g.db.tot_news, 2);
  EXPECT_EQ(news_title(0), "CEO of Club50 assigned you economical budget for this season");
  EXPECT_EQ(news_title(1), "CEO of Club50 fixed a new salay cap");
  EXPECT_EQ(g.db.grid_new.str(NewCol::msg, 1),
            "##Club50 will have a new salary cap, an amount of Denarius 33,130");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), -50);
}

TEST_F(Finances, MoneyLeftAndDebtsAlmostDoubleAndACrisisCutsTheIncome) {
  struct Case {
    int club;
    double cat, crisis, finances, budget, after;
  };
  const Case cases[] = {
      // No income outside 1..15; a debt almost doubles: -50,000 becomes -99,750.
      {60, 0, 0, -60000, 10000, -99750},
      {61, 15, 1, 0, 0, 977778},
      {62, 1, 0, 0, 0, 145364},
      {63, 1, 1, -100000, 0, -100000 - 99500 + 107677},
      {64, 1, 0, 1000, 0, 1000 + 995 + 145364},
      // A thousand seasons of doubling: money stays the largest number, never infinite.
      {65, 1, 0, 1e308, 0, std::numeric_limits<double>::max()},
      {66, 1, 0, -1e308, 0, -std::numeric_limits<double>::max()},
  };
  for (const Case& c : cases) {
    g.db.grid_team.set(TeamCol::cat, c.club, c.cat);
    g.db.grid_team.set(TeamCol::crisi, c.club, c.crisis);
    money(c.club, c.finances, c.budget);
  }
  Nuovi_Soldi(g);
  for (const Case& c : cases) {
    EXPECT_EQ(col(TeamCol::finanze, c.club), c.after) << c.club;
    EXPECT_EQ(col(TeamCol::budget, c.club), 0) << c.club;
  }
}

TEST_F(Finances, TheCapFloorAndTheFirstSeasonsRoom) {
  g.db.anno_curr = 2017;
  // League A with 30,000 after the split: 1,787.1, so 3,000; negative finances too.
  money(5, 30000 / 0.85, 0);
  money(6, -50000, 0);
  // First season: a cap of 42,345.6 (finances of League B x 3.85 x 4.25) and a wage bill of
  // 50,000: 7,655 short.
  money(20, 42345.6 * 3.85 * 4.25, 0);
  g.db.grid_team.set(TeamCol::stip, 20, 50000.0);
  Tetto_Salariale(g);
  EXPECT_EQ(col(TeamCol::tetto, 6), 3000);
  EXPECT_EQ(col(TeamCol::tetto, 20), 57501);
  EXPECT_NEAR(col(TeamCol::finanze, 20), 42345.6 * 3.85 * 4.25 + 84205, 1e-6);
  Calcola_Budget(g);
  EXPECT_EQ(col(TeamCol::tetto, 5), 3000);
  // A later season keeps the computed cap whatever the wage bill.
  g.db.anno_curr = 2018;
  money(20, 42345.6 * 3.85 * 4.25, 0);
  Tetto_Salariale(g);
  EXPECT_EQ(col(TeamCol::tetto, 20), 42346);
}

TEST_F(Finances, ThePresidentsSentenceFollowsObjectiveAndChampionship) {
  struct Case {
    int club;
    double objective;
    const char* ending;
  };
  for (const Case& c :
       {Case{5, 2, "hopes team get the TOP-4 in standing."},
        Case{20, 2, "thinks team can get promotion."}, Case{5, 3, "hopes team can reach playoffs."},
        Case{50, 5, "hopes team will fight to avoid retrocession."},
        Case{80, 5,
             "hopes team will avoid the shame to get the last position in "
             "standing."}}) {
    SetUp();
    g.db.squadra_id = c.club;
    g.db.grid_team.set(TeamCol::obb, c.club, c.objective);
    Calcola_Budget(g);
    const std::string body = g.db.grid_new.str(NewCol::msg, 0);
    EXPECT_EQ(body.substr(body.size() - std::string(c.ending).size()), c.ending) << c.club;
    EXPECT_NE(body.find("The President Pres" + std::to_string(c.club) + " "), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvolin
