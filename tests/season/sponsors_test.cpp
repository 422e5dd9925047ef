// Sponsors: the lapse, the computer clubs' assignment, the user's list and signing, the
// December payment and the check of the season's end.
#include "season/sponsors.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "world_fixture.h"

namespace tarvolin {
namespace {

// Follows a sponsor through a season on a table built by hand: signing or assignment links it to a
// club and pays the first rate, a later call pays again, the lapse cuts the link but remembers it
// in sponsor_scaduto, and the final check reads that memory to take money back. The link is stored
// on both the club and the sponsor, so the cases look at both sides. The user runs club 20 and
// every club starts with objective 3, so a case changes only what it is about.
class Sponsors : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g.db.squadra_id = 20;  // League B
    // Height and counter are emptied together, because sponsor() takes the next id from
    // tot_sponsor and sizes the table by it.
    g.db.grid_sponsor.create(0);
    g.db.tot_sponsor = 0;
    for (int t = 0; t < 92; ++t) g.db.grid_team.set(TeamCol::obb, t, 3.0);
  }
  // Appends a free sponsor and returns its id, which is also its row: the first call gives 0 and
  // the name Sponsor0, which the news texts below rely on.
  int sponsor(double champ, double objective, double amount) {
    Db& db = g.db;
    const int s = static_cast<int>(db.tot_sponsor);
    db.tot_sponsor += 1;
    db.grid_sponsor.resize(SponsorTable::columns, s + 1);
    db.grid_sponsor.set(SponsorCol::id, s, s);
    db.grid_sponsor.set(SponsorCol::name, s, "Sponsor" + std::to_string(s));
    db.grid_sponsor.set(SponsorCol::champ, s, champ);
    db.grid_sponsor.set(SponsorCol::obmin, s, objective);
    db.grid_sponsor.set(SponsorCol::soldi, s, amount);
    // 999 reads back as kNoClub, as the checks on sponsors left unassigned show.
    db.grid_sponsor.set(SponsorCol::team, s, 999.0);
    return s;
  }
};

TEST_F(Sponsors, ComputerClubsTakeTheRichestOfTheirLeagueAndObjective) {
  // League A clubs 0 and 1, objective 3; the user's League B club is never served.
  const int low = sponsor(5, 3, 200000);
  const int tie_first = sponsor(5, 3, 300000);
  const int tie_second = sponsor(5, 3, 300000);
  const int other_objective = sponsor(5, 2, 600000);
  const int nothing = sponsor(5, 3, 0);
  // The sixth call, so its id is 5, the number expected for club 16 below.
  sponsor(4, 3, 100000);
  g.db.grid_team.set(TeamCol::budget, 0, 1000.0);
  Assegnazione_Sponsor(g);
  EXPECT_EQ(g.db.sponsor_from_team(0), tie_first) << "the lower id on equal amounts";
  EXPECT_EQ(g.db.sponsor_from_team(1), tie_second);
  EXPECT_EQ(g.db.sponsor_from_team(2), low);
  EXPECT_EQ(g.db.sponsor_from_team(3), kNoClub) << "never an amount of 0, never a neighbour";
  EXPECT_EQ(g.db.team_from_sponsor(other_objective), kNoClub);
  EXPECT_EQ(g.db.team_from_sponsor(nothing), kNoClub);
  // The 1,000 already there plus the 300,000 of tie_first.
  EXPECT_EQ(g.db.budget_from_team(0), 301000);
  EXPECT_EQ(g.db.grid_sponsor.num(SponsorCol::contract_days, tie_first), 360);
  EXPECT_EQ(g.db.sponsor_from_team(16), 5) << "League B's sponsor goes to its first club";
  EXPECT_EQ(g.db.sponsor_from_team(20), kNoClub) << "the user chooses his own";
  // Clubs already served must be passed over and taken sponsors not handed out again, or this copy
  // would differ after the second run.
  const SponsorTable before = g.db.grid_sponsor;
  Assegnazione_Sponsor(g);
  EXPECT_EQ(g.db.grid_sponsor, before) << "a second run changes nothing";
}

// A sponsor is listed when it is free, belongs to the user's league and lies within one step of
// his objective: 2, 3 and 4 pass for 3, while 1 does not.
TEST_F(Sponsors, TheUsersListAndSigning) {
  const int two = sponsor(4, 2, 90000);
  sponsor(4, 1, 95000);  // two steps off his objective 3
  const int four = sponsor(4, 4, 85000);
  const int taken = sponsor(4, 3, 99000);
  g.db.grid_sponsor.set(SponsorCol::team, taken, 17.0);
  sponsor(5, 3, 300000);  // another league
  const int three = sponsor(4, 3, 80000);
  EXPECT_EQ(Sponsor_Disponibili(g), (std::vector<int>{two, four, three}));
  g.db.grid_team.set(TeamCol::budget, 20, 5000.0);
  Firma_Sponsor(g, four);
  EXPECT_EQ(g.db.sponsor_from_team(20), four);
  EXPECT_EQ(g.db.team_from_sponsor(four), 20);
  // 5,000 + 85,000 = 90,000.
  EXPECT_EQ(g.db.budget_from_team(20), 90000) << "into the budget, not the finances";
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Now it is Sponsor2 the Club20's new Sponsor !");
  EXPECT_EQ(g.db.grid_new.str(NewCol::msg, 0),
            "Your new Sponsor Sponsor2 gave you its first rate of 85,000 Denarius for the "
            "starting season budget. ##In January it will give you a second rate.");
}

TEST_F(Sponsors, SigningGoesBackToTheHubAndArmsTheTick) {
  testing::RecordingScreens screens;
  g.screens = &screens;
  const int s = sponsor(4, 3, 80000);
  Firma_Sponsor(g, s);
  EXPECT_EQ(screens.rooms, std::vector<Room>{kRoomHub});
  EXPECT_EQ(screens.ticks_armed, 1);
  // Signed while the level-up screen shows: it stays, the tick is armed all the same.
  screens.rooms.clear();
  // The current room decides whether signing moves to the hub.
  screens.room = kRoomLevelUp;
  Firma_Sponsor(g, sponsor(4, 3, 1000));
  EXPECT_TRUE(screens.rooms.empty());
  // The counter was not cleared with the rooms, so 2 means one for each signing.
  EXPECT_EQ(screens.ticks_armed, 2);
}

TEST_F(Sponsors, PaidAgainInDecemberAndGivenBackAfterAMissedTarget) {
  const int ours = sponsor(4, 3, 80000);
  const int theirs = sponsor(0, 5, 20000);
  Firma_Sponsor(g, ours);
  // Club 78 needs objective 5 to match the second sponsor; the other clubs still have 3, so none
  // of them can take it first.
  g.db.grid_team.set(TeamCol::obb, 78, 5.0);
  Assegnazione_Sponsor(g);
  ASSERT_EQ(g.db.sponsor_from_team(78), theirs);
  // Drops the news of the signing, so that the count below covers the payment alone.
  g.db.tot_news = 0;
  Contributo_Sponsor(g);
  // The second rate goes into the finances, unlike the first, which went into the budget.
  EXPECT_EQ(g.db.finanze_from_team(20), 80000);
  EXPECT_EQ(g.db.finanze_from_team(78), 20000);
  ASSERT_EQ(g.db.tot_news, 1) << "news for the user's club only";
  EXPECT_EQ(news_title(0), "The sponsor Sponsor0 donates 80,000 Denarius to Club20");

  // 28 June: every link ends; the check of 1 July still knows who held whom.
  Scadenza_Sponsor(g);
  // Once both ends of the link are cleared, sponsor_scaduto is the only record of the pair, so the
  // lapse has to run before the check.
  EXPECT_EQ(g.db.sponsor_from_team(20), kNoClub);
  EXPECT_EQ(g.db.team_from_sponsor(ours), kNoClub);
  EXPECT_EQ(g.db.grid_sponsor.num(SponsorCol::contract_days, ours), 0);
  EXPECT_EQ(g.db.sponsor_scaduto[20], ours);
  EXPECT_EQ(g.db.sponsor_scaduto[21], kNoClub);
  // The user's club finished 8th in League B (objective 3: missed at 8 or below); club 78
  // 13th of its First Division group (objective 5: missed only when last).
  g.db.grid_team.set(TeamCol::pos, 20, 8.0);
  g.db.grid_team.set(TeamCol::pos, 78, 13.0);
  g.db.tot_news = 0;
  Controllo_Sponsor(g);
  // One rate is taken back, not both: 80,000 - 80,000 = 0.
  EXPECT_EQ(g.db.finanze_from_team(20), 0);
  EXPECT_EQ(g.db.finanze_from_team(78), 20000);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club20 gave back 80000 Denarius to sponsor.");
  EXPECT_EQ(g.db.grid_new.str(NewCol::msg, 0),
            "Club20 gave back a fine of 80000 Denarius, to his sponsor Sponsor0, because missed "
            "the minimum target's achievement decided at the start of the season from Sponsor0.");
  // Each entry is reset after the check, so running it again would fine nobody for the same
  // season.
  for (double s : g.db.sponsor_scaduto) EXPECT_EQ(s, kNoClub) << "judged once";
}

TEST_F(Sponsors, TheMinimumTargets) {
  struct Case {
    double champ, objective, place, right;
    bool missed;
  };
  // Most pairs sit on either side of a limit, which depends on the league as well: with objective
  // 3, place 7 misses in championship 0 but is still enough in championship 3. The right can
  // overrule the place: 1 rescues a third place with objective 2, and 2 fails a twelfth place with
  // objective 5.
  const Case cases[] = {
      {0, 1, 2, 0, false},  {0, 1, 3, 0, true},  {3, 2, 3, 1, false},  {3, 2, 3, 0, true},
      {0, 3, 6, 0, false},  {0, 3, 7, 0, true},  {3, 3, 7, 0, false},  {3, 3, 8, 0, true},
      {1, 4, 10, 0, false}, {1, 4, 11, 0, true}, {5, 4, 11, 0, false}, {5, 4, 12, 0, true},
      {0, 5, 13, 0, false}, {0, 5, 14, 0, true}, {2, 5, 16, 0, false}, {2, 5, 12, 2, true},
  };
  int t = 0;
  // Case t is played by club t, and sponsor_scaduto is filled directly, as if the lapse had
  // already run.
  for (const Case& c : cases) {
    const int s = sponsor(c.champ, c.objective, 1000);
    g.db.grid_team.set(TeamCol::champ, t, c.champ);
    g.db.grid_team.set(TeamCol::pos, t, c.place);
    g.db.grid_team.set(TeamCol::diritto, t, c.right);
    g.db.sponsor_scaduto[t] = s;
    ++t;
  }
  Controllo_Sponsor(g);
  t = 0;
  for (const Case& c : cases) {
    // No rate was paid here, so a fine takes the finances from 0 to -1,000: the check does not
    // stop at zero.
    EXPECT_EQ(g.db.finanze_from_team(t), c.missed ? -1000 : 0) << "case " << t;
    ++t;
  }
}

// With the seed sponsors and the first objectives, every club's list holds a sponsor.
TEST(SeedSponsors, EveryClubCanChooseOne) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  testing::new_career(g, 5, 0);
  for (int club = 0; club < 92; ++club) {
    // Only the user's club changes and nothing is signed, so each club chooses from the same
    // untouched table.
    g.db.squadra_id = club;
    EXPECT_FALSE(Sponsor_Disponibili(g).empty()) << club;
  }
}

}  // namespace
}  // namespace tarvolin
