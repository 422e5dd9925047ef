// Coaches and clubs through whole seasons of the headless driver: one coach to a club every
// day, computer boards that fire and hire, and the user fired and going on, fired and
// refusing, or fired in a saved game that is loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career.h"
#include "core/save_file.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// Every club names at most one coach who names it back; every coach with a club is named by
// it; no club names the blank row that stands for "no coach". Returns the first fault.
std::string one_to_one_fault(const Db& db) {
  for (int t = 0; t < static_cast<int>(db.tot_team); ++t) {
    const double c = db.coach_from_team(t);
    if (c == kNoClub) continue;
    if (!(c >= 0 && c < db.tot_coach) || db.team_from_coach(c) != t)
      return "club " + std::to_string(t) + " names coach " + std::to_string(c);
  }
  for (int c = 0; c < static_cast<int>(db.tot_coach); ++c) {
    const double t = db.team_from_coach(c);
    if (t != kNoClub && db.coach_from_team(t) != c)
      return "coach " + std::to_string(c) + " says club " + std::to_string(t);
  }
  return {};
}

std::string date(const Db& db) {
  return std::to_string(static_cast<int>(db.giorno_curr)) + "/" +
         std::to_string(static_cast<int>(db.mese_curr)) + "/" +
         std::to_string(static_cast<int>(db.anno_curr));
}

// The user's board loses its patience: the next day's board pass fires him.
void board_gives_up(sim::Career& c) {
  c.g.db.grid_team.set(TeamCol::fiducia, static_cast<int>(c.g.db.squadra_id), 1.0);
}

TEST(CoachMoves, OneCoachToAClubEveryDayWhileBoardsFireAndHireAndTheUserMoves) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(11);
  c.start("Aldo", "Verdi", 40);
  Db& db = c.g.db;
  const int first_club = static_cast<int>(db.squadra_id);
  int fired = 0, days = 0;
  std::vector<double> coach(92);
  for (int t = 0; t < 92; ++t) coach[t] = db.coach_from_team(t);
  while (db.anno_curr < 2019 || db.mese_curr < 7) {
    // In the second season's December his board gives up on him.
    if (db.anno_curr == 2018 && db.mese_curr == 12 && db.giorno_curr == 1) board_gives_up(c);
    ASSERT_TRUE(c.play_day()) << date(db);
    ++days;
    ASSERT_EQ(one_to_one_fault(db), "") << date(db);
    ASSERT_EQ(db.team_from_coach(db.id_allenatore), db.squadra_id)
        << date(db) << ": the user coaches his club at the end of every day";
    for (int t = 0; t < 92; ++t) {
      const double now = db.coach_from_team(t);
      if (coach[t] == kNoClub && t != db.squadra_id) {
        ASSERT_NE(now, kNoClub) << date(db) << ": club " << t << " hires the day after";
      }
      fired += now == kNoClub && coach[t] != kNoClub;
      coach[t] = now;
    }
  }
  EXPECT_EQ(days, 2 * 365);
  EXPECT_GE(c.pilot().dismissal_offers, 1);
  EXPECT_GE(c.pilot().clubs_taken, 1);
  EXPECT_NE(db.squadra_id, first_club) << "the user took the offered club";
  EXPECT_GT(fired, 1) << "computer boards fire coaches too";
  EXPECT_FALSE(c.game_over());
}

TEST(CoachMoves, AFiredCoachWhoRefusesTheOfferEndsHisCareer) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(3);
  c.autopilot().accept_offers = false;
  RecordingSystemServices sys;
  c.g.sys = &sys;
  c.start("Aldo", "Verdi", 20);
  for (int d = 0; d < 5; ++d) ASSERT_TRUE(c.play_day());
  board_gives_up(c);
  ASSERT_TRUE(c.play_day());
  EXPECT_TRUE(c.game_over());
  EXPECT_EQ(c.pilot().dismissal_offers, 1);
  ASSERT_FALSE(sys.messages().empty());
  EXPECT_EQ(sys.messages().back(), "CEO fired you and you didn't accept any offers... GAME OVER.");
  const double day = c.g.db.giorno_curr;
  EXPECT_TRUE(c.play_day());
  EXPECT_EQ(c.g.db.giorno_curr, day) << "an ended career plays no more days";
}

TEST(CoachMoves, ACareerSavedWithTheCoachOutOfWorkOffersHimAClubAgainWhenLoaded) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  {
    sim::Career c(5);
    c.start("Aldo", "Verdi", 30);
    c.g.db.autosave = 1;
    for (int d = 0; d < 3; ++d) ASSERT_TRUE(c.play_day());
    board_gives_up(c);
    ASSERT_TRUE(c.play_day());  // fired; the day's autosave holds him out of work
    ASSERT_EQ(c.pilot().dismissal_offers, 1);
  }
  sim::Career loaded(5);
  ASSERT_TRUE(loaded.load("save.ini"));
  Db& db = loaded.g.db;
  EXPECT_EQ(db.team_from_coach(db.id_allenatore), kNoClub);
  const NewTeamOffer* offer = loaded.autopilot().new_team_offer(loaded.g);
  ASSERT_NE(offer, nullptr) << "offered again, not left with no coach";
  EXPECT_EQ(offer->opt0, 1);
  ASSERT_TRUE(loaded.play_day());
  EXPECT_EQ(loaded.pilot().clubs_taken, 1);
  EXPECT_EQ(db.team_from_coach(db.id_allenatore), db.squadra_id);
  EXPECT_EQ(db.coach_from_team(db.squadra_id), db.id_allenatore);
  EXPECT_EQ(one_to_one_fault(db), "");
}

}  // namespace
}  // namespace tarvolin
