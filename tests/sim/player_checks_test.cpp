// Whole seasons through the headless driver, the players checked after every day: skills and
// condition in range, potential never rising, rosters and the user's wage bill matching a
// recount, no match-only mark left behind, retirements only on 30 June.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career.h"
#include "season/wages.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// What a row held when the day began.
struct Before {
  double club, salary, days, born, potential;
  std::string name;
  bool veteran;  // a player with a club, older than 34
};

class PlayerChecker {
 public:
  explicit PlayerChecker(sim::Career& c) : c_(c) {}

  void day() {
    const Db& db = c_.g.db;
    std::vector<Before> before;
    for (int id = 0; id < static_cast<int>(db.tot_player); ++id)
      before.push_back({db.team_from_player(id), db.stip_from_player(id),
                        db.scadenza_from_player(id), db.born_from_player(id),
                        db.potenziale_from_player(id), db.name_from_player(id),
                        db.team_from_player(id) != kNoClub && db.age_from_player(id) > 34});
    ASSERT_TRUE(c_.play_day()) << date();
    if (db.giorno_curr == 1 && db.mese_curr == 7) ++season_starts;
    players(before);
    clubs(before);
  }

  int season_starts = 0, retirements = 0, expiries = 0, developments = 0;

 private:
  std::string date() const {
    const Db& db = c_.g.db;
    return std::to_string(static_cast<int>(db.giorno_curr)) + "/" +
           std::to_string(static_cast<int>(db.mese_curr)) + "/" +
           std::to_string(static_cast<int>(db.anno_curr));
  }

  void players(const std::vector<Before>& before) {
    const Db& db = c_.g.db;
    const bool june_30 = db.giorno_curr == 30 && db.mese_curr == 6;
    int veterans_gone = 0, rows_renewed = 0;
    for (int id = 0; id < static_cast<int>(db.tot_player); ++id) {
      for (PlayerCol col = PlayerCol::tirolibero; col <= PlayerCol::intuito;
           col = static_cast<PlayerCol>(static_cast<int>(col) + 1)) {
        const double v = db.grid_player.num(col, id);
        ASSERT_TRUE(v >= 1 && v <= 100) << date() << " player " << id << " skill " << v;
      }
      const double cond = db.cond_from_player(id), inj = db.inj_from_player(id);
      ASSERT_TRUE(cond >= 1 && cond <= 100) << date() << " player " << id << " condition " << cond;
      ASSERT_TRUE(inj == kAvailable || inj == kSuspended || (inj >= 0 && inj <= 34))
          << date() << " player " << id << " code " << inj << " outside a match";
      if (id >= static_cast<int>(before.size())) continue;
      const Before& b = before[id];
      if (regenerated(b, id)) {
        veterans_gone += b.veteran;
        ++rows_renewed;
        continue;
      }
      ASSERT_LE(db.potenziale_from_player(id), b.potential) << date() << " player " << id;
      developments += db.potenziale_from_player(id) < b.potential;
    }
    // Retirements make veterans' rows young free agents on 30 June; on any other day a row is
    // made anew only by a rare death.
    if (june_30) {
      retirements += veterans_gone;
    } else {
      ASSERT_LE(rows_renewed, 1) << date() << ": rows made anew off 30 June";
    }
  }

  bool regenerated(const Before& b, int id) const {
    const Db& db = c_.g.db;
    return db.born_from_player(id) != b.born || db.name_from_player(id) != b.name;
  }

  void clubs(const std::vector<Before>& before) {
    const Db& db = c_.g.db;
    std::vector<int> count(92, 0);
    for (int id = 0; id < static_cast<int>(db.tot_player); ++id) {
      const double club = db.team_from_player(id);
      if (club != kNoClub) ++count[static_cast<int>(club)];
    }
    for (int t = 0; t < 92; ++t)
      ASSERT_EQ(db.numgioc_from_team(t), count[t]) << date() << " club " << t;
    // The pass rebuilds the bill from the players it visits: one whose contract ran out in it,
    // or who retired after it on 30 June, still counts today, unless a sale has had the bill
    // recounted since.
    const double user = db.squadra_id;
    const bool june_30 = db.giorno_curr == 30 && db.mese_curr == 6;
    double leavers = 0;
    for (int id = 0; id < static_cast<int>(before.size()); ++id) {
      const Before& b = before[id];
      if (b.club != user || db.team_from_player(id) == user) continue;
      if (b.days <= 1) ++expiries;
      if (b.days <= 1 || (june_30 && regenerated(b, id))) leavers += b.salary;
    }
    const double bill = db.stip_from_team(user), sum = club_wage_sum(db, user);
    ASSERT_TRUE(bill == sum || (leavers > 0 && bill == sum + leavers))
        << date() << ": bill " << bill << ", salaries " << sum << ", leavers " << leavers;
  }

  sim::Career& c_;
};

TEST(PlayerSeasons, TwoSeasonsHoldDayByDay) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(5);
  c.start("Aldo", "Verdi", 9);  // four of its players have a year left
  PlayerChecker check(c);
  while (check.season_starts < 2 && !::testing::Test::HasFatalFailure()) check.day();
  EXPECT_GT(check.retirements, 0);
  EXPECT_GT(check.expiries, 0);
  EXPECT_GT(check.developments, 0);
}

}  // namespace
}  // namespace tarvolin
