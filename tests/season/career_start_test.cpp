#include "season/career_start.h"

#include <gtest/gtest.h>

#include "core/startup.h"
#include "platform/rounding.h"
#include "test_support.h"

namespace tarvolin {
namespace {

TEST(CareerStart, TheUserCoachTakesOverTheClub) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  g.rng.set_fixed_seed(9);
  Create_Db(g);
  g.db.coachname = "Aldo";
  g.db.coachsurname = "Verdi";
  g.db.coachage = 44;
  New_Career_Load(g);
  g.db.squadra_id = 5;
  g.db.grid_team.set(TeamCol::finanze, 5, 2100000.0);
  g.db.grid_coach.set(CoachCol::ab, 30, 70.0);
  const int free_agent = 1284;
  g.db.grid_player.set(PlayerCol::prezzo, free_agent, 500.0);
  g.db.grid_player.set(PlayerCol::stato, free_agent, 2.0);
  ASSERT_EQ(g.db.team_from_player(free_agent), kNoClub);
  Inizio_Partita(g);
  const Db& db = g.db;
  EXPECT_EQ(db.id_allenatore, 92);
  EXPECT_EQ(db.tot_coach, 93);
  EXPECT_EQ(db.coach_from_team(5), 92);
  EXPECT_EQ(db.team_from_coach(5), kNoClub);  // the starting coach of club 5 is free
  EXPECT_EQ(db.stip_from_coach(5), 0);
  EXPECT_EQ(db.stip_from_coach(92), 1263);
  EXPECT_EQ(db.stip_from_coach(30), 3535);
  EXPECT_EQ(db.grid_coach.num(CoachCol::ingaggio_voluto, 5), game_round(db.ab_from_coach(5) * 50.5));
  EXPECT_EQ(db.finanze_from_team(5), 1890000);
  EXPECT_EQ(db.prezzo_from_player(free_agent), 0);
  EXPECT_EQ(db.stato_from_player(free_agent), 0);
  ASSERT_EQ(db.tot_news, 1);
  EXPECT_EQ(db.grid_new.str(NewCol::title, 0),
            "His name is Aldo Verdi and he's 44 years old. He's new " + db.name_from_team(5) +
                "'s Coach");
  EXPECT_EQ(db.grid_new.num(NewCol::rif1, 0), -92);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardDiamonds);
}

}  // namespace
}  // namespace tarvolin
