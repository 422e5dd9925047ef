// The screens seam of a runtime: the game's request to start the program again reaches the
// runtime's loop, which then ends so the program begins afresh.
#include "ui/runtime_screens.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {
namespace {

TEST(RuntimeScreens, ARestartOfTheProgramIsAskedOfTheRuntime) {
  Runtime rt(nullptr);
  RuntimeScreens screens(rt);
  Game g;
  g.screens = &screens;
  EXPECT_FALSE(rt.restart_requested());
  g.screens->restart_program(g);
  EXPECT_TRUE(rt.restart_requested());
  EXPECT_FALSE(rt.quit_requested());
}

}  // namespace
}  // namespace tarvolin
