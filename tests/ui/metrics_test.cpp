// Easing curves, density and the strict hit test.
#include "ui/metrics.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/canvas.h"

namespace tarvolin {
namespace {

// Each row checks one point of a curve. Codes 0 to 4 are powers of t, so code 3 at 0.5 gives 0.5^4
// = 0.0625. Code 6 does not start at zero: it gives 2^-10 = 1/1024 at t = 0.
TEST(Easing, CurveValuesAtTheirEndsAndMiddle) {
  struct Case {
    int code;
    double t;
    double value;
  };
  const Case cases[] = {
      {0, 0.5, 0.5}, {1, 0.5, 0.25},     {2, 0.5, 0.125}, {3, 0.5, 0.0625}, {4, 0.5, 0.03125},
      {5, 1, 1},     {6, 0, 1.0 / 1024}, {6, 1, 1},       {7, 0, 0},        {7, 1, 1},
      {8, 1, 1},     {9, 1, 1},          {9, 0, 0},       {10, 1, 1},       {11, 1, 1},
      {11, 0, 0},    {12, 1, 1},         {12, 0, 0},      {13, 0.5, 1},     {13, 1, 0},
      {14, 0.5, 1},  {14, 1, 0},         {15, 0.5, 0},    {-1, 0.5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ease_in(c.code, c.t), c.value, 1e-9) << "code " << c.code << " t " << c.t;
    // Negative codes are left out because the two functions differ there: ease_in(-1, 0.5) is 0,
    // while get_ease mirrors curve 1 and gives 0.75. The argument order differs too.
    if (c.code >= 0) {
      EXPECT_EQ(get_ease(c.t, c.code), ease_in(c.code, c.t));
    }
  }
  // The keyboard's slide-in: a quartic ease-out.
  EXPECT_NEAR(get_ease(0, -3), 0, 1e-12);
  EXPECT_NEAR(get_ease(1, -3), 1, 1e-12);
  // The mirror is 1 - ease_in(3, 1 - t), here 1 - 0.0625.
  EXPECT_NEAR(get_ease(0.5, -3), 0.9375, 1e-12);
  EXPECT_NEAR(get_ease(0.5, -1), 0.75, 1e-12);
  EXPECT_EQ(get_ease(0.3, -99), 1);  // unknown curve (0), mirrored
  // The smallest int has no positive counterpart, so plain negation would overflow; the result
  // must still be that of an unknown curve.
  EXPECT_EQ(get_ease(0.3, std::numeric_limits<int>::min()), 1);
}

TEST(Density, SquareRootOfTheProductOver120) {
  EXPECT_DOUBLE_EQ(dpi(DisplayDpi{240, 240}), 2);
  EXPECT_DOUBLE_EQ(dpi(DisplayDpi{120, 120}), 1);
  // Unequal axes: sqrt(90 * 160) = 120, and 120 / 120 = 1.
  EXPECT_DOUBLE_EQ(dpi(DisplayDpi{90, 160}), 1);

  // Without a canvas the density falls back to 1.
  Runtime headless;
  EXPECT_DOUBLE_EQ(dpi(headless), 1);
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  canvas->set_dpi(240, 240);
  Runtime rt(canvas.get());
  EXPECT_DOUBLE_EQ(dpi(rt), 2);
  ViewSize v = adjust_view_new(rt);
  EXPECT_EQ(v.display_w, 720);
  EXPECT_EQ(v.display_h, 1280);
}

TEST(HitTest, StrictInsideOnly) {
  Runtime rt;
  struct Case {
    double x, y;
    bool hit;
  };
  // Rectangle 100..200 x 300..400.
  const Case cases[] = {{100, 350, false}, {101, 350, true}, {150, 300, false}, {150, 301, true},
                        {200, 350, false}, {199, 399, true}, {150, 400, false}, {50, 350, false}};
  for (const Case& c : cases) {
    rt.inject_move(c.x, c.y);
    EXPECT_EQ(in_rectangle(rt, 100, 300, 200, 400), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(in_rectangle_new(rt, 100, 300, 200, 400), c.hit);
    EXPECT_EQ(in_rectangle_device(rt, 100, 300, 200, 400, 0), c.hit);
  }
  rt.inject_move(150, 350);
  // The point lies between the swapped edges, so a hit here would mean that the function reorders
  // them.
  EXPECT_FALSE(in_rectangle(rt, 200, 300, 100, 400));  // left not below right never hits
  EXPECT_FALSE(in_rectangle(rt, 100, 400, 200, 300));

  // A second finger is tested on its own position; one that is not down hits nothing.
  rt.inject_touch(1, 50, 50);
  EXPECT_TRUE(in_rectangle_device(rt, 0, 0, 100, 100, 1));
  // Pointer 0 is still at 150, 350, outside this square.
  EXPECT_FALSE(in_rectangle_device(rt, 0, 0, 100, 100, 0));
  rt.inject_touch_up(1);
  EXPECT_FALSE(in_rectangle_device(rt, 0, 0, 100, 100, 1));
}

}  // namespace
}  // namespace tarvolin
