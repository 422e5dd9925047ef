// Club boards: who a club without a coach hires, warnings and dismissals by confidence, the
// daily pass over every club, and coach ids that never read as "no coach".
#include "season/boards.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "club_world.h"
#include "core/coaches.h"
#include "platform/bits.h"
#include "season/financial_crisis.h"
#include "season/standings.h"

namespace tarvolin {
namespace {

class Boards : public testing::ClubWorld {};

TEST_F(Boards, AClubWithoutACoachHiresTheBestFreeCoachItCanAfford) {
  without_coach(10);  // coach 10 (overall 40, wants 2,000) is free too
  const int a = free_coach(55, 3000), b = free_coach(55, 3000);
  free_coach(70, 7500);  // the allowance is 0.75 x 10,000: he wants too much
  const double coaches = g.db.tot_coach;
  Ingaggia_Coach(g, 10);
  EXPECT_EQ(g.db.tot_coach, coaches + 1) << "one weak coach made for the choice";
  EXPECT_EQ(g.db.team_from_coach(coaches), kNoClub) << "the weak coach stays free";
  EXPECT_EQ(g.db.coach_from_team(10), b) << "equal overalls: the later row";
  EXPECT_EQ(g.db.team_from_coach(a), kNoClub);
  EXPECT_EQ(g.db.team_from_coach(b), 10);
  EXPECT_EQ(g.db.stip_from_coach(b), 3000) << "paid what he wanted";
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, b), 3);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club10 recruits a new coach, Sur93 Name93");
  EXPECT_EQ(news_text(0), "CEO of Club10 has recruited coach Sur93 Name93.");
  EXPECT_EQ(rif1(0), -b);
  expect_one_to_one();
  Ingaggia_Coach(g, 10);
  EXPECT_EQ(g.db.tot_coach, coaches + 1) << "a club with a coach hires nobody";
}

TEST_F(Boards, AClubOverItsCapHiresOnlyAFreeCoachOrPaysAWeakOneInFull) {
  set_team(TeamCol::stip, 10, 14000.0);  // 4,000 over the cap: the allowance is -3,000
  set_team(TeamCol::stip, 11, 14000.0);
  without_coach(10);
  without_coach(11);
  const int unpaid = free_coach(20, 0);
  Ingaggia_Coach(g, 10);
  EXPECT_EQ(g.db.coach_from_team(10), unpaid) << "a coach who wants no wage is always affordable";
  const double coaches = g.db.tot_coach;
  Ingaggia_Coach(g, 11);
  EXPECT_EQ(g.db.tot_coach, coaches + 2) << "nobody affordable: a second weak coach";
  EXPECT_EQ(g.db.coach_from_team(11), coaches + 1);
  EXPECT_EQ(g.db.stip_from_coach(coaches + 1), 758) << "paid his full wanted wage";
  EXPECT_EQ(g.db.ab_from_coach(coaches + 1), 15);
  expect_one_to_one();
}

TEST_F(Boards, TheUsersCoachIsNeverHiredByAComputerClubNorHisClubGivenOne) {
  // The user's coach, out of work, is the best and cheapest free coach there is.
  without_coach(90);
  g.db.grid_coach.set(CoachCol::ab, 90, 99.0);
  g.db.grid_coach.set(CoachCol::ingaggio_voluto, 90, 0.0);
  without_coach(10);
  Ingaggia_Coach(g, 90);
  EXPECT_EQ(g.db.coach_from_team(90), kNoClub) << "the user's club waits for the user";
  Ingaggia_Coach(g, 10);
  EXPECT_NE(g.db.coach_from_team(10), 90);
  EXPECT_EQ(g.db.team_from_coach(90), kNoClub);
}

TEST_F(Boards, WarnedAtExactlyTwoOutsideJulyAndTheSecond) {
  struct Case {
    double confidence, day, month;
    bool coach;
    double after;
  };
  const Case cases[] = {
      {2, 3, 3, true, 1.99}, {2, 2, 3, true, 2},       {2, 15, 7, true, 2},
      {2, 1, 8, true, 1.99}, {1.99, 3, 3, true, 1.99}, {2.99, 3, 3, true, 2.99},
      {3, 3, 3, true, 3},    {2, 3, 3, false, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.confidence) + " on " + std::to_string(k.day) + "/" +
                 std::to_string(k.month));
    SetUp();
    set_date(k.day, k.month);
    set_team(TeamCol::fiducia, 30, k.confidence);
    if (!k.coach) without_coach(30);
    Licenzia_Coach(g, 30);
    EXPECT_DOUBLE_EQ(g.db.fiducia_from_team(30), k.after);
    const bool warned = k.after == 1.99 && k.confidence == 2;
    ASSERT_EQ(g.db.tot_news, warned ? 1 : 0);
    if (warned) {
      EXPECT_EQ(news_title(0), "Coach Sur30 Name30 is risking dismissal by his team");
      EXPECT_EQ(news_text(0),
                "After a recent bad period, CEO of Club30 has less trust in his coach Sur30 "
                "Name30.#Fans of Club30 say that another loses strip could be the last.");
    }
  }
}

TEST_F(Boards, AtOneOrLessTheCoachIsFiredAndTheBoardStartsAgainFromFive) {
  // 1.99 that lost a point reads 0.99.
  set_team(TeamCol::fiducia, 30, 1.99 - 1);
  Licenzia_Coach(g, 30);
  EXPECT_EQ(g.db.coach_from_team(30), kNoClub);
  EXPECT_EQ(g.db.team_from_coach(30), kNoClub);
  EXPECT_EQ(g.db.stip_from_coach(30), 0);
  EXPECT_EQ(g.db.fiducia_from_team(30), 5);
  ASSERT_EQ(g.db.tot_news, 1);
  EXPECT_EQ(news_title(0), "Club30 fired Coach Sur30!");
  EXPECT_EQ(news_text(0),
            "After last bad period, CEO of Club30 has fired Coach Sur30 Name30, rescinding his "
            "contract.#Now Club30 is looking for a new coach.");
  EXPECT_EQ(rif1(0), -30);
  EXPECT_TRUE(screens.messages.empty()) << "a computer club's news only";
  EXPECT_TRUE(screens.offers_opened.empty());
  // A club without a coach is neither fired nor warned.
  set_team(TeamCol::fiducia, 30, 0.0);
  Licenzia_Coach(g, 30);
  EXPECT_EQ(g.db.tot_news, 1);
}

TEST_F(Boards, TheUserFiredGetsTheMessageAndOneOfferAndHisClubStaysWithoutACoach) {
  set_team(TeamCol::fiducia, 90, 1.0);
  set_team(TeamCol::fiducia, 0, 0.5);  // club 0 is never offered
  set_team(TeamCol::fiducia, 40, 3.0);
  set_team(TeamCol::fiducia, 60, 3.0);
  Squadre_Unico(g);
  EXPECT_EQ(g.db.coach_from_team(90), kNoClub);
  EXPECT_EQ(g.db.team_from_coach(90), kNoClub);
  EXPECT_EQ(g.db.squadra_id, 90) << "his club until he takes the offer";
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0],
            "CEO fired you... #Now another team will offer to you a new duty as coach.#If you "
            "will refuse, you will be over, dear coach!");
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  EXPECT_EQ(screens.offers_opened[0].opt01, 60) << "the lowest confidence, the later row";
  Squadre_Unico(g);
  EXPECT_EQ(g.db.coach_from_team(90), kNoClub) << "never given a computer coach";
}

TEST_F(Boards, TheDailyPassHiresFiresAndClearsEveryWageBillInClubOrder) {
  // Club 5 fires its fine coach; club 10, later in the same pass, hires him.
  set_team(TeamCol::fiducia, 5, 1.0);
  g.db.grid_coach.set(CoachCol::ab, 5, 80.0);
  without_coach(10);
  for (int t = 0; t < 92; ++t) set_team(TeamCol::stip, t, 1000.0 + t);
  Squadre_Unico(g);
  EXPECT_EQ(g.db.coach_from_team(10), 5);
  EXPECT_EQ(g.db.coach_from_team(5), kNoClub) << "a club that fired today hires tomorrow";
  for (int t = 0; t < 92; ++t) EXPECT_EQ(g.db.stip_from_team(t), 0) << "club " << t;
  expect_one_to_one();
  Squadre_Unico(g);
  EXPECT_NE(g.db.coach_from_team(5), kNoClub);
  expect_one_to_one();
}

// The daily pass skips the four calls for a club with nothing to do. Clubs at the edges of
// "nothing" (a -0 to merge, a budget held as text, cash just covering four months, a NaN) end
// with the same cells, to the bit, the same change counts and the same news as when every
// routine is called for every club.
TEST_F(Boards, TheDailyPassSkipsOnlyClubsWhoseRoutinesWouldChangeNothing) {
  struct Club {
    double cash, budget, crisis, confidence, bill;
    bool coach = true;
    bool budget_text = false;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Club clubs[] = {
      {5000, 0, 0, 5, 100},            // nothing to do
      {1000, 0, 1, 5, 300},            // in crisis, merged, short of four months: nothing
      {1200, 0, 1, 5, 300},            // four months covered: leaves the crisis
      {-0.0, 0, 1, 5, 300},            // the merge writes cash -0 as +0
      {1000, -0.0, 1, 5, 300},         // ... and a budget of -0 as +0
      {1000, 0, 1, 5, 300, true, true},  // a budget of text "0" becomes a number
      {nan, 0, 1, 5, 300},             // NaN cash in crisis
      {1000, 50, 1, 5, 300},           // a budget to merge in crisis
      {-20000, 0, 0, 5, 100},          // enters a crisis
      {-5000, 0, 0, 5, 100},           // negative cash merges
      {5000, -1, 0, 5, 100},           // a negative budget merges
      {5000, 0, 0, 1, 100},            // fires his coach
      {5000, 0, 0, 2, 100},            // warns him
      {5000, 0, 0, 1.99, 100},         // warned already
      {5000, 0, 0, nan, 100},          // no number for the confidence
      {5000, 0, 0, 5, 100, false},     // hires a coach
  };
  const auto run = [&](bool every_routine) {
    SetUp();
    for (int i = 0; i < static_cast<int>(std::size(clubs)); ++i) {
      const Club& c = clubs[i];
      set_team(TeamCol::finanze, i, c.cash);
      if (c.budget_text) {
        g.db.grid_team.set(static_cast<int>(TeamCol::budget), i, std::string("0"));
      } else {
        set_team(TeamCol::budget, i, c.budget);
      }
      set_team(TeamCol::crisi, i, c.crisis);
      set_team(TeamCol::fiducia, i, c.confidence);
      set_team(TeamCol::stip, i, c.bill);
      if (!c.coach) without_coach(i);
    }
    if (every_routine) {
      for (int club = 0; club < count_of(g.db.tot_team); ++club) {
        Ingaggia_Coach(g, club);
        Licenzia_Coach(g, club);
        Togli_Crisi_Finanziarie(g, club);
        Crisi_Finanziarie(g, club);
        g.db.grid_team.set(TeamCol::stip, club, 0.0);
      }
    } else {
      Squadre_Unico(g);
    }
    const TeamTable& t = g.db.grid_team;
    // The merges at the edges write what they always wrote: +0 for -0, a number for a text.
    EXPECT_EQ(bits_of(t.num(TeamCol::finanze, 3)), 0u);
    EXPECT_EQ(bits_of(t.num(TeamCol::budget, 4)), 0u);
    EXPECT_FALSE(t.at(TeamCol::budget, 5).is_text());
    struct Seen {
      std::vector<uint64_t> bits;
      std::vector<std::string> texts;
      std::vector<uint64_t> writes;
      double news, coaches;
    } seen{{}, {}, {}, g.db.tot_news, g.db.tot_coach};
    for (int col = 0; col < t.width(); ++col) {
      seen.writes.push_back(t.stamp(col).writes);
      for (int row = 0; row < t.height(); ++row) {
        seen.bits.push_back(bits_of(t.at(col, row).raw_number()));
        seen.texts.push_back(t.at(col, row).raw_text());
      }
    }
    return seen;
  };
  const auto every = run(true);
  const auto skipping = run(false);
  EXPECT_EQ(skipping.bits, every.bits);
  EXPECT_EQ(skipping.texts, every.texts);
  EXPECT_EQ(skipping.writes, every.writes);
  EXPECT_EQ(skipping.news, every.news);
  EXPECT_EQ(skipping.coaches, every.coaches);
  EXPECT_GE(every.news, 4) << "the cases that act do act";

  // NaN cash in a crisis: the merge writes it again, and a NaN written is always logged.
  SetUp();
  set_team(TeamCol::finanze, 0, nan);
  set_team(TeamCol::crisi, 0, 1.0);
  set_team(TeamCol::stip, 0, 300.0);
  const uint64_t writes = g.db.grid_team.stamp(TeamCol::finanze).writes;
  Squadre_Unico(g);
  EXPECT_EQ(g.db.grid_team.stamp(TeamCol::finanze).writes, writes + 1);
}

TEST_F(Boards, CoachIdsNeverReadAsNoCoach) {
  // A long career's table: the next coaches would take rows 998 and 999.
  Db& db = g.db;
  while (db.tot_coach < 998) free_coach(10, 1e9);
  without_coach(10);
  g.db.grid_coach.set(CoachCol::ingaggio_voluto, 10, 1e9);
  Ingaggia_Coach(g, 10);
  without_coach(11);
  set_team(TeamCol::tetto, 11, 0.0);  // affords nobody: takes the second weak coach
  Ingaggia_Coach(g, 11);
  EXPECT_EQ(db.tot_coach, 1002);
  EXPECT_EQ(db.coach_from_team(10), 998);
  EXPECT_EQ(db.coach_from_team(11), 1001) << "row 999 is skipped";
  EXPECT_EQ(db.team_from_coach(999), kNoClub);
  EXPECT_EQ(db.grid_coach.str(CoachCol::surname, 999), "") << "a blank that is nobody";
  // Free, wanting nothing and the best there is, the blank is still never hired.
  db.grid_coach.set(CoachCol::ab, 999, 100.0);
  without_coach(12);
  Ingaggia_Coach(g, 12);
  EXPECT_EQ(db.coach_from_team(12), 12);
  expect_one_to_one();
  // Nor ranked: every other coach gets one of the ranks 1 .. count - 1.
  Ordina_Ranking(g);
  EXPECT_EQ(db.grid_coach.num(CoachCol::ranking_pos, 999), -1);
  std::vector<bool> seen(static_cast<size_t>(db.tot_coach), false);
  for (int c = 0; c < static_cast<int>(db.tot_coach); ++c) {
    if (c == 999) continue;
    const int rank = static_cast<int>(db.grid_coach.num(CoachCol::ranking_pos, c));
    ASSERT_TRUE(rank >= 1 && rank < db.tot_coach && !seen[rank]) << "coach " << c;
    seen[rank] = true;
  }
}

}  // namespace
}  // namespace tarvolin
