// Booking a decided match into the season's tables, the news it files and the statuses it ends.
#include "match/booking.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "match_test_support.h"

namespace tarvolin {
namespace {

// Books a match without playing it: the cases write the final score and the players' figures by
// hand into a small world of two clubs, book them and read the season's tables and the news back.
// SetUp leaves an empty news table and a match already started, so a case that afterwards changes
// the fixture, the user's club or a player's status in the tables runs start() again before it
// sets the score. Scores and figures go in after the last start(), then book() runs once. Cases
// with several scenarios call SetUp() again between them, so news rows count from 0 each time.
class Booking : public testing::SmallWorld {
 protected:
  void SetUp() override {
    SmallWorld::SetUp();
    g.db.grid_new.create(0);
    g.db.tot_news = 0;
    start();
  }
  void score(double home, double away) {
    st.pti_casa = home;
    st.pti_ospiti = away;
  }
  // The match state is copied to the tables before the booking runs, and both steps belong to what
  // the cases measure. By default the match counts as played off screen, which lets outstanding
  // games become news, and no box score is kept.
  void book(bool off_screen = true, BoxScoreSnapshot* snap = nullptr) {
    sync_match_to_tables(g, st);
    Registra_Partita(g, st, off_screen, snap);
  }
  double team(TeamCol c, int t) const { return g.db.grid_team.num(c, t); }
  double season(StatCol c, int id) const { return g.db.grid_stat.num(c, id); }
  double exp(int coach) const { return g.db.grid_coach.num(CoachCol::esperienza, coach); }
  std::string title(int i) const { return g.db.grid_new.str(NewCol::title, i); }
  std::string text(int i) const { return g.db.grid_new.str(NewCol::msg, i); }
};

TEST_F(Booking, LeagueWinAtHome) {
  score(80, 75);
  book();
  const MatchTable& m = g.db.grid_match;
  EXPECT_EQ(m.num(MatchCol::pti_casa, 0), 80);
  EXPECT_EQ(m.num(MatchCol::pti_ospiti, 0), 75);
  EXPECT_EQ(m.num(MatchCol::svolta, 0), 1);
  EXPECT_EQ(team(TeamCol::pti, 0), 2);
  EXPECT_EQ(team(TeamCol::wins, 0), 1);
  // The margin is entered once for each side with opposite signs: 80 - 75 gives +5 to the home
  // club and -5 to the away club.
  EXPECT_EQ(team(TeamCol::point_diff, 0), 5);
  EXPECT_EQ(team(TeamCol::loses, 1), 1);
  EXPECT_EQ(team(TeamCol::point_diff, 1), -5);
  EXPECT_EQ(team(TeamCol::pti, 1), 0);
  EXPECT_EQ(team(TeamCol::ptiplayoff, 0), 0);
  EXPECT_EQ(exp(0), 4);
  EXPECT_EQ(exp(1), 2);
  EXPECT_EQ(g.db.match_score, -1) << "not the user's match";
  EXPECT_EQ(g.db.tot_news, 0);
}

TEST_F(Booking, KnockOutWinAway) {
  // With 1002 as the competition, the winner's two points go to ptiplayoff. The league columns
  // stay at zero for both clubs, unlike in the league case above, where pti gets the points and
  // ptiplayoff stays at zero.
  g.db.grid_match.set(MatchCol::champ, 0, 1002.0);
  start();
  score(70, 71);
  book();
  EXPECT_EQ(team(TeamCol::ptiplayoff, 1), 2);
  EXPECT_EQ(team(TeamCol::ptiplayoff, 0), 0);
  for (TeamCol c : {TeamCol::pti, TeamCol::wins, TeamCol::loses, TeamCol::point_diff}) {
    EXPECT_EQ(team(c, 0), 0);
    EXPECT_EQ(team(c, 1), 0);
  }
  EXPECT_EQ(exp(0), 3);
  EXPECT_EQ(exp(1), 6);
}

TEST_F(Booking, CoachlessClubGetsNoExperienceAndTheUsersComesByCard) {
  // 999 is the value of a club without a coach, so the booking has no coach row to credit on the
  // away side.
  g.db.grid_team.set(TeamCol::coach, 1, 999.0);
  g.db.id_allenatore = 0;
  start();
  score(80, 75);
  book();
  EXPECT_EQ(exp(0), 0) << "the user's coach is credited when his card ends";
  ASSERT_EQ(g.reward_cards.size(), 1u);
  // The card carries the same 4 that a home league win of 80 - 75 gives directly to a coach who is
  // not the user's.
  EXPECT_EQ(g.reward_cards[0].qta, 4);
}

TEST_F(Booking, SeasonStatisticsOfEveryCalledUpPlayer) {
  score(80, 75);
  MatchPlayer& p = mp(3);
  p.stats[kStatMinutes] = 39.9375;  // rounds to 40
  p.stats[kStatPoints] = 21;
  p.stats[kStatRebounds] = 4;
  p.stats[kStatAssists] = 3;
  p.stats[kStatSteals] = 2;
  p.stats[kStatBlocks] = 1;
  p.stats[kStatTurnovers] = 5;
  p.stats[kStatTwoMade] = 6;
  p.stats[kStatTwoTried] = 12;
  p.stats[kStatThreeMade] = 2;
  p.stats[kStatThreeTried] = 7;
  p.stats[kStatFreeMade] = 3;
  p.stats[kStatFreeTried] = 4;
  p.stats[kStatFouls] = 3;
  // An exact half tells the rounding rules apart: half up gives 13, while rounding to the nearest
  // even number would give 12.
  mp(4).stats[kStatMinutes] = 12.5;  // half a minute rounds up
  book();
  EXPECT_EQ(season(StatCol::giocate, 3), 1);
  EXPECT_EQ(season(StatCol::min, 3), 40);
  EXPECT_EQ(season(StatCol::pti, 3), 21);
  EXPECT_EQ(season(StatCol::reb, 3), 4);
  EXPECT_EQ(season(StatCol::ass, 3), 3);
  EXPECT_EQ(season(StatCol::rec, 3), 2);
  EXPECT_EQ(season(StatCol::blo, 3), 1);
  EXPECT_EQ(season(StatCol::pp, 3), 5);
  EXPECT_EQ(season(StatCol::t2r, 3), 6);
  EXPECT_EQ(season(StatCol::t2t, 3), 12);
  EXPECT_EQ(season(StatCol::t3r, 3), 2);
  EXPECT_EQ(season(StatCol::t3t, 3), 7);
  EXPECT_EQ(season(StatCol::tlr, 3), 3);
  EXPECT_EQ(season(StatCol::tlt, 3), 4);
  EXPECT_EQ(season(StatCol::min, 4), 13);
  // A reserve who never came on: one game, no minutes.
  EXPECT_EQ(season(StatCol::giocate, 19), 1);
  EXPECT_EQ(season(StatCol::min, 19), 0);
}

// Every write of the booking is logged as a write of that cell logs it: a follower of a column
// learns exactly the rows that changed, in booking order, and a called-up player beyond the
// statistics table is left out without touching anyone else's row.
TEST_F(Booking, WritesAreLoggedRowByRowAndStayInsideTheTables) {
  score(80, 75);
  mp(3).stats[kStatPoints] = 10;
  mp(12).stats[kStatPoints] = 4;
  mp(16).stats[kStatPoints] = 7;  // no statistics row
  mp(5).inj = kFouledOut;         // back to available at the end
  StatTable& stats = g.db.grid_stat;
  // Twenty players are called up, ids 0 to 19, but only rows 0 to 14 remain. The 7 points of
  // player 16 therefore have no row to go to, and the table must still have 15 rows after the
  // booking.
  stats.resize(stats.width(), 15);
  std::vector<int> all(15);
  for (int id = 0; id < 15; ++id) all[id] = id;
  struct Case {
    const Table* table;
    int col;
    std::vector<int> rows;
  };
  // The expected rows are in write order and keep repeats. Games played changes for all 15 rows,
  // points only for the two scorers, and free throws tried for nobody, since adding zero leaves no
  // entry. Player 5 appears twice under inj: once when his fouled-out status reaches the table and
  // once when it is cleared.
  const Case cases[] = {
      {&stats, static_cast<int>(StatCol::giocate), all},
      {&stats, static_cast<int>(StatCol::pti), {3, 12}},
      {&stats, static_cast<int>(StatCol::tlt), {}},
      {&g.db.grid_player, static_cast<int>(PlayerCol::inj), {5, 5}},
      {&g.db.grid_player, static_cast<int>(PlayerCol::dd_inj), {}},
  };
  std::vector<Table::Mark> marks(std::size(cases));
  std::span<const int> rows;
  // This first call only brings each mark up to the present, so its answer is ignored. The call
  // after book() then reports the booking's own writes and not those of the set-up or the resize.
  for (size_t i = 0; i < std::size(cases); ++i)
    cases[i].table->changed_rows(cases[i].col, marks[i], rows);
  book();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(cases[i].table->changed_rows(cases[i].col, marks[i], rows));
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), cases[i].rows);
  }
  EXPECT_EQ(stats.height(), 15);
  EXPECT_EQ(season(StatCol::pti, 3), 10);
  EXPECT_EQ(season(StatCol::pti, 12), 4);
  EXPECT_EQ(g.db.inj_from_player(5), kAvailable);
}

TEST_F(Booking, OutstandingGamesAreNewsOffScreenOnly) {
  struct Case {
    int kind;
    double value;
    bool news;
  };
  // The pairs sit on both sides of a limit: 40 points are news and 39 are not, and likewise 25 and
  // 24 rebounds, 15 and 14 steals, 11 and 10 blocks. Player 13 is in the away club, so the limits
  // hold for visitors too.
  for (const Case& c :
       {Case{kStatPoints, 40, true}, Case{kStatPoints, 39, false}, Case{kStatRebounds, 25, true},
        Case{kStatRebounds, 24, false}, Case{kStatAssists, 15, true}, Case{kStatSteals, 15, true},
        Case{kStatSteals, 14, false}, Case{kStatBlocks, 11, true}, Case{kStatBlocks, 10, false}}) {
    SetUp();
    score(80, 75);
    mp(13).stats[c.kind] = c.value;
    book();
    EXPECT_EQ(g.db.tot_news, c.news ? 1 : 0) << c.kind << " " << c.value;
  }
  // Above several marks: one item, with all five numbers and the rounded minutes.
  SetUp();
  score(80, 75);
  mp(3).stats = {};
  // Player 3 reaches two limits, 40 points and 25 rebounds, yet files one item. The second item
  // comes from player 12 and his 11 blocks.
  mp(3).stats[kStatPoints] = 40;
  mp(3).stats[kStatRebounds] = 25;
  mp(3).stats[kStatAssists] = 2;
  mp(3).stats[kStatSteals] = 1;
  mp(3).stats[kStatMinutes] = 35.5;
  mp(12).stats[kStatBlocks] = 11;
  book();
  ASSERT_EQ(g.db.tot_news, 2);
  EXPECT_EQ(title(0), "Amazing game for Surname3 Name3");
  EXPECT_EQ(text(0),
            "Everybody noticed the great game played by Surname3 Name3 in the First Division "
            "Gir.A match versus Away Club. His stats were 40 points, 25 rebounds, 2 assists, 1 "
            "steals, 0 blocks, in 36 minutes of playing.");
  // For an outstanding game rif1 holds the player's id and rif2 his own club, although the text
  // names the opponent.
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), 3);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 0), 0);
  EXPECT_EQ(title(1), "Amazing game for Surname12 Name12") << "the other club's too";
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 1), 1);
  // A watched match files none.
  SetUp();
  score(80, 75);
  mp(3).stats[kStatPoints] = 45;
  book(false);
  EXPECT_EQ(g.db.tot_news, 0);
}

TEST_F(Booking, AmazingGameInItalianAndSpanish) {
  g.db.language = 1;
  // Called directly, without a booking, so no limit is applied. The arguments after the game are
  // the opponent's id, the competition, the player, then points, rebounds, assists, steals, blocks
  // and minutes. The second call adds its item after the first, hence rows 0 and 1.
  Amazing_Segnalare(g, 1, 5, 3, 41, 2, 3, 4, 5, 38);
  g.db.language = 2;
  Amazing_Segnalare(g, 0, 1000, 12, 10, 26, 0, 0, 0, 40);
  EXPECT_EQ(title(0), "Magnifica prestazione di Surname3 Name3");
  EXPECT_EQ(text(0),
            "Non è passata inosservata la splendida prova di Surname3 Name3 nella partita di "
            "Serie A contro Away Club. Ha chiuso la partita con 41 punti, 2 rimbalzi, 3 assist, 4 "
            "recuperi, 5 stoppate, in 38 minuti di gioco.");
  EXPECT_EQ(title(1), "Magnifica prestacion de Surname12 Name12");
  EXPECT_EQ(text(1),
            "Todo el mundo ha podido disfrutar de la gran prestacion de Surname12 Name12 en el "
            "partido de Universal Cup contra Home Club. Terminò el partido con 10 puntos, 26 "
            "rebotes, 0 assist, 0 robadas, 0 bloqueos, en 40 minutos de juego.");
}

TEST_F(Booking, UsersMatchLeavesTheBoxScoreAndTheResultNews) {
  g.db.squadra_id = 0;
  g.db.giorno_curr = 9;
  start();
  score(80, 75);
  mp(3).stats[kStatPoints] = 30;
  mp(12).stats[kStatPoints] = 30;  // a tie: the home player met first leads
  mp(14).stats[kStatRebounds] = 12;
  mp(0).stats[kStatAssists] = 8;
  mp(17).stats[kStatBlocks] = 2;
  mp(19).stats[kStatPoints] = 41;  // an outstanding game, filed before the result
  mp(3).stats[kStatMinutes] = 30.5;
  BoxScoreSnapshot snap;
  book(true, &snap);
  // The user's match leaves its row number here, where other matches leave -1. Row 0 is a real
  // match, so a check for "none" has to compare with -1 and not with zero.
  EXPECT_EQ(g.db.match_score, 0);
  EXPECT_EQ(snap.match_row, 0);
  EXPECT_EQ(snap.stats.size(), 20u);
  EXPECT_EQ(snap.get(kStatMinutes, 3), 31);
  EXPECT_EQ(snap.get(kStatPoints, 12), 30);
  ASSERT_EQ(g.db.tot_news, 2);
  EXPECT_EQ(title(0), "Amazing game for Surname19 Name19");
  EXPECT_EQ(title(1), "Win versus Away Club");
  // Nobody has a steal, so all twenty are level at 0 and the first player met, Surname0, is named.
  // A leader is named for every figure, even at zero.
  EXPECT_EQ(text(1),
            "Home Club won the match versus Away Club in First Division Gir.A.##Final result: 80 - "
            "75##LEADERS#Pts: 41 - Surname19 (Awa)#Reb: 12 - Surname14 (Awa)#Ass: 8 - Surname0 "
            "(Hom)#Stl: 0 - Surname0 (Hom)#Blo: 2 - Surname17 (Awa)");
  // The result concerns no single player, so rif1 holds 999999 where an outstanding game has a
  // player's id, and rif2 holds the opponent.
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 1), 999999);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 1), 1);
  EXPECT_EQ(g.db.grid_new.num(NewCol::giorno, 1), 9);
}

TEST_F(Booking, UsersDefeatInItalianAndSpanish) {
  g.db.squadra_id = 1;
  start();
  score(80, 75);
  mp(3).stats[kStatPoints] = 30;
  // The language is set after start() and still decides the text, because the news is written
  // during the booking.
  g.db.language = 1;
  book();
  EXPECT_EQ(title(0), "Sconfitta contro Home Club");
  // The user's club opens the sentence even when it plays away, but the result keeps the home
  // score first: 80 - 75 is a defeat for Away Club.
  EXPECT_EQ(text(0),
            "Away Club ha perso la partita contro Home Club in Prima Divisione Gir.A.##Risultato "
            "finale: 80 - 75##LEADERS#Pti: 30 - Surname3 (Hom)#Rim: 0 - Surname0 (Hom)#Ass: 0 - "
            "Surname0 (Hom)#Rec: 0 - Surname0 (Hom)#Sto: 0 - Surname0 (Hom)");
  SetUp();
  g.db.squadra_id = 1;
  g.db.language = 2;
  start();
  score(70, 75);
  book();
  EXPECT_EQ(title(0), "Victoria contra Home Club");
  // The first 95 characters end right after the home score. The rest is covered by looking for the
  // Spanish labels, where steals and blocks are Rob and Tap.
  EXPECT_EQ(text(0).substr(0, 95),
            "Away Club ha ganado el partido contra Home Club en Primera Division Gir.A.##Resultado "
            "final: 70");
  EXPECT_NE(text(0).find("##LEADERS#Pts: 0 - Surname0 (Hom)#Reb: "), std::string::npos);
  EXPECT_NE(text(0).find("#Rob: "), std::string::npos);
  EXPECT_NE(text(0).find("#Tap: "), std::string::npos);
}

TEST_F(Booking, MatchOnlyStatusesEndInjuriesStay) {
  set(16, PlayerCol::inj, 4.0);  // injured before the call-up, still in the row
  set(16, PlayerCol::dd_inj, 12.0);
  set(2, PlayerCol::inj, kCalledUpTired);
  set(2, PlayerCol::dd_inj, 90.0);
  // The injury and the tired mark must be in the table before the match starts, while the foul-out
  // below is set on the running match, as it would arise in play.
  start();
  st.set_status(st.index_of(7), kFouledOut);
  score(60, 61);
  book();
  EXPECT_EQ(get(2, PlayerCol::inj), kAvailable);
  // For a player called up tired, dd_inj holds his condition at the call-up, here 90, so it is
  // cleared together with the mark. For the injured player 16 it belongs to the injury and stays
  // at 12.
  EXPECT_EQ(get(2, PlayerCol::dd_inj), 0);
  EXPECT_EQ(get(7, PlayerCol::inj), kAvailable);
  EXPECT_EQ(get(16, PlayerCol::inj), 4);
  EXPECT_EQ(get(16, PlayerCol::dd_inj), 12);
}

}  // namespace
}  // namespace tarvolin
