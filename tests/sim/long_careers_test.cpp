// Careers of forty seasons through the real daily tick, as a player who keeps the game for years
// would have them: every 1 July's save and one other day's save of each season is loaded into a
// fresh program, which must take it and play a day on. A career a save cannot carry on is lost.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "career.h"
#include "core/save_file.h"
#include "test_support.h"

namespace tarvolin {
namespace {

struct LongCareer {
  uint64_t seed;
  int club;
  bool market;
};

class LongCareers : public ::testing::TestWithParam<LongCareer> {};

// Loads the slot as CONTINUE does, in a program of its own, and plays the next day.
void expect_continues(const std::string& path, const std::string& when) {
  sim::Career fresh(99);
  ASSERT_TRUE(fresh.load(path)) << when << ": the save does not load";
  const double day = fresh.g.db.giorno_curr;
  ASSERT_TRUE(fresh.play_day()) << when << ": the loaded career does not play its day";
  EXPECT_TRUE(fresh.game_over() || fresh.g.db.giorno_curr != day) << when;
}

TEST_P(LongCareers, EverySeasonsSavesLoadAndPlayOn) {
  constexpr int kSeasons = 40;
  const LongCareer& k = GetParam();
  testing::TempDir dir;
  testing::InDir in(dir.path());
  sim::Career c(k.seed);
  c.market = k.market;
  c.start("Aldo", "Verdi", k.club);
  int season = 0, day_of_season = 0, loads = 0;
  while (season < kSeasons && !c.game_over()) {
    ASSERT_TRUE(c.play_day()) << "season " << season;
    ++day_of_season;
    const Db& db = c.g.db;
    const bool new_season = db.giorno_curr == 1 && db.mese_curr == 7;
    // One more day each season, somewhere else in the year each time.
    const bool other_day = day_of_season == 1 + (season * 97 + static_cast<int>(k.seed)) % 360;
    if (!new_season && !other_day) continue;
    const std::string when = std::to_string(static_cast<int>(db.giorno_curr)) + "/" +
                             std::to_string(static_cast<int>(db.mese_curr)) + "/" +
                             std::to_string(static_cast<int>(db.anno_curr));
    const FileStatus saved = save_game(c.g, kRoomHub, "save.ini");
    ASSERT_TRUE(saved.ok()) << when << ": " << saved.detail;
    expect_continues("save.ini", when);
    ++loads;
    if (new_season) {
      ++season;
      day_of_season = 0;
    }
  }
  EXPECT_EQ(season, kSeasons) << "the career went on to its fortieth season";
  EXPECT_GE(loads, 2 * kSeasons - 1);
}

INSTANTIATE_TEST_SUITE_P(Careers, LongCareers,
                         ::testing::Values(LongCareer{4, 20, false}, LongCareer{11, 30, true},
                                           LongCareer{1, 85, false}),
                         [](const ::testing::TestParamInfo<LongCareer>& p) {
                           return "seed" + std::to_string(p.param.seed) + "_club" +
                                  std::to_string(p.param.club) +
                                  (p.param.market ? "_market" : "");
                         });

}  // namespace
}  // namespace tarvolin
