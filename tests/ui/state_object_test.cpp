/*
 * Drives StateObject through the runtime's frames on a database made from a fixed seed. Work is
 * armed or a key pressed first, and its effect is then looked for in the tables, the date or the
 * reward cards after stepping frames.
 */
#include "ui/state_object.h"

#include <gtest/gtest.h>

#include "core/startup.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace tarvolin {
namespace {

class StateObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    in_dir = std::make_unique<testing::InDir>(dir.path());
    g.rng.set_fixed_seed(5);
    Create_Db(g);
    state = rt.create<StateObject>(g);
  }
  // Members are destroyed in reverse order: the runtime goes before the game its object was given,
  // and in_dir before the folder it names.
  testing::TempDir dir;
  std::unique_ptr<testing::InDir> in_dir;
  Game g;
  Runtime rt{nullptr};
  StateObject* state = nullptr;
};

TEST_F(StateObjectTest, RelabelRunsOnTheNextFrame) {
  g.db.language = 2;
  state->arm_relabel();
  EXPECT_EQ(g.db.grid_nation.str(NationCol::name, 101), "Sweden");
  rt.step_frame();
  EXPECT_EQ(g.db.grid_nation.str(NationCol::name, 101), "Suezia");
  EXPECT_EQ(g.db.grid_champ.str(ChampCol::name, 5), "Liga A");
  EXPECT_EQ(g.db.grid_inj.str(InjCol::name, 32), "Se Casò");
}

TEST_F(StateObjectTest, DailyTickTimerMovesTheDate) {
  New_Career_Load(g);
  g.db.squadra_id = 3;
  state->arm_daily_tick();
  rt.step_frame();
  EXPECT_EQ(g.db.giorno_curr, 2);  // no fixtures yet on 1 July
  EXPECT_TRUE(state->persistent());
}

TEST_F(StateObjectTest, DebugKeysOnlyInADebugBuild) {
  rt.inject_key_down(Key::B);
  rt.step_frame();
  rt.step_frame();
#ifdef TARVOLIN_DEBUG
  EXPECT_EQ(g.reward_cards.size(), 2u);  // held: every frame
#else
  EXPECT_TRUE(g.reward_cards.empty());
#endif
}

}  // namespace
}  // namespace tarvolin
