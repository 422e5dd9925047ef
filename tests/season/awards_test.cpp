// League prizes and season awards: the prize table, the league winners and the user's news,
// the award candidates and winners, their rewards, and the averages as the news write them.
#include "season/awards.h"

#include <gtest/gtest.h>

#include <cmath>

#include "club_world.h"

namespace tarvolin {
namespace {

TEST(AwardFigures, LeaguePrizesByChampionshipAndPlace) {
  struct Case {
    double champ, place, prize;
  };
  // The arguments are championship, then place, and a higher championship number goes with a
  // bigger prize: first place pays 20,000 in championship 1 and 500,000 in 5. Place 0, which is no
  // real place, pays nothing.
  for (const Case& k : {Case{4, 5, 100000}, Case{0, 14, 1000}, Case{1, 1, 20000},
                        Case{5, 1, 500000}, Case{5, 12, 55000}, Case{5, 16, 50000},
                        Case{2, 13, 2500}, Case{3, 7, 10000}, Case{4, 0, 0}})
    EXPECT_EQ(league_prize(k.champ, k.place), k.prize)
        << "championship " << k.champ << " place " << k.place;
}

TEST(AwardFigures, AveragesAsTheNewsWriteThem) {
  struct Case {
    double average;
    const char* text;
  };
  // A whole average below 10 is written without decimals; the others get one. Whether it is whole
  // is decided before rounding, so 6.96 becomes "7.0" and not "7". The tie 0.25 goes up to "0.3".
  for (const Case& k :
       {Case{7, "7"}, Case{0, "0"}, Case{9, "9"}, Case{10, "10.0"}, Case{12, "12.0"},
        Case{12.34, "12.3"}, Case{9.96, "10.0"}, Case{6.96, "7.0"}, Case{0.25, "0.3"}})
    EXPECT_EQ(average_text(k.average), k.text) << k.average;
}

class Awards : public testing::ClubWorld {
 protected:
  void SetUp() override {
    ClubWorld::SetUp();
    // Without sponsors no bonus can mix with the prizes; the test that needs one creates its own.
    g.db.tot_sponsor = 0;
    order_by_id();  // place p of every league is the club at its block's start + p - 1
  }
  // Season totals, not averages: the awards divide them by the games. Only the games must be
  // given, so a test names just the figures that matter to it.
  struct Line {
    double games, pts = 0, reb = 0, ass = 0, rec = 0, blo = 0, t2r = 0, t2t = 0;
  };
  // Adds a player with the given totals and returns his row. Real value and wanted salary start
  // equal, so an award's factor can be read from either. Price 5 and salary 6 are small marks that
  // an award must leave alone.
  int player(int club, const Line& s, double value = 100000) {
    Db& db = g.db;
    const int p = add_player(club);
    db.grid_player.set(PlayerCol::valore_reale, p, value);
    db.grid_player.set(PlayerCol::ingaggio_voluto, p, value);
    db.grid_player.set(PlayerCol::prezzo, p, 5.0);
    db.grid_player.set(PlayerCol::stip, p, 6.0);
    StatTable& t = db.grid_stat;
    t.set(StatCol::giocate, p, s.games);
    t.set(StatCol::pti, p, s.pts);
    t.set(StatCol::reb, p, s.reb);
    t.set(StatCol::ass, p, s.ass);
    t.set(StatCol::rec, p, s.rec);
    t.set(StatCol::blo, p, s.blo);
    t.set(StatCol::t2r, p, s.t2r);
    t.set(StatCol::t2t, p, s.t2t);
    return p;
  }
  double value(int p) const { return g.db.grid_player.num(PlayerCol::valore_reale, p); }
  double finances(int club) const { return g.db.finanze_from_team(club); }
};

TEST_F(Awards, EveryClubIsPaidByItsPlaceAndEveryLeagueWinnerHasItsNews) {
  Premi_Campionato(g);
  EXPECT_EQ(finances(0), 500000) << "first of League A";
  // With clubs placed by id, the place gives the row: club 20 is fifth in the block that starts at
  // 16, and club 90 is thirteenth in the one that starts at 78.
  EXPECT_EQ(finances(20), 100000) << "fifth of League B";
  EXPECT_EQ(finances(77), 1000) << "fourteenth of a First Division group";
  EXPECT_EQ(finances(90), 1000) << "the user's club, 13th of its group";
  // Counts the winners' titles over the whole news table, because other items, such as the user's
  // prize, stand among them. Six leagues must give exactly six.
  int winners = 0;
  for (int i = 0; i < static_cast<int>(g.db.tot_news); ++i)
    winners += news_title(i).find(" wins the ") != std::string::npos;
  EXPECT_EQ(winners, 6);
  EXPECT_EQ(news_title(0), "Club0 wins the League A");
  EXPECT_EQ(news_text(0),
            "Club0 wins the League A, placing at the first place in championship with even 200 "
            "points.");
  EXPECT_EQ(rif1(0), 0) << "club 0's coach is coach 0";
  EXPECT_EQ(news_title(g.db.tot_news - 1), "Club90 got 1,000 Denarius");
  EXPECT_EQ(news_text(g.db.tot_news - 1),
            "Club90 got an award of 1,000 Denarius, for the 13° place in championship with 110 "
            "points.");
  // The coach of the winning club gains 4 experience, and the runner-up's coach none.
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 0), 4) << "the winner's coach";
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 1), 0);
}

TEST_F(Awards, TheUsersTitleBringsHisSponsorsBonusADiamondAndFourItems) {
  Db& db = g.db;
  // The user is moved to the club that wins League A, and his coach with it; both cells must name
  // the same pair for the title to count as his.
  db.squadra_id = 0;
  db.id_allenatore = 0;
  db.grid_sponsor.create(2);
  db.tot_sponsor = 2;
  // Only sponsor 1 backs club 0; sponsor 0 is given team 999 so that it cannot match. The odd
  // amount 600001 makes the halving visible: 300000.5 is paid as 300000.
  db.grid_sponsor.set(SponsorCol::name, 1, "Acme Feeds");
  db.grid_sponsor.set(SponsorCol::soldi, 1, 600001);
  db.grid_sponsor.set(SponsorCol::team, 1, 0.0);
  db.grid_sponsor.set(SponsorCol::team, 0, 999.0);
  Premi_Campionato(g);
  EXPECT_EQ(finances(0), 500000 + 300000) << "half the sponsor, any half dropped";
  // Stops the test here if there are too few items, since the rows below are read by number. The
  // order matters too: the league's item comes first, then the user's prize, party and sponsor.
  ASSERT_GE(db.tot_news, 4);
  EXPECT_EQ(news_title(0), "Club0 wins the League A");
  EXPECT_EQ(news_title(1), "Club0 got 500,000 Denarius");
  EXPECT_EQ(news_title(2), "Big party in the streets after winning of Club0");
  EXPECT_EQ(news_title(3), "The sponsor Acme Feeds gave 300,000 Denarius");
  EXPECT_EQ(news_text(3),
            "Club0's Sponsor, Acme Feeds gave to team an amount of 300,000 Denarius, after "
            "championship winning of League A");
  ASSERT_EQ(g.reward_cards.size(), 2u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardExperience);
  EXPECT_EQ(g.reward_cards[0].qta, 4);
  EXPECT_EQ(g.reward_cards[1].cosa, kRewardDiamonds);
  EXPECT_EQ(g.reward_cards[1].qta, 1);
}

TEST_F(Awards, CandidatesNeedTwoThirdsOfTheRoundsAndOneMore) {
  EXPECT_EQ(award_minimum_games(g.db, 0), 18);
  EXPECT_EQ(award_minimum_games(g.db, 2), 21);
  EXPECT_EQ(award_minimum_games(g.db, 5), 21);
  // The user's league is First Division Gr.A (clubs 78 to 91).
  const int short_of_games = player(80, {17, 1000});
  // Exactly 18 games are enough. His 180 points make the 10.0 average of the news, and the award
  // raises his value by 1.5 %, from 100000 to 101500.
  const int enough = player(81, {18, 180});
  Miglior_Realizzatore(g);
  EXPECT_EQ(value(short_of_games), 100000);
  EXPECT_EQ(value(enough), 101500);
  EXPECT_EQ(finances(81), 5000);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Last1 First1 won Best Scorer of First Division Gr.A!");
  EXPECT_EQ(news_text(0),
            "Last1 First1, from Club81, won Best Scorer award of year 2017 in First Division "
            "Gr.A.#He had an average 10.0 points for game.#Club81, his team, will get an award of "
            "5,000 Denarius");
  EXPECT_EQ(rif1(0), enough);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 0), 81);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 81), 4);
}

TEST_F(Awards, OnlyPlayersNowInTheUsersLeagueAndTheLowerIdOnATie) {
  // These two average 30 points against the 10 of the players below, so only the league check
  // keeps them out.
  player(20, {30, 900});       // League B
  player(kNoClub, {30, 900});  // a free agent
  // Both average 10 points, and the player added first must keep the award: a later equal score
  // does not replace an earlier one.
  const int first = player(85, {20, 200});
  const int second = player(86, {20, 200});
  Miglior_Realizzatore(g);
  EXPECT_EQ(value(first), 101500);
  EXPECT_EQ(value(second), 100000);
}

TEST_F(Awards, WithNoCandidateOrNoScoreAnAwardGoesToNobody) {
  // Player 0 plays elsewhere; nobody of the user's league has the games, or anything to show.
  player(20, {30, 900, 300, 200, 50, 50, 300, 400});
  player(80, {10, 300});
  // He has games enough but all his totals are zero, and a score of zero does not win.
  player(81, {25});
  for (auto award : {MVP_Campionato, Miglior_Realizzatore, Miglior_Rimbalzista, Miglior_Assistman,
                     Miglior_Difensore})
    award(g);
  EXPECT_EQ(g.db.tot_news, 0);
  EXPECT_EQ(value(0), 100000) << "never player 0 by default";
  for (int club : {20, 80, 81}) EXPECT_EQ(finances(club), 0);
  EXPECT_TRUE(g.reward_cards.empty());
}

TEST_F(Awards, TheMvpScoresHisAveragesHisTwoPointShootingAndTheTopOfTheStandings) {
  // Club 78 leads the group: 5 points more for its player.
  const int leader = player(78, {20, 200, 60, 40, 20, 20});  // 17 a game + 5, no two-point tries
  const int shooter = player(80, {20, 200, 60, 40, 20, 20, 50, 50});  // 17 + 100 % / 10 = 27
  const int both = player(79, {20, 220, 60, 40, 20, 20, 45, 100});    // 18 + 4.5
  // With no two-point attempts the percentage is 0 rather than a division by zero.
  EXPECT_DOUBLE_EQ(Perc2(g, leader), 0);
  EXPECT_DOUBLE_EQ(Perc2(g, both), 45);
  MVP_Campionato(g);
  // The MVP award pays more than the others: 2.5 % on the value instead of 1.5 %, 10,000 to the
  // club instead of 5,000, and 5 experience for the coach instead of 4.
  EXPECT_EQ(value(shooter), 102500);
  EXPECT_EQ(g.db.grid_player.num(PlayerCol::ingaggio_voluto, shooter), 102500);
  EXPECT_EQ(g.db.prezzo_from_player(shooter), 5) << "the asking price stays";
  EXPECT_EQ(g.db.stip_from_player(shooter), 6) << "and the salary";
  EXPECT_EQ(value(leader), 100000);
  EXPECT_EQ(finances(80), 10000);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 80), 5);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Last1 First1 is the M.V.P. 2017 of First Division Gr.A!");
  EXPECT_EQ(news_text(0),
            "Last1 First1, from Club80, won the MVP award, Best player of year 2017 in First "
            "Division Gr.A.#His average stats are: 10.0 points, 3 rebounds, 2 assists, 1 steals, "
            "and 1 blocks.#Club80, the team of Last1, will get an award of 10,000 Denarius");
}

TEST_F(Awards, AWinnerOfSeveralAwardsGetsEachFactorInTurn) {
  // He is the only candidate, so he wins all five awards, with 20 points, 10 rebounds, 5 assists,
  // 3 steals and 2 blocks a game.
  const int star = player(82, {20, 400, 200, 100, 60, 40, 80, 100});
  for (auto award : {MVP_Campionato, Miglior_Realizzatore, Miglior_Rimbalzista, Miglior_Assistman,
                     Miglior_Difensore})
    award(g);
  // Follows the calls in order: the MVP factor first, then 1.5 % four times, each result rounded
  // before the next. The value ends near 108,790; rounding only once at the end could miss it by a
  // unit.
  double expected = 100000 * 1.025;
  for (int k = 0; k < 4; ++k) expected = std::round(expected * 1.015);
  EXPECT_EQ(value(star), expected);
  EXPECT_EQ(finances(82), 10000 + 4 * 5000);
  EXPECT_EQ(g.db.tot_news, 5);
  // Item 4 is the last of the five, the defender's, whose averages come from 60 steals and 40
  // blocks over 20 games.
  EXPECT_EQ(news_text(4),
            "Last0 First0, from Club82, won Best Defender award of year 2017 in First Division "
            "Gr.A.#He had an average of 3 steals and 2 blocks for game.#Club82, his team, will get "
            "an award of 5,000 Denarius");
}

}  // namespace
}  // namespace tarvolin
