#include "season/playoffs.h"

#include <gtest/gtest.h>

#include <map>

#include "core/player_generation.h"
#include "world_fixture.h"

namespace tarvolin {
namespace {

// Clubs by league place once order_by_id() has set the points.
int club_at(int champ, int place) {
  const int first[] = {78, 64, 48, 32, 16, 0};
  return first[champ] + place - 1;
}

class Playoffs : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    order_by_id();
    g.db.squadra_id = 91;  // group A's last: in no series
  }
  // The better-placed club of each game wins when `favourites`, else the other one.
  void play_from(int first, bool favourites) {
    book_all_from(first, [&](int r) {
      bool home_better =
          team(TeamCol::pos, fixture(r, MatchCol::casa)) < team(TeamCol::pos, fixture(r, MatchCol::ospiti));
      return home_better == favourites;
    });
  }
  std::map<int, int> rights() const {
    std::map<int, int> r;
    for (int t = 0; t < 92; ++t)
      if (team(TeamCol::diritto, t) != 0) r[t] = static_cast<int>(team(TeamCol::diritto, t));
    return r;
  }
};

TEST_F(Playoffs, SetUpEntersThirtyEightClubsAndBooksGamesOneAndTwo) {
  g.db.grid_team.set(TeamCol::diritto, 40, 2.0);  // stale rights are cleared
  g.db.squadra_id = club_at(0, 2);
  Inizializzazione_Playoff(g);
  EXPECT_TRUE(rights().empty());
  int entrants = 0;
  for (int t = 0; t < 92; ++t)
    if (team(TeamCol::playoff, t) != 0) {
      ++entrants;
      EXPECT_EQ(team(TeamCol::turno, t), 1);
    }
  EXPECT_EQ(entrants, 38);
  ASSERT_EQ(g.db.tot_match, 38);
  // Game 1 of the first series: group A's 2nd hosts its 3rd.
  EXPECT_EQ(fixture(0, MatchCol::casa), club_at(0, 2));
  EXPECT_EQ(fixture(0, MatchCol::ospiti), club_at(0, 3));
  EXPECT_EQ(fixture(0, MatchCol::gior), 40);
  EXPECT_EQ(fixture(0, MatchCol::gara), 1);
  // League A's quarter-final 1st v 8th is phase 4, block 1.
  EXPECT_EQ(fixture(13, MatchCol::casa), club_at(5, 1));
  EXPECT_EQ(fixture(13, MatchCol::ospiti), club_at(5, 8));
  EXPECT_EQ(fixture(13, MatchCol::fase), 4);
  EXPECT_EQ(fixture(13, MatchCol::champ), 506);
  // Game 2 in the same order, the worse place hosting.
  EXPECT_EQ(fixture(19, MatchCol::casa), club_at(0, 3));
  EXPECT_EQ(fixture(19, MatchCol::gior), 41);
  EXPECT_EQ(fixture(19, MatchCol::gara), 2);
  EXPECT_EQ(fixture(37, MatchCol::casa), club_at(5, 14));
  EXPECT_EQ(fixture(37, MatchCol::champ), 513);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club79 qualified for Playoff 1^Div. Gr.A");
  EXPECT_EQ(g.db.grid_new.str(NewCol::msg, 0),
            "Club79 after be arrived 2^ position in First Division Gr.A, will play the Playoff "
            "1^Div. Gr.A.");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), -79);
}

TEST_F(Playoffs, FavouritesWinEverySeriesTwoNil) {
  g.db.squadra_id = club_at(5, 2);
  Inizializzazione_Playoff(g);
  play_from(0, true);
  double news = g.db.tot_news;
  Playoff_Gara3Turno1(g);
  EXPECT_EQ(g.db.tot_match, 38);  // nothing went to game 3
  EXPECT_EQ(g.db.tot_news, news + 15);
  EXPECT_EQ(news_title(static_cast<int>(news)), "Club79 won Playoff 1^Div. Gir.A");
  EXPECT_EQ(news_title(static_cast<int>(news) + 4), "Club60 will retrocede in First Division");
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(team(TeamCol::ptiplayoff, club_at(5, p)), 4);

  Playoff_Turno2(g);
  ASSERT_EQ(g.db.tot_match, 42);
  EXPECT_EQ(news_title(static_cast<int>(g.db.tot_news) - 1), "Club1 passed to 2° round in Playoff");
  // Semi-final 1: the 1st v the 4th; semi-final 2: the 2nd v the 3rd.
  EXPECT_EQ(fixture(38, MatchCol::casa), club_at(5, 1));
  EXPECT_EQ(fixture(38, MatchCol::ospiti), club_at(5, 4));
  EXPECT_EQ(fixture(39, MatchCol::casa), club_at(5, 2));
  EXPECT_EQ(fixture(40, MatchCol::casa), club_at(5, 4));
  EXPECT_EQ(fixture(40, MatchCol::gior), 44);
  EXPECT_EQ(fixture(38, MatchCol::fase), 5);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(team(TeamCol::turno, club_at(5, p)), 2);
    EXPECT_EQ(team(TeamCol::ptiplayoff, club_at(5, p)), 0);
  }
  play_from(38, true);
  Playoff_Gara3Turno2(g);
  EXPECT_EQ(g.db.tot_match, 42);
  Playoff_Turno3(g);
  ASSERT_EQ(g.db.tot_match, 43);
  EXPECT_EQ(fixture(42, MatchCol::casa), club_at(5, 1));
  EXPECT_EQ(fixture(42, MatchCol::ospiti), club_at(5, 2));
  EXPECT_EQ(fixture(42, MatchCol::gior), 46);
  EXPECT_EQ(fixture(42, MatchCol::gara), 0);
  EXPECT_EQ(fixture(42, MatchCol::fase), 6);
  EXPECT_EQ(news_title(static_cast<int>(g.db.tot_news) - 1), "Club1 passed to 3° round in Playoff");
  play_from(42, true);
  Playoff_Fine_A(g);
  Playoff_Fine_Fine(g);
  EXPECT_EQ(news_title(static_cast<int>(g.db.tot_news) - 1), "Club0 won Playoff League A");
  EXPECT_EQ(g.db.grid_new.str(NewCol::msg, static_cast<int>(g.db.tot_news) - 1),
            "Club0 won 3° round of Playoff League A, with this result it got final winning of "
            "League A!");
  EXPECT_TRUE(g.reward_cards.empty());
  EXPECT_DOUBLE_EQ(g.db.PENALIZ, 0.06);
  // Exactly the rights of the entry table: promoted winners, relegated losers, one champion.
  std::map<int, int> want = {
      {club_at(0, 2), 1}, {club_at(1, 2), 1}, {club_at(2, 2), 1},  {club_at(2, 3), 1},
      {club_at(2, 13), 2}, {club_at(3, 2), 1}, {club_at(3, 3), 1},  {club_at(3, 15), 2},
      {club_at(3, 14), 2}, {club_at(4, 2), 1}, {club_at(4, 3), 1},  {club_at(4, 15), 2},
      {club_at(4, 14), 2}, {club_at(5, 1), 1}, {club_at(5, 15), 2}, {club_at(5, 14), 2},
  };
  EXPECT_EQ(rights(), want);
  for (int t = 0; t < 92; ++t)
    for (int c = static_cast<int>(TeamCol::playoff); c <= static_cast<int>(TeamCol::spare31); ++c)
      ASSERT_EQ(g.db.grid_team.Table::num(c, t), 0) << "club " << t << " column " << c;
}

TEST_F(Playoffs, UpsetsInGameThreeAndTheBracket) {
  g.db.language = 2;
  Inizializzazione_Playoff(g);
  // Every host wins: one win each, since the worse place hosts game 2.
  book_all_from(0, [](int) { return true; });
  Playoff_Gara3Turno1(g);
  ASSERT_EQ(g.db.tot_match, 57);
  EXPECT_EQ(g.db.tot_news, 0);
  for (int r = 38; r < 57; ++r) {
    EXPECT_EQ(fixture(r, MatchCol::gior), 42);
    EXPECT_EQ(fixture(r, MatchCol::gara), 3);
    EXPECT_EQ(fixture(r, MatchCol::casa), fixture(r - 38, MatchCol::casa));  // the game-1 host
  }
  play_from(38, false);  // every game 3 to the worse place
  Playoff_Turno2(g);
  // League D's 5th promoted on the second date is named by the league it moves up to.
  bool found = false;
  for (int i = 0; i < g.db.tot_news; ++i) found |= news_title(i) == "Club52 sube a la Liga C";
  EXPECT_TRUE(found);
  EXPECT_EQ(team(TeamCol::diritto, club_at(2, 12)), 2);  // the playout's better place went down
  EXPECT_EQ(team(TeamCol::diritto, club_at(2, 13)), 0);
  // Semi-final 1 joins the winners of 1st v 8th and 4th v 5th: the 5th hosts the 8th.
  ASSERT_EQ(g.db.tot_match, 61);
  EXPECT_EQ(fixture(57, MatchCol::casa), club_at(5, 5));
  EXPECT_EQ(fixture(57, MatchCol::ospiti), club_at(5, 8));
  EXPECT_EQ(fixture(59, MatchCol::casa), club_at(5, 8));
  // Semi-finals at one win each go to a third game hosted by the better place.
  book_all_from(57, [](int) { return true; });
  Playoff_Gara3Turno2(g);
  ASSERT_EQ(g.db.tot_match, 63);
  EXPECT_EQ(fixture(61, MatchCol::gior), 45);
  EXPECT_EQ(fixture(61, MatchCol::casa), club_at(5, 5));
  for (int p : {5, 8, 6, 7}) EXPECT_EQ(team(TeamCol::ptiplayoff, club_at(5, p)), 2);
  play_from(61, true);
  Playoff_Turno3(g);
  ASSERT_EQ(g.db.tot_match, 64);
  EXPECT_EQ(fixture(63, MatchCol::casa), club_at(5, 5));
  EXPECT_EQ(fixture(63, MatchCol::ospiti), club_at(5, 6));
}

TEST_F(Playoffs, UserTitleStrengthensTheRivalsAndTheCaptainParades) {
  const int champion = club_at(5, 1);
  g.db.squadra_id = champion;
  for (int i = 0; i < 12; ++i) Creazione_Giocatore(g, 0, 1, 0, 0, 0, 0);
  g.db.grid_player.set(PlayerCol::team, 11, champion);
  g.db.PENALIZ = 0.15;
  Inizializzazione_Playoff(g);
  play_from(0, true);
  Playoff_Gara3Turno1(g);
  Playoff_Turno2(g);
  play_from(38, true);
  Playoff_Gara3Turno2(g);
  Playoff_Turno3(g);
  play_from(42, true);
  const double players = g.db.tot_player;
  const double news = g.db.tot_news;
  Playoff_Fine_A(g);
  EXPECT_DOUBLE_EQ(g.db.PENALIZ, 0.16);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.db.tot_player, players + 30);
  for (int t = 1; t < 16; ++t) {
    EXPECT_EQ(team(TeamCol::finanze, t), 1000000) << "club " << t;
    EXPECT_EQ(team(TeamCol::tetto, t), 80000);
    EXPECT_EQ(team(TeamCol::budget, t), 500000);
    EXPECT_EQ(team(TeamCol::numgioc, t), 2);
  }
  EXPECT_EQ(team(TeamCol::finanze, champion), 0);
  // The first generated player of each rival is the young one.
  EXPECT_LE(g.db.anno_curr - g.db.grid_player.num(PlayerCol::born, static_cast<int>(players)), 19);
  ASSERT_EQ(g.db.tot_news, news + 2);
  EXPECT_EQ(news_title(static_cast<int>(news)), "Club0 won Playoff League A");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, static_cast<int>(news) + 1), 11);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, static_cast<int>(news) + 1), champion);
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

TEST_F(Playoffs, EmptySemiFinalOrFinalPlacesAreSkipped) {
  Inizializzazione_Playoff(g);
  play_from(0, true);
  Playoff_Gara3Turno1(g);
  // One quarter-final winner vanishes (say, its row was refilled): semi-final 1 has one club.
  g.db.grid_team.set(TeamCol::playoff, club_at(5, 4), 0.0);
  Playoff_Turno2(g);
  ASSERT_EQ(g.db.tot_match, 40);  // only semi-final 2 is booked
  EXPECT_EQ(fixture(38, MatchCol::blocco), 2);
  play_from(38, true);
  Playoff_Gara3Turno2(g);
  Playoff_Turno3(g);
  EXPECT_EQ(g.db.tot_match, 40);  // no final with one finalist
  Playoff_Fine_A(g);
  Playoff_Fine_Fine(g);
  for (int t = 0; t < 92; ++t) EXPECT_EQ(team(TeamCol::playoff, t), 0);
}

}  // namespace
}  // namespace tarvolin
