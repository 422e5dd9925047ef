// Whole seasons with the autopilot's market on, through the headless driver's career: every day
// each move of a player is checked against what may make it, and the counts and the signing
// reports against the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "career.h"
#include "platform/rounding.h"
#include "test_support.h"

namespace tarvolin {
namespace {

struct Row {
  double club, pending, days;
  std::string who;  // surname, first name and year of birth: a row given to a new player differs
};

std::string who(const Db& db, int id) {
  return db.surname_from_player(id) + " " + db.name_from_player(id) + " " +
         std::to_string(db.born_from_player(id));
}

class MarketChecker {
 public:
  explicit MarketChecker(sim::Career& c) : c_(c) {}

  void day() {
    Db& db = c_.g.db;
    const int user = row_of(db.squadra_id);
    std::vector<Row> before(count_of(db.tot_player));
    for (int id = 0; id < static_cast<int>(before.size()); ++id)
      before[id] = {db.team_from_player(id), db.impegnato_from_player(id),
                    db.scadenza_from_player(id), who(db, id)};
    const size_t sales_before = c_.pilot().market.sales.size();
    const size_t releases_before = c_.pilot().market.released.size();
    const size_t swaps_before = c_.pilot().market.swaps.size();
    ASSERT_TRUE(c_.play_day());
    const std::string on = date();
    const bool window = db.mese_curr == 7 || db.mese_curr == 8 || db.mese_curr == 1;
    for (int id = 0; id < static_cast<int>(before.size()); ++id) {
      const Row& b = before[id];
      const double now = db.team_from_player(id);
      if (now == b.club || who(db, id) != b.who) continue;
      ++moves;
      if (traded_today(id, b.club, now, swaps_before)) continue;
      if (now == user) {
        // He came through an answer of today to one of the user's offers.
        EXPECT_TRUE(answered_today(db, id, b.club)) << "player " << id << " joined on " << on;
        continue;
      }
      EXPECT_FALSE(b.pending) << "player " << id << " moved with an offer pending on " << on;
      if (b.club == user && now != kNoClub) {
        EXPECT_TRUE(sold_today(id, now, sales_before))
            << "player " << id << " left the user's club for " << now << " on " << on;
      }
      // A player leaves the user's club for the free agents when the user releases him or his
      // contract runs out, never by the computer clubs' hand.
      if (b.club == user && now == kNoClub) {
        const auto& r = c_.pilot().market.released;
        const bool released = std::find(r.begin() + releases_before, r.end(), id) != r.end();
        EXPECT_TRUE(released || b.days <= 1) << "player " << id << " let go on " << on;
      }
      // A sale keeps his contract running. One released and signed by another club on the same
      // day (a release may come on any day) starts a contract of whole years instead.
      const double days = db.scadenza_from_player(id);
      const bool whole_years = std::fmod(days + 1, 365) == 0 || std::fmod(days, 365) == 0;
      const bool through_free_agents = whole_years && days != b.days - 1;
      if (b.club != kNoClub && now != kNoClub && !through_free_agents) {
        EXPECT_TRUE(window) << "player " << id << " sold on " << on;
      }
    }
    std::vector<int> count(count_of(db.tot_team), 0);
    for (int id = 0; id < count_of(db.tot_player); ++id) {
      const int club = row_of(db.team_from_player(id));
      if (club >= 0 && club < static_cast<int>(count.size())) ++count[club];
    }
    for (int t = 0; t < static_cast<int>(count.size()); ++t)
      EXPECT_EQ(db.numgioc_from_team(t), count[t]) << "club " << t << " on " << on;
    // One signing report a day; the season start and the title reinforcement come before the
    // day's reset, so 1 July and 7 June may have two.
    int reports = 0;
    for (int i = 0; i < count_of(db.tot_news); ++i) {
      if (db.grid_new.num(NewCol::giorno, i) != db.giorno_curr ||
          db.grid_new.num(NewCol::mese, i) != db.mese_curr ||
          db.grid_new.num(NewCol::anno, i) != db.anno_curr)
        continue;
      const std::string t = db.grid_new.str(NewCol::title, i);
      reports += t.find(" has engaged ") != std::string::npos ||
                 t.find(" is now a player of ") != std::string::npos;
    }
    const bool two =
        (db.giorno_curr == 1 && db.mese_curr == 7) || (db.giorno_curr == 7 && db.mese_curr == 6);
    EXPECT_LE(reports, two ? 2 : 1) << on;
    signing_reports += reports;
  }

  std::string date() const {
    const Db& db = c_.g.db;
    return std::to_string(to_int(db.giorno_curr)) + "/" + std::to_string(to_int(db.mese_curr)) +
           "/" + std::to_string(to_int(db.anno_curr));
  }

  int moves = 0, signing_reports = 0;

 private:
  // A one-for-one trade of today moved him between the user's club and that club.
  bool traded_today(int id, double from, double to, size_t first) const {
    const auto& swaps = c_.pilot().market.swaps;
    for (size_t k = first; k < swaps.size(); ++k) {
      const sim::MarketLog::Swap& s = swaps[k];
      if ((s.in == id && s.club == from && to == c_.g.db.squadra_id) ||
          (s.out == id && to == s.club && from == c_.g.db.squadra_id))
        return true;
    }
    return false;
  }
  bool sold_today(int id, double club, size_t from) const {
    const auto& sales = c_.pilot().market.sales;
    for (size_t k = from; k < sales.size(); ++k)
      if (sales[k].player == id && sales[k].club == club) return true;
    return false;
  }
  static bool answered_today(const Db& db, int id, double from) {
    auto today = [&](auto& t, auto giorno, auto mese, auto anno, int r) {
      return t.num(giorno, r) == db.giorno_curr && t.num(mese, r) == db.mese_curr &&
             t.num(anno, r) == db.anno_curr;
    };
    const IngaggioTable& in = db.grid_ingaggio;
    for (int r = 0; r < count_of(db.tot_ingaggio); ++r)
      if (from == kNoClub && in.num(IngaggioCol::player, r) == id &&
          in.num(IngaggioCol::risp, r) == 1 &&
          today(in, IngaggioCol::giorno, IngaggioCol::mese, IngaggioCol::anno, r))
        return true;
    const AcquistoTable& ac = db.grid_acquisto;
    for (int r = 0; r < count_of(db.tot_acquisto); ++r)
      if (ac.num(AcquistoCol::player, r) == id && ac.num(AcquistoCol::seller_team, r) == from &&
          ac.num(AcquistoCol::risp, r) == 1 &&
          today(ac, AcquistoCol::giorno, AcquistoCol::mese, AcquistoCol::anno, r))
        return true;
    return false;
  }

  sim::Career& c_;
};

TEST(MarketSeasons, EveryMoveHasItsCauseAndEveryCountHoldsDayByDay) {
  struct Case {
    uint64_t seed;
    int club, seasons;
  };
  for (const Case& k : {Case{5, 84, 2}, Case{12, 30, 2}}) {
    SCOPED_TRACE("seed " + std::to_string(k.seed) + " club " + std::to_string(k.club));
    testing::TempDir dir;
    testing::InDir in(dir.path());
    sim::Career c(k.seed);
    c.market = true;
    c.start("Aldo", "Verdi", k.club);
    MarketChecker check(c);
    int starts = 0;
    while (starts < k.seasons && !::testing::Test::HasFatalFailure()) {
      check.day();
      starts += c.g.db.giorno_curr == 1 && c.g.db.mese_curr == 7;
    }
    const sim::MarketLog& log = c.pilot().market;
    EXPECT_EQ(log.contract_offers, k.seasons);
    EXPECT_EQ(log.market_offers, k.seasons);
    EXPECT_EQ(log.renewals, k.seasons);
    EXPECT_EQ(log.trade_requests, k.seasons);
    EXPECT_EQ(log.swaps.size(), static_cast<size_t>(k.seasons)) << "each request's first option";
    EXPECT_GT(log.purchase_offers, 0);
    EXPECT_GT(check.moves, 150 * k.seasons) << "the computer clubs' market moved players";
    EXPECT_GT(check.signing_reports, 5 * k.seasons) << "the computer signings were reported";
  }
}

}  // namespace
}  // namespace tarvolin
