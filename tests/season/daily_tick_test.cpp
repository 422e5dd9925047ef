// The daily tick: today's fixtures one call at a time in row order, the stops for the user's
// decisions, and the end of the day with its dated events.
#include "season/daily_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "career_fixture.h"
#include "core/save_file.h"
#include "match/call_ups.h"
#include "season/coach_levels.h"
#include "season/sponsors.h"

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
                        Case{28, 2, 4000, 1, 3, 4000}, Case{15, 6, 2019, 16, 6, 2019},
                        Case{31, 12, 2019, 1, 1, 2020}}) {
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

using Tick = testing::CareerTest;

// The summer cup's round of 64 on 12 July: fixture rows 1324..1355.
constexpr int kCupFirst = 1324, kCupLast = 1355;

TEST_F(Tick, PlaysTodaysFixturesInRowOrderThenClosesTheDay) {
  set_date(12, 7, 2017);
  g.db.simulazione = 1;
  g.db.autosave = 0;
  Giorno_Avanti(g);
  ASSERT_EQ(screens.runners.size(), 32u);
  for (int k = 0; k < 32; ++k) EXPECT_EQ(screens.runners[k], kCupFirst + k);
  for (int r = kCupFirst; r <= kCupLast; ++r) EXPECT_TRUE(played(r)) << r;
  EXPECT_FALSE(played(0)) << "a league fixture of September";
  EXPECT_EQ(g.db.giorno_curr, 13);
  EXPECT_EQ(g.db.selected[17], 34);
  // 13 July's event drew the round of 32 of the sixteen winners.
  EXPECT_EQ(g.db.tot_match, 1356 + 16);
  EXPECT_EQ(g.hub_menu.coloredelladata, kDateWhite);
  EXPECT_EQ(g.db.risultati_off, 0);
  EXPECT_EQ(g.db.risultati_c1, 92);
  EXPECT_FALSE(g.banner_ads.banner_shown);
}

TEST_F(Tick, TheUsersFixtureWaitsForTheCallUpAfterTheLowerRows) {
  set_date(12, 7, 2017);
  int users = -1;
  for (int r = kCupFirst; r <= kCupLast && users < 0; ++r)
    if (g.db.grid_match.num(MatchCol::casa, r) == 20 ||
        g.db.grid_match.num(MatchCol::ospiti, r) == 20)
      users = r;
  ASSERT_GE(users, 0) << "the user's club is in the summer cup";
  Giorno_Avanti(g);
  EXPECT_EQ(screens.rooms, std::vector<Room>{kRoomCallUp});
  EXPECT_EQ(g.db.selected[4], users);
  for (int r = kCupFirst; r < users; ++r) EXPECT_TRUE(played(r)) << r;
  EXPECT_FALSE(played(users));
  EXPECT_EQ(g.db.giorno_curr, 12);
  EXPECT_EQ(g.hub_menu.coloredelladata, kDateYellow);
  // Only the opponent is called up for the user's match.
  const double other = g.db.grid_match.num(MatchCol::casa, users) == 20
                           ? g.db.grid_match.num(MatchCol::ospiti, users)
                           : g.db.grid_match.num(MatchCol::casa, users);
  EXPECT_NE(g.db.grid_lineup.num(LineupCol::starter1, static_cast<int>(other)), kNoPlayer);
  EXPECT_EQ(g.db.grid_lineup.num(LineupCol::starter1, 20), kNoPlayer);

  // SIMULATE on the call-up: the hub's start calls the tick, which plays the rest of the day.
  g.db.questalasimulo = 1;
  Giorno_Avanti(g);
  for (int r = kCupFirst; r <= kCupLast; ++r) EXPECT_TRUE(played(r)) << r;
  EXPECT_EQ(g.db.giorno_curr, 13);
  EXPECT_EQ(g.db.questalasimulo, 0) << "the choice holds for one day";
  EXPECT_EQ(screens.box_scores, 1) << "the user's match of the day";
}

TEST_F(Tick, ANewChainIsRefusedWhileARunnerExists) {
  set_date(12, 7, 2017);
  g.db.simulazione = 1;
  screens.runner_up = true;
  Giorno_Avanti(g);
  EXPECT_TRUE(screens.runners.empty());
  EXPECT_EQ(g.db.giorno_curr, 12);
  // The runner's own call carries the day on.
  continue_day_after_match(g);
  EXPECT_EQ(g.db.giorno_curr, 13);
}

TEST_F(Tick, TheThirdOfJulyWaitsForTheUsersSponsor) {
  set_date(3, 7, 2017);
  Giorno_Avanti(g);
  EXPECT_EQ(screens.rooms, std::vector<Room>{kRoomSponsorChoice});
  EXPECT_EQ(g.db.giorno_curr, 3);
  EXPECT_EQ(g.db.selected[1], 20);
  int computer_sponsors = 0;
  for (int t = 0; t < 92; ++t) computer_sponsors += g.db.sponsor_from_team(t) != kNoClub;
  EXPECT_GT(computer_sponsors, 60);
  const Db before = g.db;
  Giorno_Avanti(g);  // again: nothing more is assigned, the date stays
  EXPECT_EQ(g.db.grid_sponsor, before.grid_sponsor);
  EXPECT_EQ(g.db.giorno_curr, 3);

  const std::vector<int> list = Sponsor_Disponibili(g);
  ASSERT_FALSE(list.empty());
  const double budget = g.db.budget_from_team(20);
  Firma_Sponsor(g, list[0]);
  EXPECT_EQ(g.db.sponsor_from_team(20), list[0]);
  EXPECT_EQ(g.db.team_from_sponsor(list[0]), 20);
  EXPECT_EQ(g.db.budget_from_team(20), budget + g.db.soldi_from_sponsor(list[0]));
  EXPECT_EQ(screens.room, kRoomHub);
  EXPECT_EQ(screens.ticks_armed, 1);
  Giorno_Avanti(g);  // the armed timer's call passes the gate
  EXPECT_EQ(g.db.giorno_curr, 4);
}

TEST_F(Tick, UnderADialogTheGateEndsTheCallWithoutAScreen) {
  set_date(3, 7, 2017);
  g.db.pause = 1;
  Giorno_Avanti(g);
  EXPECT_TRUE(screens.rooms.empty());
  EXPECT_EQ(g.db.giorno_curr, 3);
}

TEST_F(Tick, AnEmptySponsorListLetsTheDayPass) {
  set_date(3, 7, 2017);
  const double league = g.db.champ_from_team(20);
  for (int s = 0; s < 217; ++s)
    if (g.db.grid_sponsor.num(SponsorCol::champ, s) == league)
      g.db.grid_sponsor.set(SponsorCol::champ, s, league == 5 ? 4.0 : league + 1);
  Giorno_Avanti(g);
  EXPECT_TRUE(screens.rooms.empty());
  EXPECT_EQ(g.db.giorno_curr, 4);
  EXPECT_EQ(g.db.sponsor_from_team(20), kNoClub);
}

TEST_F(Tick, LevelUpsOneACallAndTheUsersStopsTheCall) {
  set_date(5, 7, 2017);
  Db& db = g.db;
  const int user = static_cast<int>(db.id_allenatore);
  db.grid_coach.set(CoachCol::esperienza, user, 120.0);
  db.grid_coach.set(CoachCol::esperienza, 3, 120.0);
  db.grid_coach.set(CoachCol::att, 3, 100.0);
  const double level = db.grid_coach.num(CoachCol::level, user);
  const double dif = db.grid_coach.num(CoachCol::dif, 3);
  Giorno_Avanti(g);
  EXPECT_EQ(screens.rooms, std::vector<Room>{kRoomLevelUp});
  EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, user), 70);
  EXPECT_EQ(db.grid_coach.num(CoachCol::level, user), level + 1);
  EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, 3), 70) << "rows before the user's go first";
  EXPECT_EQ(db.grid_coach.num(CoachCol::att, 3), 100) << "held at 100";
  EXPECT_EQ(db.grid_coach.num(CoachCol::dif, 3), dif + 1);
  EXPECT_EQ(db.giorno_curr, 5);
  screens.room = kRoomHub;  // the points spent, back on the hub
  Giorno_Avanti(g);
  EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, user), 20);
  EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, 3), 20);
  EXPECT_EQ(db.giorno_curr, 5);
  screens.room = kRoomHub;
  Giorno_Avanti(g);
  EXPECT_EQ(db.giorno_curr, 6);
}

TEST_F(Tick, TheLevelUpScreensPointsHaveNoBound) {
  const int user = static_cast<int>(g.db.id_allenatore);
  g.db.grid_coach.set(CoachCol::lv, user, 98.0);
  const double ab = g.db.ab_from_coach(user);
  for (int k = 0; k < 5; ++k) Punto_Livello_Coach(g, 4);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::lv, user), 103);
  EXPECT_EQ(g.db.ab_from_coach(user), ab) << "the overall waits for its next recount";
}

TEST_F(Tick, NoStandingsSortOnAJuneJulyOrAugustDate) {
  struct Case {
    double d, m;
    bool sorted;
  };
  for (const Case& c : {Case{14, 6, false}, Case{20, 7, false}, Case{30, 8, false},
                        Case{31, 8, true}, Case{9, 5, true}}) {
    SetUp();
    set_date(c.d, c.m, c.m >= 7 ? 2017 : 2018);
    g.db.simulazione = 1;
    // Club 1 of League A would go top of a sorted table.
    for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::pos, t, 0.0);
    g.db.grid_team.set(TeamCol::pti, 1, 500.0);
    Giorno_Avanti(g);
    EXPECT_EQ(g.db.pos_from_team(1) == 1, c.sorted) << c.d << "/" << c.m;
  }
}

// The daily sort is left out only while nothing it reads has changed: a result and a place
// written by anything else both bring it back.
TEST_F(Tick, TheDailySortSeesEveryNewResultAndEveryPlaceWrittenElsewhere) {
  set_date(15, 10, 2017);
  g.db.simulazione = 1;
  Giorno_Avanti(g);
  const double place = g.db.pos_from_team(1);
  ASSERT_GT(place, 0);
  g.db.grid_team.set(TeamCol::pos, 1, 0.0);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.pos_from_team(1), place) << "the place written by hand sorted again";
  g.db.grid_team.set(TeamCol::pti, 1, 500.0);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.pos_from_team(1), 1) << "the points of a result sorted";
  g.db.grid_team.set(TeamCol::point_diff, 2, 9999.0);
  g.db.grid_team.set(TeamCol::pti, 2, 500.0);
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.pos_from_team(2), 1) << "the difference of a result sorted";
  EXPECT_EQ(g.db.giorno_curr, 19);
}

TEST_F(Tick, SalariesOnTheTenthAndTheAutosaveHoldsTheNewDate) {
  set_date(9, 9, 2017);
  g.db.autosave = 1;
  const double finances = g.db.finanze_from_team(20);
  ASSERT_EQ(g.db.champ_from_team(20), 4);
  ASSERT_LT(g.db.stip_from_coach(g.db.id_allenatore), 3000);
  Giorno_Avanti(g);
  ASSERT_EQ(g.db.giorno_curr, 10);
  // The wage bill as the day's board and player passes left it, then the coach at League B's
  // floor of 3,000.
  const double bill = g.db.stip_from_team(20);
  EXPECT_EQ(g.db.stip_from_coach(g.db.id_allenatore), 3000);
  EXPECT_EQ(g.db.finanze_from_team(20), finances - bill - 3000);
  Game loaded;
  loaded.db = g.db;
  loaded.db.giorno_curr = 1;
  ASSERT_EQ(load_game(loaded, "save.ini").kind, LoadResult::Kind::loaded);
  EXPECT_EQ(loaded.db.giorno_curr, 10);
  EXPECT_EQ(loaded.db.mese_curr, 9);
}

TEST_F(Tick, TheAutosaveHoldsTheDaysRewardsAndNeverWritesWhatWouldNotLoad) {
  set_date(9, 9, 2017);
  g.db.autosave = 1;
  const double diamonds = g.db.dmds;
  Aggiungi(g, 5, kRewardDiamonds);  // a card still on its way at the day's end
  Giorno_Avanti(g);
  ASSERT_EQ(g.db.giorno_curr, 10);
  EXPECT_TRUE(g.reward_cards.empty());
  EXPECT_EQ(g.db.dmds, diamonds + 5);
  Game loaded;
  ASSERT_EQ(load_game(loaded, "save.ini").kind, LoadResult::Kind::loaded);
  EXPECT_EQ(loaded.db.dmds, diamonds + 5);

  // A state the loader would refuse: the old slot stays as it was and the user is told.
  const std::string slot = testing::bytes_of("save.ini");
  g.db.grid_team.set(TeamCol::champ, 0, 4.0);
  screens.messages.clear();
  Giorno_Avanti(g);
  ASSERT_EQ(g.db.giorno_curr, 11);
  EXPECT_EQ(testing::bytes_of("save.ini"), slot);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0], "The game could not be saved.");
}

// A save edited to the last day a save can hold plays on; the day after cannot be saved, and
// the slot keeps the last one that can.
TEST_F(Tick, PastTheLastYearASaveHoldsTheSlotKeepsTheLastDayItCould) {
  set_date(30, 12, 9999);
  g.db.autosave = 1;
  Giorno_Avanti(g);
  ASSERT_EQ(g.db.giorno_curr, 31);
  const std::string slot = testing::bytes_of("save.ini");
  screens.messages.clear();
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.anno_curr, 10000);
  EXPECT_EQ(testing::bytes_of("save.ini"), slot);
  EXPECT_EQ(screens.messages, std::vector<std::string>{"The game could not be saved."});
  Game loaded;
  ASSERT_EQ(load_game(loaded, "save.ini").kind, LoadResult::Kind::loaded);
  EXPECT_EQ(loaded.db.giorno_curr, 31);
}

TEST_F(Tick, TheSeasonStartRunsBeforeTheRatingsAndTheJulyFreeAgent) {
  set_date(30, 6, 2018);
  g.db.grid_match.create(0);  // the season's fixtures are long played
  g.db.tot_match = 0;
  Giorno_Avanti(g);
  EXPECT_EQ(g.db.giorno_curr, 1);
  EXPECT_EQ(g.db.mese_curr, 7);
  EXPECT_EQ(g.db.tot_match, 1356) << "the new calendars and the summer cup draw";
  // The window's free agent is the last player made that day, after the season start's.
  const int last = static_cast<int>(g.db.tot_player) - 1;
  EXPECT_EQ(g.db.team_from_player(last), kNoClub);
  EXPECT_EQ(g.db.grid_stat.height(), g.db.tot_player);
  const std::string title = g.db.grid_new.str(NewCol::title, static_cast<int>(g.db.tot_news) - 1);
  EXPECT_EQ(title, "Basket-Market is open!");
}

TEST(DatedEvents, EachRunsOnItsDates) {
  // The events of a few dates, in their order.
  auto on = [](int d, int m) {
    std::vector<std::string> names;
    for (const DatedEvent& e : dated_events())
      if ((e.day == 0 || e.day == d) && (e.month == 0 || e.month == m)) names.push_back(e.name);
    return names;
  };
  const std::vector<std::string> daily = on(0, 0);
  const std::vector<std::string> june7 = on(7, 6);
  EXPECT_EQ(june7.front(), "Playoff_Fine_A");
  EXPECT_EQ(june7[1], "Playoff_Fine_Fine");
  const std::vector<std::string> july1 = on(1, 7);
  ASSERT_GE(july1.size(), 3u);
  EXPECT_EQ(july1[0], "Inizializzazione_Anno");
  EXPECT_EQ(july1[1], "Skill_Calcolo");
  EXPECT_EQ(july1.back(), "Basket_Mercato");
  const std::vector<std::string> tenth = on(10, 9);
  auto at = [&](const char* n) { return std::find(tenth.begin(), tenth.end(), n) - tenth.begin(); };
  EXPECT_LT(at("Script_Accorpato"), at("Stipendi_Giocatori")) << "the wage bills rebuilt first";
  EXPECT_LT(at("Stipendi_Giocatori"), at("Aggiorna_Ingaggio_Coach"));
  EXPECT_LT(at("Aggiorna_Ingaggio_Coach"), at("Stipendi_Coach"));
  const std::vector<std::string> june30 = on(30, 6);
  EXPECT_EQ(std::count(june30.begin(), june30.end(), "Ritiro"), 1);
  EXPECT_EQ(std::count(june30.begin(), june30.end(), "Ingaggia_Avv"), 1);
}

}  // namespace
}  // namespace tarvolin
