// A whole league season of the seed world, drawn by the calendars and played by
// the match engine: the standings must add up.
#include <gtest/gtest.h>

#include <map>

#include "core/startup.h"
#include "match/off_screen_match.h"
#include "season/career_start.h"
#include "season/league_calendar.h"
#include "season/playoffs.h"
#include "season/standings.h"
#include "season/summer_cup.h"
#include "season/winter_cups.h"
#include "career_support.h"
#include "test_support.h"

namespace tarvolin {
namespace {

using testing::start_season;

// Plays generated seasons through the match engine and checks that the totals in the tables agree.
// Each case starts a fresh Game, lets play_off_screen_fixture play rows of the match table, then
// reads wins, points, news and rights back from the Db. The second case also runs the cup and
// playoff stages, in an order that matters, since a stage needs the results of the round before
// it.
TEST(SeasonPlay, EveryLeagueGameIsBookedAndTheStandingsAddUp) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  start_season(g, 2024, 20);
  // The 1324 league rows come first and 32 cup rows follow; the loop below stops at 1324, so the
  // cup games stay unplayed.
  ASSERT_EQ(g.db.tot_match, 1356);
  for (int row = 0; row < 1324; ++row) play_off_screen_fixture(g, row);

  const Db& db = g.db;
  std::map<int, double> diff_sum;
  for (int row = 0; row < 1324; ++row) {
    ASSERT_EQ(db.grid_match.num(MatchCol::svolta, row), 1) << "row " << row;
    // No game may end level: with a draw, wins plus losses below would fall short of the number of
    // rounds.
    ASSERT_NE(db.grid_match.num(MatchCol::pti_casa, row),
              db.grid_match.num(MatchCol::pti_ospiti, row));
  }
  for (int t = 0; t < 92; ++t) {
    const int champ = static_cast<int>(db.champ_from_team(t));
    EXPECT_EQ(db.wins_from_team(t) + db.loses_from_team(t), db.ngiornate_from_champ(champ)) << t;
    EXPECT_EQ(db.pti_from_team(t), 2 * db.wins_from_team(t)) << t;
    // A game adds to one club's difference what it takes from the other's, so a championship must
    // sum to 0.
    diff_sum[champ] += db.grid_team.num(TeamCol::point_diff, t);
  }
  for (auto [champ, sum] : diff_sum) EXPECT_EQ(sum, 0) << "championship " << champ;
  for (int p = 0; p < static_cast<int>(db.tot_player); ++p) {
    const double inj = db.inj_from_player(p);
    ASSERT_TRUE(inj == kAvailable) << "player " << p << " left with " << inj;
  }
  // The user's coach earned his league experience through reward cards.
  EXPECT_FALSE(g.reward_cards.empty());
  for (int c = 0; c < 6; ++c) Ordina_Classifica(g, c);
  std::map<int, int> leaders;
  for (int t = 0; t < 92; ++t)
    if (db.pos_from_team(t) == 1) ++leaders[static_cast<int>(db.champ_from_team(t))];
  EXPECT_EQ(leaders.size(), 6u);
}

// Rows already played are skipped, so a call after a stage plays just what that stage booked; the
// first call plays the league too.
void play_unplayed(Game& g) {
  for (int row = 0; row < static_cast<int>(g.db.tot_match); ++row)
    if (g.db.grid_match.num(MatchCol::svolta, row) == 0) play_off_screen_fixture(g, row);
}

TEST(SeasonPlay, CupsAndPlayoffsPlayedByTheEngineEndWithTheirWinnersAndRights) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  start_season(g, 77, 40);
  EXPECT_EQ(g.db.tot_match, 1324 + 32);
  // Play comes before stage here, because the first round is already booked: 32 + 16 + 8 + 4 + 2 +
  // 1 makes the 63 checked below.
  for (void (*stage)(Game&) : {Sedicesimi_CoppaGenerale, Ottavi_CoppaGenerale, Quarti_CoppaGenerale,
                               Semifinali_CoppaGenerale, Finale_CoppaGenerale}) {
    play_unplayed(g);
    stage(g);
  }
  play_unplayed(g);
  EXPECT_EQ(g.db.tot_match, 1324 + 63);
  const double news_before = g.db.tot_news;
  Fine_CoppaGenerale(g);
  EXPECT_EQ(g.db.tot_news, news_before + 1);  // one Universal Cup winner
  // These stages run before play, as the first of them has to book the opening games.
  for (void (*stage)(Game&) :
       {Generazione_Cale_Coppe, Quarti_Coppe, Semifinali_Coppe, Finale_Coppe}) {
    stage(g);
    play_unplayed(g);
  }
  // The 45 rows fit three knockouts of 8 + 4 + 2 + 1 = 15 games, in line with the three winners
  // counted below.
  EXPECT_EQ(g.db.tot_match, 1324 + 63 + 45);
  const double before_winter = g.db.tot_news;
  Fine_Coppe(g);
  int winner_news = 0;
  for (int i = static_cast<int>(before_winter); i < g.db.tot_news; ++i)
    if (g.db.grid_new.num(NewCol::rif1, i) >= 1000001) ++winner_news;
  EXPECT_EQ(winner_news, 3);
  for (void (*stage)(Game&) : {Inizializzazione_Playoff, Playoff_Gara3Turno1, Playoff_Turno2,
                               Playoff_Gara3Turno2, Playoff_Turno3}) {
    stage(g);
    play_unplayed(g);
  }
  Playoff_Fine_A(g);
  Playoff_Fine_Fine(g);
  int promoted = 0, relegated = 0;
  for (int t = 0; t < 92; ++t) {
    promoted += g.db.diritto_from_team(t) == 1;
    relegated += g.db.diritto_from_team(t) == 2;
    EXPECT_EQ(g.db.playoff_from_team(t), 0);
    EXPECT_EQ(g.db.ptiplayoff_from_team(t), 0);
  }
  EXPECT_EQ(promoted, 8 + 1);  // the playoff winners and the League A champion
  EXPECT_EQ(relegated, 7);     // the playout losers
}

}  // namespace
}  // namespace tarvolin
