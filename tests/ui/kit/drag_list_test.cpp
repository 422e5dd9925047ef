// The drag-and-glide scheme: following the finger, gliding, the bounds, taps against drags and
// the scroll bar's life.
#include "ui/kit/drag_list.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// Drives a DragList through scripted finger input and checks its offset, speed, tapped row and
// scroll bar after each step. Each press, move or release feeds one event to the Input and then
// runs one frame, which latches the input before stepping the list, so every call stands for one
// frame of play. The fixture's list holds 30 rows of 93 units, taller than its strip from 117 to
// 1280, so it has room to scroll.
constexpr float kTop = 117, kRow = 93;

class DragListTest : public ::testing::Test {
 protected:
  DragListTest() : list({kTop, 1280, 0, 670}) { list.set_content_height(30 * kRow); }
  void frame() {
    in.latch();
    list.step(in, unlocked);
  }
  void press(float x, float y) {
    in.feed_press(x, y);
    frame();
  }
  void move(float y) {
    in.feed_move(in.x(), y);
    frame();
  }
  void release() {
    in.feed_release(in.x(), in.y());
    frame();
  }
  Input in;
  DragList list;
  bool unlocked = true;
};

TEST_F(DragListTest, FollowsTheFingerThenGlidesAndStopsAtItsBounds) {
  press(300, 900);
  EXPECT_EQ(list.offset(), 0) << "the press counts no movement";
  move(880);
  EXPECT_EQ(list.offset(), -20);
  move(850);
  EXPECT_EQ(list.offset(), -50);
  EXPECT_EQ(list.speed(), -30);
  release();
  // The release frame already glides: the speed falls to -30 x 0.85 = -25.5 and the offset goes on
  // from -50 to -75.5.
  EXPECT_NEAR(list.speed(), -30 * 0.85f, 1e-4);
  EXPECT_NEAR(list.offset(), -50 - 30 * 0.85f, 1e-3);
  frame();
  EXPECT_NEAR(list.speed(), -30 * 0.85f * 0.85f, 1e-4);
  // Dragged far down the list stops at its end, and far up at its top.
  press(300, 1200);
  move(-5000);
  // The lowest offset is the strip's height less the content's: 1163 - 2790 = -1627.
  EXPECT_EQ(list.offset(), (1280 - kTop) - 30 * kRow);
  move(6000);
  EXPECT_EQ(list.offset(), 0);
  // A list that fits stays at 0.
  list.set_content_height(3 * kRow);
  move(100);
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(DragListTest, LessThanTenUnitsIsATapOnTheRowUnderTheRelease) {
  for (float apart : {0.0f, 9.0f}) {
    press(300, kTop + 2 * kRow + 40);
    move(kTop + 2 * kRow + 40 + apart);
    release();
    // Both distances tap row 2: releases at 343 and 352 lie 226 and 235 units below the top, and
    // each divided by 93 gives 2.
    EXPECT_EQ(list.tapped_row(kRow), apart < DragList::kTapSlack ? 2 : -1) << apart;
    list.set_offset(0);
    frame();
    EXPECT_EQ(list.tapped_row(kRow), -1) << "only in the frame of the release";
  }
  press(300, kTop + 2 * kRow + 40);
  move(kTop + 2 * kRow + 50);
  release();
  EXPECT_EQ(list.tapped_row(kRow), -1) << "10 apart is a drag";
}

TEST_F(DragListTest, PressesOutsideItsStripOrUnderTheLockStartNothing) {
  press(700, 600);  // right of the strip
  move(300);
  EXPECT_EQ(list.offset(), 0);
  release();
  unlocked = false;
  press(300, 600);
  move(300);
  EXPECT_EQ(list.offset(), 0);
  release();
  EXPECT_EQ(list.tapped_row(kRow), -1);
}

TEST_F(DragListTest, TheBarStaysEightyFramesAndFadesOverTwenty) {
  press(300, 900);
  move(850);
  EXPECT_EQ(list.bar_opacity(), 5);
  release();
  int visible = 0, fading = 0;
  for (int n = 0; n < 200; ++n) {
    if (list.bar_opacity() >= 1)
      ++visible;
    else if (list.bar_opacity() > 0)
      ++fading;
    frame();
  }
  // The opacity starts at 5, so 80 frames down to 1 and 20 more to 0 both mean 0.05 a frame.
  EXPECT_NEAR(visible, 80, 1);
  EXPECT_NEAR(fading, 20, 1);
  float top, length;
  list.set_offset(-10 * kRow);
  list.bar_span(&top, &length);
  const float space = 1280 - kTop;
  // The bar's length is the strip times the share of the content it shows: 1163 / 2790 x 1163,
  // about 485. Its top moves by the scrolled 930 units at the same scale, to about 505.
  EXPECT_NEAR(length, space / (30 * kRow) * space, 1e-3);
  EXPECT_NEAR(top, kTop + space / (30 * kRow) * 10 * kRow, 1e-3);
}

}  // namespace
}  // namespace tarvolin
