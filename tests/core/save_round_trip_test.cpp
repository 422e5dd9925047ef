// Whatever the game saves, it loads: careers played day by day, saved, loaded
// into a fresh program and compared field by field and cell by cell.
#include <gtest/gtest.h>

#include "core/save_file.h"
#include "real_career.h"
#include "test_support.h"

namespace tarvolin {
namespace {

// Every saved field of the description and every saved table, as saving wrote them.
void expect_same_saved_state(Db& saved, Db& loaded) {
  for (const SavedKey& k : saved_keys()) {
    if (k.when == SavedKey::When::job_offers && saved.PROPOSTA != 1) continue;
    if (k.when == SavedKey::When::favourite && k.index > saved.lista_selezionati[0]) continue;
    if (k.text) {
      EXPECT_EQ(saved.*k.text, loaded.*k.text) << k.key;
    } else if (k.key == "i10") {
      EXPECT_EQ(loaded.pause, 0) << "a loaded game answers taps";
    } else {
      EXPECT_EQ(k.number(saved), k.number(loaded)) << k.key;
    }
  }
  for (const SavedTable& t : saved_tables()) {
    const Table& a = t.of(saved);
    const Table& b = t.of(loaded);
    ASSERT_EQ(a.width(), b.width()) << t.key;
    ASSERT_EQ(a.height(), b.height()) << t.key;
    for (int r = 0; r < a.height(); ++r)
      for (int c = 0; c < a.width(); ++c)
        ASSERT_TRUE(a.at(c, r) == b.at(c, r)) << t.key << " column " << c << " row " << r;
  }
}

struct Career {
  uint64_t seed;
  int club;
  int days;
};

class SaveRoundTrip : public ::testing::TestWithParam<Career> {};

TEST_P(SaveRoundTrip, APlayedCareerLoadsBackAsItWasSaved) {
  testing::TempDir dir;
  testing::InDir in(dir.path());
  Game g;
  testing::play_real_career(g, GetParam().seed, GetParam().club, GetParam().days);
  ASSERT_GT(g.db.tot_match, 0);
  int played = 0;
  for (int r = 0; r < count_of(g.db.tot_match); ++r)
    played += g.db.grid_match.num(MatchCol::svolta, r) == 1;
  EXPECT_GT(played, 0) << "the days played their fixtures";
  g.db.pause = 1;  // the autosave of a day whose last match ran off screen
  ASSERT_TRUE(save_game(g, kRoomHub, "save.ini").ok());

  Game fresh;
  Create_Db(fresh);
  LoadResult r = load_game(fresh, "save.ini");
  ASSERT_EQ(r.kind, LoadResult::Kind::loaded);
  EXPECT_EQ(r.room, kRoomHub);
  expect_same_saved_state(g.db, fresh.db);

  // The loaded career plays on and saves again; that save loads as well.
  for (int d = 0; d < 10; ++d) testing::play_day(fresh);
  ASSERT_TRUE(save_game(fresh, kRoomHub, "save.ini").ok());
  Game again;
  Create_Db(again);
  ASSERT_EQ(load_game(again, "save.ini").kind, LoadResult::Kind::loaded);
  expect_same_saved_state(fresh.db, again.db);
}

INSTANTIATE_TEST_SUITE_P(Careers, SaveRoundTrip,
                         ::testing::Values(Career{7, 20, 150}, Career{2024, 90, 300},
                                           Career{99, 0, 120}),
                         [](const ::testing::TestParamInfo<Career>& c) {
                           return "seed" + std::to_string(c.param.seed) + "_club" +
                                  std::to_string(c.param.club) + "_days" +
                                  std::to_string(c.param.days);
                         });

}  // namespace
}  // namespace tarvolin
