// Wage bills, the user's coach's salary floor and the salaries of the 10th.
#include "season/wages.h"

#include <gtest/gtest.h>

#include "core/news.h"
#include "world_fixture.h"

namespace tarvolin {
namespace {

// Makes club 20 and coach 20 the user's, in a world with no players, so that a test adds just the
// contracts its sums need. WorldTest has already linked each club to the coach of the same number.
class Wages : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g.db.squadra_id = 20;
    g.db.id_allenatore = 20;
    g.db.grid_player.create(0);
  }
  // Appends a player as the next row: his id is the old count, and the table grows together with
  // tot_player so that the count covers the new row. A club of kNoClub makes him a free agent.
  void player(double club, double salary) {
    Db& db = g.db;
    const int id = static_cast<int>(db.tot_player);
    db.tot_player += 1;
    db.grid_player.resize(PlayerTable::columns, id + 1);
    db.grid_player.set(PlayerCol::team, id, club);
    db.grid_player.set(PlayerCol::stip, id, salary);
  }
  // Needs at least one news item, since it reads row tot_news - 1.
  std::string last_news_body() const {
    return g.db.grid_new.str(NewCol::msg, static_cast<int>(g.db.tot_news) - 1);
  }
};

TEST_F(Wages, BillsCountContractedPlayersOnly) {
  player(20, 1000);
  player(20, 250.5);
  player(kNoClub, 9000);  // a free agent's wanted salary never counts
  player(21, 700);
  g.db.grid_team.set(TeamCol::stip, 22, 5000.0);  // a stale bill of a club with nobody
  Stipendi_Correnti(g);
  EXPECT_EQ(g.db.stip_from_team(20), 1250.5);
  EXPECT_EQ(g.db.stip_from_team(21), 700);
  EXPECT_EQ(g.db.stip_from_team(22), 0);
  player(20, 100);
  // Club 20 is counted afresh, 1000 + 250.5 + 100 = 1350.5; adding to the stored bill would give
  // 2601.
  Stipendi_Correnti_Single(g, 20);
  EXPECT_EQ(g.db.stip_from_team(20), 1350.5);
  EXPECT_EQ(g.db.stip_from_team(21), 700);
}

TEST_F(Wages, TheUsersCoachIsRaisedToHisChampionshipsFloor) {
  struct Case {
    double champ, salary, after;
  };
  // The salary that triggers a raise can lie below the one it raises to: in championship 2, 999
  // goes to 1300 while 1100 stays. A higher salary, such as 6000 there, is kept.
  for (const Case& c : {Case{2, 900, 1300}, Case{2, 1100, 1100}, Case{2, 999, 1300},
                        Case{5, 5999, 6000}, Case{0, 800, 800}, Case{1, 500, 800},
                        Case{3, 1999, 2000}, Case{4, 2000, 3000}, Case{2, 6000, 6000}}) {
    g.db.grid_team.set(TeamCol::champ, 20, c.champ);
    g.db.grid_coach.set(CoachCol::stip, 20, c.salary);
    g.db.grid_coach.set(CoachCol::stip, 21, 100.0);
    Aggiorna_Ingaggio_Coach(g);
    EXPECT_EQ(g.db.stip_from_coach(20), c.after) << c.champ << " " << c.salary;
    EXPECT_EQ(g.db.stip_from_coach(21), 100) << "computer coaches are not touched";
  }
  // No expectation follows this call; it only has to return when the club's coach is 999.
  g.db.grid_team.set(TeamCol::coach, 20, 999.0);
  Aggiorna_Ingaggio_Coach(g);  // no coach: nothing
}

TEST_F(Wages, ClubsPayTheirBillAndTheirCoachOnTheTenth) {
  player(20, 1000);
  player(21, 700);
  Stipendi_Correnti(g);
  for (int t : {20, 21, 22}) g.db.grid_team.set(TeamCol::finanze, t, 10000.0);
  // Club 23 has no players, so a zero bill leaves its debt as it is.
  g.db.grid_team.set(TeamCol::finanze, 23, -10000.0);
  g.db.grid_coach.set(CoachCol::stip, 20, 3000.0);
  g.db.grid_coach.set(CoachCol::stip, 21, 2000.0);
  g.db.grid_coach.set(CoachCol::esperienza, 21, 48.0);
  g.db.grid_coach.set(CoachCol::team, 22, 999.0);  // a free coach is paid nothing
  g.db.grid_coach.set(CoachCol::stip, 22, 5000.0);
  g.db.grid_team.set(TeamCol::coach, 22, 999.0);

  Stipendi_Giocatori(g);
  EXPECT_EQ(g.db.finanze_from_team(20), 9000);
  EXPECT_EQ(g.db.finanze_from_team(21), 9300);
  EXPECT_EQ(g.db.finanze_from_team(23), -10000);
  EXPECT_EQ(last_news_body(), "This month Club20 payed 1,000 Denarius for players salaries.");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 0), kLinkNoPlayer);
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif2, 0), 20);

  Stipendi_Coach(g);
  // Coaches are paid from what the players left: 9000 - 3000 = 6000 and 9300 - 2000 = 7300.
  EXPECT_EQ(g.db.finanze_from_team(20), 6000);
  EXPECT_EQ(g.db.finanze_from_team(21), 7300);
  EXPECT_EQ(g.db.finanze_from_team(22), 10000);
  // The computer's coach gets his 2 points straight in the table, 48 + 2 = 50, while the user's
  // come as a card.
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 21), 50) << "at once, for the next call";
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 22), 0);
  // The user's coach: two cards, 2 experience points and then the salary.
  ASSERT_EQ(g.reward_cards.size(), 2u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardExperience);
  EXPECT_EQ(g.reward_cards[0].qta, 2);
  EXPECT_EQ(g.reward_cards[1].cosa, kRewardCoins);
  EXPECT_EQ(g.reward_cards[1].qta, 3000);
  EXPECT_EQ(last_news_body(), "This month Club20 payed 3,000 Denarius as coach's salary.");
  // The coach is linked as a negative number, unlike in the players' news, whose rif1 is
  // kLinkNoPlayer.
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 1), -20);
}

TEST_F(Wages, AnEmptyBillStillGetsItsNewsInTheUsersLanguage) {
  g.db.language = 1;
  g.db.grid_team.set(TeamCol::coach, 20, 999.0);
  // The link is cut on both sides, as the club names its coach and the coach names his club.
  g.db.grid_coach.set(CoachCol::team, 20, 999.0);
  Stipendi_Correnti(g);
  Stipendi_Giocatori(g);
  EXPECT_EQ(last_news_body(),
            "Questo mese Club20 ha speso la cifra di 0 Denarius per gli stipendi mensili dei "
            "giocatori.");
  Stipendi_Coach(g);
  EXPECT_EQ(g.db.grid_new.str(NewCol::title, 1), "Spesa mensile per lo stipendio del Coach");
  EXPECT_EQ(g.db.grid_new.num(NewCol::rif1, 1), kLinkNoPlayer) << "no coach to link";
}

}  // namespace
}  // namespace tarvolin
