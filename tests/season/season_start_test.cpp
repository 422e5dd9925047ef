// The season start of a later season, and the removal of the trailing weak free agents.
#include "season/season_start.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "core/player_generation.h"
#include "core/save_file.h"

namespace tarvolin {
namespace {

using SeasonStart = testing::CareerTest;

TEST_F(SeasonStart, ALaterSeasonStartsAfresh) {
  Db& db = g.db;
  set_date(1, 7, 2018);
  for (int r = 0; r < 1324; ++r) db.grid_match.set(MatchCol::svolta, r, 1.0);
  for (int i = 0; i < static_cast<int>(db.tot_news); ++i) db.grid_new.set(NewCol::arrivo, i, 0.0);
  db.grid_team.set(TeamCol::pti, 3, 40.0);
  db.grid_stat.set(StatCol::pti, 7, 300.0);
  db.grid_lineup.set(LineupCol::starter1, 4, 12.0);
  const double cup_year = db.grid_gior.num(GiorCol::anno, 34);
  Inizializzazione_Anno(g);
  // Old news dropped: the list begins with the season start's own items.
  ASSERT_GE(db.tot_news, 3);
  EXPECT_EQ(db.grid_new.str(NewCol::title, 0),
            "CEO of " + db.name_from_team(20) + " assigned you economical budget for this season");
  EXPECT_EQ(db.grid_new.num(NewCol::anno, 0), 2018);
  // A fresh calendar from row 0, a year on.
  EXPECT_EQ(db.tot_match, 1356);
  for (int r = 0; r < 1356; ++r) ASSERT_EQ(db.grid_match.num(MatchCol::svolta, r), 0) << r;
  EXPECT_EQ(db.champ_from_match(0), 0) << "First Division Gr.A first";
  EXPECT_EQ(db.champ_from_match(1355), 1000);
  EXPECT_EQ(db.grid_gior.num(GiorCol::anno, 34), cup_year + 1);
  // Standings and statistics zeroed; line-ups empty until the next call-ups.
  EXPECT_EQ(db.pti_from_team(3), 0);
  EXPECT_EQ(db.tot_stat, db.tot_player);
  EXPECT_EQ(db.grid_stat.height(), db.tot_player);
  EXPECT_EQ(db.pti_from_stat(7), 0);
  EXPECT_EQ(db.grid_lineup.num(LineupCol::starter1, 4), kNoPlayer);
  // Every club has its objective, cap and a playable roster.
  for (int t = 0; t < 92; ++t) {
    EXPECT_GE(db.obb_from_team(t), 1) << t;
    EXPECT_GE(db.tetto_from_team(t), 3000) << t;
    EXPECT_GE(db.numgioc_from_team(t), 5) << t;
  }
}

TEST_F(SeasonStart, TrailingWeakFreeAgentsGoAndNothingPointsAtTheirIds) {
  Db& db = g.db;
  set_date(1, 7, 2018);
  PlayerTable& p = db.grid_player;
  const int n = static_cast<int>(db.tot_player);
  // The table ends: a free agent of overall 30, then 12, 29.9 and 25.
  const double ovr[4] = {30, 12, 29.9, 25};
  for (int k = 0; k < 4; ++k) {
    p.set(PlayerCol::team, n - 4 + k, static_cast<double>(kNoClub));
    p.set(PlayerCol::ovr, n - 4 + k, ovr[k]);
  }
  const int kept = n - 4, gone = n - 2;
  const std::string kept_surname = db.surname_from_player(kept);
  // Favourites: one kept, one removed.
  db.lista_selezionati = {};
  db.lista_selezionati[0] = 2;
  db.lista_selezionati[1] = gone;
  db.lista_selezionati[2] = kept;
  // Signing offers: one for a removed player due today, one answered last week, one for a
  // player who stays.
  IngaggioTable& o = db.grid_ingaggio;
  o.create(3);
  db.tot_ingaggio = 3;
  const double rows[3][4] = {{1, 7, 2018, static_cast<double>(gone)},
                             {24, 6, 2018, static_cast<double>(gone + 1)},
                             {2, 7, 2018, static_cast<double>(kept)}};
  for (int r = 0; r < 3; ++r) {
    o.set(IngaggioCol::giorno, r, rows[r][0]);
    o.set(IngaggioCol::mese, r, rows[r][1]);
    o.set(IngaggioCol::anno, r, rows[r][2]);
    o.set(IngaggioCol::player, r, rows[r][3]);
    o.set(IngaggioCol::risp, r, 1.0);
  }
  Elimina_Scarsi_Inutili(g);
  EXPECT_EQ(db.tot_player, n - 3);
  EXPECT_EQ(p.height(), n - 3);
  EXPECT_EQ(db.surname_from_player(kept), kept_surname);
  EXPECT_EQ(db.lista_selezionati[0], 1);
  EXPECT_EQ(db.lista_selezionati[1], kept);
  EXPECT_EQ(o.num(IngaggioCol::giorno, 0), 0) << "cancelled: no day answers it";
  EXPECT_EQ(o.num(IngaggioCol::anno, 0), 0);
  EXPECT_EQ(o.num(IngaggioCol::giorno, 1), 24) << "answered already: history";
  EXPECT_EQ(o.num(IngaggioCol::giorno, 2), 2);
  // The freed ids go to new players; the career still saves and loads.
  Azzera_Stats(g);
  Creazione_Giocatore(g, kNoClub, 1, 0, 0, 0, 0);
  EXPECT_EQ(db.tot_player, n - 2);
  ASSERT_TRUE(save_game(g, kRoomHub).ok());
  Game other;
  EXPECT_EQ(load_game(other, "save.ini").kind, LoadResult::Kind::loaded);
}

TEST_F(SeasonStart, ATableEndingInAPlayerWithAClubLosesNobody) {
  Db& db = g.db;
  const int n = static_cast<int>(db.tot_player);
  db.grid_player.set(PlayerCol::team, n - 1, 3.0);
  db.grid_player.set(PlayerCol::ovr, n - 2, 10.0);
  db.grid_player.set(PlayerCol::team, n - 2, static_cast<double>(kNoClub));
  Elimina_Scarsi_Inutili(g);
  EXPECT_EQ(db.tot_player, n);
}

}  // namespace
}  // namespace tarvolin
