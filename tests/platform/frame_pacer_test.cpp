// The browser's frame pacing: the game keeps its 60 frames a second on every display rate a
// phone has, never faster, and a page that was hidden does not race to catch up.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvolin {
namespace {

// Frames run in `seconds` of calls at `hz`, each call up to a millisecond late or early.
int frames_at(double hz, double seconds, std::mt19937& jitter) {
  std::uniform_real_distribution<double> late(-1.0, 1.0);
  FramePacer pacer;
  int frames = 0;
  for (int call = 0; call < static_cast<int>(hz * seconds); ++call)
    frames += pacer.due(1000.0 * call / hz + late(jitter)) ? 1 : 0;
  return frames;
}

TEST(FramePacer, SixtyFramesASecondOnFastDisplaysOneACallOnSlowOnes) {
  std::mt19937 jitter(7);
  struct Case {
    double hz;
    int want;  // in ten seconds
  };
  const Case cases[] = {{30, 300}, {50, 500},  {60, 600},  {75, 600},
                        {90, 600}, {120, 600}, {144, 600}, {240, 600}};
  for (const Case& c : cases) EXPECT_NEAR(frames_at(c.hz, 10, jitter), c.want, 2) << c.hz << " Hz";
}

TEST(FramePacer, AHiddenPageComesBackAtItsPaceWithoutABurst) {
  FramePacer pacer;
  double t = 0;
  for (; t < 1000; t += 1000.0 / 60) pacer.due(t);
  t += 5000;  // no calls while hidden
  int frames = 0;
  for (int call = 0; call < 60; ++call, t += 1000.0 / 120) frames += pacer.due(t) ? 1 : 0;
  EXPECT_NEAR(frames, 30, 1) << "half a second at 120 Hz, after the gap";
}

}  // namespace
}  // namespace tarvolin
