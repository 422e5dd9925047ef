// The daily tick as the match engine needs it: today's fixtures one call at a time, then the
// date one day on. Played headless, the day is a loop of calls.
#include "season/daily_tick.h"

#include <gtest/gtest.h>

#include "match_test_support.h"

namespace tarvolin {
namespace {

TEST(DateAdvance, OneDayOn) {
  struct Case {
    int d, m, y, d2, m2, y2;
  };
  for (const Case& c : {Case{31, 12, 2017, 1, 1, 2018}, Case{31, 1, 2018, 1, 2, 2018},
                        Case{30, 1, 2018, 31, 1, 2018}, Case{30, 4, 2018, 1, 5, 2018},
                        Case{30, 6, 2018, 1, 7, 2018}, Case{31, 8, 2018, 1, 9, 2018},
                        Case{30, 11, 2018, 1, 12, 2018}, Case{28, 2, 2018, 1, 3, 2018},
                        Case{28, 2, 2020, 29, 2, 2020}, Case{29, 2, 2020, 1, 3, 2020},
                        Case{28, 2, 2100, 1, 3, 2100}, Case{28, 2, 2000, 29, 2, 2000},
                        Case{28, 2, 4000, 1, 3, 4000}, Case{15, 6, 2019, 16, 6, 2019}}) {
    Game g;
    g.db.giorno_curr = c.d;
    g.db.mese_curr = c.m;
    g.db.anno_curr = c.y;
    Aumenta_Giorno_Data(g);
    EXPECT_EQ(g.db.giorno_curr, c.d2) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_EQ(g.db.mese_curr, c.m2) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_EQ(g.db.anno_curr, c.y2) << c.d << "/" << c.m << "/" << c.y;
  }
}

class Day : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::build_generated_world(g, 3);
    Db& db = g.db;
    db.giorno_curr = db.grid_gior.num(GiorCol::giorno, 0);
    db.mese_curr = db.grid_gior.num(GiorCol::mese, 0);
    db.anno_curr = db.grid_gior.num(GiorCol::anno, 0);
  }
  int fixture(int gior, int home, int away) {
    NewFixture f;
    f.gior = gior;
    f.casa = home;
    f.ospiti = away;
    f.champ = static_cast<int>(g.db.grid_team.num(TeamCol::champ, home));
    return append_fixture(g, f);
  }
  bool played(int row) const { return g.db.grid_match.num(MatchCol::svolta, row) == 1; }
  Game g;
};

TEST_F(Day, EachCallPlaysOneFixtureOfTodayThenTheDateMoves) {
  const int a = fixture(0, 0, 1);
  const int other_day = fixture(1, 2, 3);
  const int b = fixture(0, 4, 5);
  const int c = fixture(0, 6, 7);
  g.db.grid_match.set(MatchCol::svolta, b, 1.0);  // already played
  const double day = g.db.giorno_curr;

  Giorno_Avanti(g);
  EXPECT_TRUE(played(a));
  EXPECT_FALSE(played(c));
  EXPECT_EQ(g.db.selected[4], a);
  EXPECT_EQ(g.db.selected[17], 0);
  Giorno_Avanti(g);
  EXPECT_TRUE(played(c));
  EXPECT_EQ(g.db.selected[4], c);
  EXPECT_EQ(g.db.giorno_curr, day);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.giorno_curr, day + 1);
  EXPECT_FALSE(played(other_day));
}

TEST_F(Day, OtherCourtsPanelShowsFromTheSecondFixtureOn) {
  const int first = fixture(0, 0, 1);
  const int second = fixture(0, 2, 3);
  fixture(0, 4, 5);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.risultati_off, 1);
  EXPECT_EQ(g.db.risultati_n1, "") << "the first result of a day never reaches the panel";
  EXPECT_EQ(g.db.risultati_c1, 92);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.risultati_c1, 2);
  EXPECT_EQ(g.db.risultati_c2, 3);
  std::string home_line(1, '#');
  home_line += g.db.name_from_team(2);
  home_line += '#';
  home_line += number_text(g.db.grid_match.num(MatchCol::pti_casa, second));
  EXPECT_EQ(g.db.risultati_n1, home_line);
  EXPECT_EQ(g.db.risultati2, "League A######### ");
  (void)first;

  // The next day starts with an empty panel, switched off: its first result is not shown.
  const int next_day = fixture(1, 6, 7);  // on the next match day
  Giorno_Avanti(g);                       // the third fixture of the first day
  Giorno_Avanti(g);                       // none left: the day closes
  EXPECT_EQ(g.db.risultati_off, 0);
  EXPECT_EQ(g.db.risultati2, "");
  EXPECT_EQ(g.db.risultati_n1, "");
  EXPECT_EQ(g.db.risultati_n2, "");
  EXPECT_EQ(g.db.risultati_c1, 92);
  EXPECT_EQ(g.db.risultati_c2, 92);
  for (int k = 0; k < 400 && !played(next_day); ++k) Giorno_Avanti(g);
  EXPECT_TRUE(played(next_day));
  EXPECT_EQ(g.db.risultati_off, 1);
  EXPECT_EQ(g.db.risultati_c1, 92) << "the first result of a day never reaches the panel";
}

// With no call-up screen to watch from, the user's match is simulated for the day: his bench
// is managed like the opponent's, and the choice ends with the day.
TEST_F(Day, TheUsersFixtureIsSimulatedForTheDay) {
  g.db.squadra_id = 10;
  const int row = fixture(0, 10, 11);
  Giorno_Avanti(g);
  EXPECT_TRUE(played(row));
  EXPECT_EQ(g.db.questalasimulo, 1);
  int played_minutes = 0;  // a managed bench plays: more than the five starters get minutes
  for (int id = 0; id < static_cast<int>(g.db.tot_player); ++id)
    played_minutes += g.db.team_from_player(id) == 10 && g.db.grid_stat.num(StatCol::min, id) > 0;
  EXPECT_GT(played_minutes, 5);
  Giorno_Avanti(g);  // the day closes
  EXPECT_EQ(g.db.questalasimulo, 0);
}

TEST_F(Day, TheUsersSimulatedFixtureIsWrittenAtOnce) {
  g.db.squadra_id = 10;
  g.db.simulazione = 1;
  const int row = fixture(0, 10, 11);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.risultati_c1, 10);
  EXPECT_EQ(g.db.match_score, row);
  ASSERT_GE(g.db.tot_news, 1);
  const std::string title = g.db.grid_new.str(NewCol::title, static_cast<int>(g.db.tot_news) - 1);
  EXPECT_TRUE(title.rfind("Win versus ", 0) == 0 || title.rfind("Defeat versus ", 0) == 0);
}

TEST_F(Day, ASeasonOfLeagueGamesPlaysHeadless) {
  // Every league round on its days, played by calling the tick until the date leaves the
  // league calendar's last day; each club plays each other twice.
  const int clubs = 16;
  for (int round = 0; round < 30; ++round)
    for (int k = 0; k < clubs / 2; ++k) {
      const int home = (round + k) % clubs, away = (round + clubs - 1 - k) % clubs;
      if (home != away) fixture(round, home, away);
    }
  const int rows = static_cast<int>(g.db.tot_match);
  int calls = 0;
  while (calls < 100000) {
    ++calls;
    Giorno_Avanti(g);
    if (g.db.mese_curr == 6) break;
  }
  for (int r = 0; r < rows; ++r) EXPECT_TRUE(played(r)) << r;
  double wins = 0, losses = 0;
  for (int t = 0; t < clubs; ++t) {
    wins += g.db.grid_team.num(TeamCol::wins, t);
    losses += g.db.grid_team.num(TeamCol::loses, t);
  }
  EXPECT_EQ(wins, rows);
  EXPECT_EQ(losses, rows);
}

}  // namespace
}  // namespace tarvolin
