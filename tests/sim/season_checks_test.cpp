// Whole seasons through the headless driver's career and autopilot, checked day by day: the
// calendars of every season start, the league by its last round, the salary days, the moves
// between championships and the leap days.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "career.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// League rows come first and the 32 cup rows after them. Home and away, 14 clubs play 14 * 13 =
// 182 matches and 16 clubs play 240, so 2 * 182 + 4 * 240 = 1324. The sizes add up to the 92
// clubs.
constexpr int kLeagueRows = 1324, kSeasonRows = 1356;
constexpr std::array<int, 6> kSizes = {14, 14, 16, 16, 16, 16};

struct SeasonLog {
  // The count reveals a salary paid twice on one day, which the set of dates would swallow.
  int salary_days = 0;
  std::set<int> salary_dates;  // day of the month of each
};

class Checker {
 public:
  explicit Checker(sim::Career& c) : c_(c) {}

  // Plays a day and checks what its new date calls for.
  void day() {
    Db& db = c_.g.db;
    std::array<double, 92> champ_before{};
    // Copied before the day is played, because 1 July rewrites the championships and the moves can
    // be told only from the old ones.
    for (int t = 0; t < 92; ++t) champ_before[t] = db.champ_from_team(t);
    ASSERT_TRUE(c_.play_day()) << date();
    const double d = db.giorno_curr, m = db.mese_curr;
    if (m == 2 && d == 29) leap_days.insert(static_cast<int>(db.anno_curr));
    // Comes before season_start, which opens a new log entry: news of 1 July still belongs to the
    // season that is ending.
    count_salary_news();
    if (d == 1 && m == 7) season_start(champ_before);
    if (d == 18 && m == 4) league_over();
  }

  std::string date() const {
    const Db& db = c_.g.db;
    return std::to_string(static_cast<int>(db.giorno_curr)) + "/" +
           std::to_string(static_cast<int>(db.mese_curr)) + "/" +
           std::to_string(static_cast<int>(db.anno_curr));
  }

  // Starts with one entry, so back() is valid before the first 1 July.
  std::vector<SeasonLog> seasons{1};
  std::set<int> leap_days;
  int season_starts = 0;

 private:
  void count_salary_news() {
    const Db& db = c_.g.db;
    for (int i = 0; i < static_cast<int>(db.tot_news); ++i) {
      if (db.grid_new.num(NewCol::arrivo, i) != 1 ||
          db.grid_new.num(NewCol::giorno, i) != db.giorno_curr ||
          db.grid_new.num(NewCol::mese, i) != db.mese_curr)
        continue;
      // A payment is known by its exact English title, so rewording that news or playing in
      // another language would leave the count at zero.
      if (db.grid_new.str(NewCol::title, i) != "Monthly total amount players salaries") continue;
      seasons.back().salary_days += 1;
      seasons.back().salary_dates.insert(static_cast<int>(db.giorno_curr));
    }
  }

  void season_start(const std::array<double, 92>& before) {
    const Db& db = c_.g.db;
    ++season_starts;
    seasons.emplace_back();
    ASSERT_EQ(db.tot_match, kSeasonRows) << date();
    for (int r = 0; r < kSeasonRows; ++r) {
      const double code = db.champ_from_match(r);
      if (r < kLeagueRows) {
        ASSERT_TRUE(code >= 0 && code <= 5) << date() << " row " << r;
      } else {
        ASSERT_EQ(code, 1000) << date() << " row " << r;
      }
      // A new calendar has no match played; league_over expects 1 in this same column for the
      // league rows.
      ASSERT_EQ(db.grid_match.num(MatchCol::svolta, r), 0) << date() << " row " << r;
    }
    std::array<int, 6> sizes{};
    int up = 0, down = 0;
    for (int t = 0; t < 92; ++t) {
      const double now = db.champ_from_team(t);
      // The championship code is used as an index here, so it has to lie between 0 and 5.
      ++sizes[static_cast<int>(now)];
      // The two First Division groups are one level.
      const double level_now = now <= 1 ? 1 : now, level_before = before[t] <= 1 ? 1 : before[t];
      // A rise in the code counts as up and a fall as down, one per club however far it moves.
      // From 2 to 3 is one up, while from 0 to 1 is no move, as both become 1.
      up += level_now > level_before;
      down += level_now < level_before;
      EXPECT_EQ(db.diritto_from_team(t), 0) << date() << " club " << t;
    }
    EXPECT_EQ(sizes, kSizes) << date();
    EXPECT_EQ(up, 13) << date();
    EXPECT_EQ(down, 13) << date();
  }

  void league_over() {
    const Db& db = c_.g.db;
    std::array<double, 6> wins{}, losses{}, diff{};
    for (int r = 0; r < kLeagueRows; ++r)
      ASSERT_EQ(db.grid_match.num(MatchCol::svolta, r), 1) << date() << " row " << r;
    for (int t = 0; t < 92; ++t) {
      const int champ = static_cast<int>(db.champ_from_team(t));
      // A win is worth two points and a loss none, and with no draws wins and losses fill every
      // round: 15 wins in 26 rounds mean 11 losses and 30 points.
      EXPECT_EQ(db.pti_from_team(t), 2 * db.wins_from_team(t)) << date() << " club " << t;
      EXPECT_EQ(db.wins_from_team(t) + db.loses_from_team(t), db.ngiornate_from_champ(champ))
          << date() << " club " << t;
      wins[champ] += db.wins_from_team(t);
      losses[champ] += db.loses_from_team(t);
      diff[champ] += db.grid_team.num(TeamCol::point_diff, t);
    }
    // Each match gives one win and one loss inside the same championship, and the winner's margin
    // cancels the loser's, so the sums must balance.
    for (int champ = 0; champ < 6; ++champ) {
      EXPECT_EQ(wins[champ], losses[champ]) << date() << " championship " << champ;
      EXPECT_EQ(diff[champ], 0) << date() << " championship " << champ;
    }
  }

  sim::Career& c_;
};

// Plays whole seasons of a career and checks them; returns what it saw.
void play_seasons(Checker& check, sim::Career& c, int seasons) {
  while (check.season_starts < seasons) {
    check.day();
    if (::testing::Test::HasFatalFailure()) return;
  }
  // Every whole season paid twelve times, each on the 10th (the last entry is the season just
  // begun).
  for (size_t s = 0; s + 1 < check.seasons.size(); ++s) {
    EXPECT_EQ(check.seasons[s].salary_days, 12) << "season " << s;
    EXPECT_EQ(check.seasons[s].salary_dates, std::set<int>{10}) << "season " << s;
  }
  // Play stops on a 1 July, before the next sponsor choice is due, so the choices equal the
  // seasons played.
  EXPECT_EQ(c.pilot().sponsor_choices, seasons) << "one choice each 3 July";
}

TEST(WholeSeasons, TwoSeasonsAtClubsOfThreeLevels) {
  struct Case {
    uint64_t seed;
    int club;
  };
  for (const Case& k : {Case{11, 85}, Case{3, 2}, Case{29, 50}}) {
    // Names the seed and club in any failure, since the checks below are the same for all three
    // cases.
    SCOPED_TRACE("seed " + std::to_string(k.seed) + " club " + std::to_string(k.club));
    testing::TempDir dir;
    testing::InDir in(dir.path());
    sim::Career c(k.seed);
    c.start("Aldo", "Verdi", k.club);
    Checker check(c);
    play_seasons(check, c, 2);
    // 26 rounds is the shortest league, 14 clubs meeting twice; clubs in a championship of 16 play
    // 30, so the bound holds at every level.
    EXPECT_GE(c.pilot().call_ups, 2 * 26)
        << "every league match of the user went through the call-up";
  }
}

TEST(WholeSeasons, ACareerOfTwentySeasonsWithItsLeapDays) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(7);
  c.start("Aldo", "Verdi", 20);
  Checker check(c);
  play_seasons(check, c, 20);
  // The twentieth 1 July falls in 2037, so play begins in the season of 2017-18, and these are the
  // leap years whose 29 February it crosses.
  EXPECT_EQ(check.leap_days, (std::set<int>{2020, 2024, 2028, 2032, 2036}));
  EXPECT_EQ(c.g.db.anno_curr, 2037);
  EXPECT_GT(c.pilot().level_ups, 0) << "the user's coach gained levels on the way";
}

}  // namespace
}  // namespace tarvolin
