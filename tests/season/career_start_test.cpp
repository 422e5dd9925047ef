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
  EXPECT_EQ(db.grid_coach.num(CoachCol::ingaggio_voluto, 5),
            game_round(db.ab_from_coach(5) * 50.5));
  // 10 per cent off before the season start splits the money: 15 per cent of 1,890,000.
  EXPECT_EQ(db.budget_from_team(5), 283500);
  EXPECT_EQ(db.prezzo_from_player(free_agent), 0);
  EXPECT_EQ(db.stato_from_player(free_agent), 0);
  // The coach news first, kept by the season start, then its budget, cap and cup news.
  ASSERT_GE(db.tot_news, 4);
  EXPECT_EQ(db.grid_new.str(NewCol::title, 0),
            "His name is Aldo Verdi and he's 44 years old. He's new " + db.name_from_team(5) +
                "'s Coach");
  EXPECT_EQ(db.grid_new.num(NewCol::rif1, 0), -92);
  EXPECT_EQ(db.grid_new.num(NewCol::rif2, 0), 5);
  EXPECT_EQ(db.grid_new.num(NewCol::giorno, 0), 1);
  EXPECT_EQ(db.grid_new.num(NewCol::mese, 0), 7);
  EXPECT_EQ(db.grid_new.num(NewCol::anno, 0), 2017);
  EXPECT_EQ(db.grid_new.str(NewCol::title, 1),
            "CEO of " + db.name_from_team(5) + " assigned you economical budget for this season");
  EXPECT_EQ(db.grid_new.str(NewCol::title, 2),
            "CEO of " + db.name_from_team(5) + " fixed a new salay cap");
  // The first season: fixtures from row 0, every club with an objective and a cap.
  EXPECT_EQ(db.tot_match, 1356);
  for (int t = 0; t < 92; ++t) {
    EXPECT_GE(db.obb_from_team(t), 1) << t;
    EXPECT_GE(db.tetto_from_team(t), 3000) << t;
    EXPECT_GE(db.tetto_from_team(t), db.stip_from_team(t)) << t;
  }
  // The diamond is the career start's only reward.
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].cosa, kRewardDiamonds);
}

}  // namespace
}  // namespace tarvolin
