/*
 * Plays the Universal Cup from the draw to the close and checks fixtures, money, news and flags.
 * Generazione_Cale_CoppaGenerale marks 64 entrants and writes 32 ties; each stage function then
 * adds the next round, and Fine_CoppaGenerale rewards the winner and wipes the cup columns. The
 * calls share one Game, so they run in that order, with each round booked before the next stage.
 */
#include "season/summer_cup.h"

#include <gtest/gtest.h>

#include <set>

#include "world_fixture.h"

namespace tarvolin {
namespace {

// Orders the leagues so that place p of a league is its p-th lowest id: 3 is League A's 4th and
// 61, or 48 + 13, League D's 14th. Entrants are the clubs whose playoff column holds 1000.
class SummerCup : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    order_by_id();
  }
  std::set<int> entrants() const {
    std::set<int> s;
    for (int t = 0; t < 92; ++t)
      if (team(TeamCol::playoff, t) == 1000) s.insert(t);
    return s;
  }
};

TEST_F(SummerCup, EntrySlotsAndTheReserve) {
  struct Case {
    int user;
    bool reserve_enters;
  };
  // League A's 4th; League A's 14th; League D's 14th (the reserve place itself).
  for (Case c : {Case{3, true}, Case{13, false}, Case{61, false}}) {
    // A second SetUp empties the fixtures and news, which the counts below rely on. It also puts
    // squadra_id back to 90, so the user's club has to be set after it.
    SetUp();
    g.db.squadra_id = c.user;
    Generazione_Cale_CoppaGenerale(g);
    ASSERT_EQ(g.db.tot_match, 32) << "user " << c.user;
    std::set<int> in = entrants();
    EXPECT_EQ(in.size(), 64u);
    EXPECT_TRUE(in.count(c.user));
    // User 3 leaves a slot of his own free for club 61, while user 13 has none to leave, so 61
    // stays out.
    EXPECT_EQ(in.count(61) == 1, c.reserve_enters || c.user == 61) << "user " << c.user;
    // Tie 1: group A's first hosts the user's club.
    EXPECT_EQ(fixture(0, MatchCol::casa), 78);
    EXPECT_EQ(fixture(0, MatchCol::ospiti), c.user);
    std::set<int> seen;
    for (int r = 0; r < 32; ++r) {
      EXPECT_EQ(fixture(r, MatchCol::gior), 34);
      EXPECT_EQ(fixture(r, MatchCol::fase), 1);
      EXPECT_EQ(fixture(r, MatchCol::blocco), r + 1);
      seen.insert(fixture(r, MatchCol::casa));
      seen.insert(fixture(r, MatchCol::ospiti));
    }
    // 32 ties have 64 sides, so matching the 64 entrants means that each club plays once.
    EXPECT_EQ(seen, in);
    ASSERT_EQ(g.db.tot_news, 1);
    EXPECT_EQ(news_title(0), "Club" + std::to_string(c.user) + " will play the Universal Cup");
  }
  // With the user at League A's 4th, the reserve plays from that slot (55), hosted by
  // slot 10: group B's third.
  SetUp();
  g.db.squadra_id = 3;
  Generazione_Cale_CoppaGenerale(g);
  EXPECT_EQ(fixture(9, MatchCol::casa), 66);
  EXPECT_EQ(fixture(9, MatchCol::ospiti), 61);
  // League C's first five host League C's tenth to sixth.
  EXPECT_EQ(fixture(27, MatchCol::casa), 32);
  EXPECT_EQ(fixture(27, MatchCol::ospiti), 41);
}

TEST_F(SummerCup, RoundsRefundsNewsAndClose) {
  g.db.squadra_id = 78;  // wins every game it plays; elsewhere the host wins
  auto user_wins = [&](int r) { return fixture(r, MatchCol::ospiti) != 78; };
  g.db.language = 1;
  Generazione_Cale_CoppaGenerale(g);
  void (*stages[])(Game&) = {Sedicesimi_CoppaGenerale, Ottavi_CoppaGenerale, Quarti_CoppaGenerale,
                             Semifinali_CoppaGenerale, Finale_CoppaGenerale};
  const int games[] = {16, 8, 4, 2, 1};
  int first = 0;
  for (int s = 0; s < 5; ++s) {
    book_all_from(first, user_wins);
    // The next round starts at the current end of the table: row 32, then 48, 56, 60 and 62 for
    // the final.
    first = static_cast<int>(g.db.tot_match);
    stages[s](g);
    EXPECT_EQ(g.db.tot_match, first + games[s]) << "stage " << s;
    EXPECT_EQ(fixture(first, MatchCol::gior), 35 + s);
    EXPECT_EQ(fixture(first, MatchCol::fase), 2 + s);
    // Every tie is hosted by the lower row.
    for (int r = first; r < static_cast<int>(g.db.tot_match); ++r)
      EXPECT_LT(fixture(r, MatchCol::casa), fixture(r, MatchCol::ospiti));
  }
  EXPECT_EQ(team(TeamCol::finanze, 78), 1000 + 2500 + 5000 + 10000 + 15000);
  ASSERT_EQ(g.db.tot_news, 6);
  EXPECT_EQ(news_title(1), "Club78 si qualifica per i sedicesimi della Universal Cup");
  EXPECT_EQ(news_title(5), "Club78 si qualifica per la finalissima della Universal Cup");
  EXPECT_NE(g.db.grid_new.str(NewCol::msg, 2).find("Denarius 2,500 per il passaggio"),
            std::string::npos);
  book_all_from(first, user_wins);
  g.db.grid_team.set(TeamCol::fiducia, 78, 10.0);
  Fine_CoppaGenerale(g);
  EXPECT_EQ(team(TeamCol::finanze, 78), 33500 + 250000);
  EXPECT_EQ(team(TeamCol::fiducia, 78), 10);
  EXPECT_EQ(team(TeamCol::fama, 78), 11);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(news_title(6), "Club78 vince la Universal Cup");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 6), 1000000);
  // book() adds to ptiplayoff, so points left here would count in the next cup.
  for (int t = 0; t < 92; ++t) {
    EXPECT_EQ(team(TeamCol::playoff, t), 0);
    EXPECT_EQ(team(TeamCol::ptiplayoff, t), 0);
  }
}

TEST_F(SummerCup, CloseWithoutAWinnerStillClears) {
  g.db.squadra_id = 13;
  Generazione_Cale_CoppaGenerale(g);
  // No game has been booked, so no club has cup points and there is no winner to reward.
  Fine_CoppaGenerale(g);
  EXPECT_EQ(g.db.tot_news, 1);  // the entry news only
  EXPECT_TRUE(entrants().empty());
  EXPECT_TRUE(g.reward_cards.empty());
}

}  // namespace
}  // namespace tarvolin
