#include "season/winter_cups.h"

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace tarvolin {
namespace {

class WinterCups : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    order_by_id();  // place p of a league is its p-th lowest id
  }
  void play_stage(int first_row) {
    book_all_from(first_row, [](int) { return true; });
  }
};

TEST_F(WinterCups, DrawTakesTheFirstEightOfEachLeagueAndSetsHosts) {
  g.db.squadra_id = 90;  // 13th of group A: not drawn
  Generazione_Cale_Coppe(g);
  ASSERT_EQ(g.db.tot_match, 24);
  EXPECT_EQ(g.db.tot_news, 0);
  // Paradiso: League B's k-th hosts League A's (9 - k)-th.
  for (int k = 1; k <= 8; ++k) {
    int row = k - 1;
    EXPECT_EQ(fixture(row, MatchCol::casa), 15 + k);
    EXPECT_EQ(fixture(row, MatchCol::ospiti), 9 - k - 1);
    EXPECT_EQ(fixture(row, MatchCol::champ), 1001);
    EXPECT_EQ(fixture(row, MatchCol::gior), 30);
    EXPECT_EQ(fixture(row, MatchCol::fase), 3);
    EXPECT_EQ(fixture(row, MatchCol::blocco), k);
  }
  // Purgatorio: League D's first hosts League C's eighth.
  EXPECT_EQ(fixture(8, MatchCol::casa), 48);
  EXPECT_EQ(fixture(8, MatchCol::ospiti), 39);
  // Inferno: group A's first four host, then group B's fourth to first host.
  EXPECT_EQ(fixture(16, MatchCol::casa), 78);   // A1
  EXPECT_EQ(fixture(16, MatchCol::ospiti), 71); // B8
  EXPECT_EQ(fixture(20, MatchCol::casa), 67);   // B4
  EXPECT_EQ(fixture(20, MatchCol::ospiti), 82); // A5
  EXPECT_EQ(fixture(23, MatchCol::casa), 64);   // B1
  EXPECT_EQ(fixture(23, MatchCol::ospiti), 85); // A8
  int drawn = 0;
  for (int t = 0; t < 92; ++t)
    if (team(TeamCol::playoff, t) != 0) ++drawn;
  EXPECT_EQ(drawn, 48);
  EXPECT_EQ(team(TeamCol::playoff, 8), 0);  // League A's 9th stays out
}

TEST_F(WinterCups, FullCycleRefundsPrizesAndNews) {
  g.db.squadra_id = 80;  // group A's third: Inferno Cup
  g.db.grid_team.set(TeamCol::fiducia, 16, 1.99);
  g.db.grid_team.set(TeamCol::fama, 48, 20.0);
  Generazione_Cale_Coppe(g);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club80 will play the Inferno Cup");
  EXPECT_NE(g.db.grid_new.str(NewCol::msg, 0).find("First Division Groups A And B"),
            std::string::npos);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), 1000003);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 0), 80);

  play_stage(0);
  Quarti_Coppe(g);
  ASSERT_EQ(g.db.tot_match, 36);
  // Paradiso qualifiers by row: 16..23; the third tie is hosted by the sixth qualifier.
  EXPECT_EQ(fixture(24, MatchCol::casa), 16);
  EXPECT_EQ(fixture(24, MatchCol::ospiti), 17);
  EXPECT_EQ(fixture(26, MatchCol::casa), 21);
  EXPECT_EQ(fixture(26, MatchCol::ospiti), 20);
  EXPECT_EQ(fixture(26, MatchCol::fase), 4);
  EXPECT_EQ(fixture(26, MatchCol::gior), 31);
  EXPECT_EQ(team(TeamCol::finanze, 16), 5000);
  EXPECT_EQ(team(TeamCol::finanze, 48), 1000);
  EXPECT_EQ(team(TeamCol::finanze, 80), 500);
  ASSERT_EQ(g.db.tot_news, 2);  // the user's club hosted and won its first game
  EXPECT_EQ(news_title(1), "Club80 qualified for Inferno Cup's Quarterfinals");
  EXPECT_NE(g.db.grid_new.str(NewCol::msg, 1).find("Denarius 500 for next round."),
            std::string::npos);

  play_stage(24);
  Semifinali_Coppe(g);
  play_stage(36);
  Finale_Coppe(g);
  ASSERT_EQ(g.db.tot_match, 45);
  play_stage(42);
  const double news_before = g.db.tot_news;
  Fine_Coppe(g);
  // Paradiso: 16 hosted every game it played: 5,000 + 10,000 + 15,000 + 200,000.
  EXPECT_EQ(team(TeamCol::finanze, 16), 230000);
  EXPECT_DOUBLE_EQ(team(TeamCol::fiducia, 16), 2.99);
  EXPECT_EQ(team(TeamCol::fama, 16), 11);
  EXPECT_EQ(team(TeamCol::finanze, 48), 166000);
  EXPECT_EQ(team(TeamCol::fama, 48), 20);
  EXPECT_EQ(g.db.tot_news, news_before + 3);
  EXPECT_EQ(news_title(static_cast<int>(news_before)), "Club16 wins Paradiso Cup");
  EXPECT_NE(g.db.grid_new.str(NewCol::msg, static_cast<int>(news_before)).find("200,000 as award."),
            std::string::npos);
  for (int t = 0; t < 92; ++t) {
    EXPECT_EQ(team(TeamCol::playoff, t), 0);
    EXPECT_EQ(team(TeamCol::ptiplayoff, t), 0);
    EXPECT_EQ(team(TeamCol::budget, t), 0);  // refunds and prizes go to the finances only
  }
}

TEST_F(WinterCups, UserWinnerGetsADiamondCardAndSpanishTexts) {
  g.db.squadra_id = 48;  // League D's first: Purgatorio Cup
  g.db.language = 2;
  Generazione_Cale_Coppe(g);
  play_stage(0);
  Quarti_Coppe(g);
  play_stage(24);
  Semifinali_Coppe(g);
  play_stage(36);
  Finale_Coppe(g);
  EXPECT_EQ(news_title(static_cast<int>(g.db.tot_news) - 1),
            "Club48 se califica al Final de la Purgatorio Cup");
  EXPECT_NE(g.db.grid_new.str(NewCol::msg, 0).find("disputara a  la Purgatorio Cup"),
            std::string::npos);
  play_stage(42);
  Fine_Coppe(g);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardDiamonds);
  EXPECT_EQ(g.reward_cards[0].qta, 1);
  EXPECT_EQ(g.db.dmds, 0);  // credited only when the card ends
}

TEST_F(WinterCups, StagesWithMissingQualifiersSkipTheirPairingsAndStillClear) {
  g.db.squadra_id = 90;
  Generazione_Cale_Coppe(g);
  // Nobody has won anything: no quarter-finals, no winner, columns still cleared.
  Quarti_Coppe(g);
  EXPECT_EQ(g.db.tot_match, 24);
  g.db.grid_team.set(TeamCol::ptiplayoff, 16, 2.0);  // a lone qualifier
  Quarti_Coppe(g);
  EXPECT_EQ(g.db.tot_match, 24);
  Fine_Coppe(g);
  EXPECT_EQ(g.db.tot_news, 0);
  for (int t = 0; t < 92; ++t) EXPECT_EQ(team(TeamCol::playoff, t), 0);
}

}  // namespace
}  // namespace tarvolin
