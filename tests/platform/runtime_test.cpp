// The frame loop's contract: tap order and consumption, timers, objects made and removed
// mid-frame, rooms, keys, draw order.
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tarvolin {
namespace {

using Log = std::vector<std::string>;

// Writes what happens to it into a shared log; behaviour is switched on by fields.
class Probe : public Object {
 public:
  Probe(Log* log, std::string name, int depth = 0) : log_(log), name_(std::move(name)) {
    set_depth(depth);
  }
  void on_create() override { note("create"); }
  void update() override {
    note("update");
    if (input().pressed()) note("sees-press");
  }
  bool on_press(double, double) override {
    note("press");
    if (on_press_hook) on_press_hook(*this);
    return consume_press;
  }
  bool on_release(double, double) override {
    note("release");
    return consume_release;
  }
  void on_timer(int k) override {
    note("timer" + std::to_string(k));
    if (on_timer_hook) on_timer_hook(*this, k);
  }
  void on_key_held(Key k) override { note(k == Key::M ? "held-M" : "held"); }
  void on_back() override { note("back"); }
  bool on_close() override {
    note("close");
    return keep_running;
  }
  void on_destroy() override { note("destroy"); }
  void on_removed() override { note("removed"); }

  bool consume_press = false;
  bool consume_release = false;
  bool keep_running = false;
  std::function<void(Probe&)> on_press_hook;
  std::function<void(Probe&, int)> on_timer_hook;

 private:
  void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
  Log* log_;
  std::string name_;
};

// Only the entries of one kind, in order.
Log only(const Log& log, const std::string& suffix) {
  Log out;
  for (const auto& e : log)
    if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e);
  return out;
}

class RuntimeTest : public ::testing::Test {
 protected:
  void tap_down(double x = 10, double y = 10) {
    rt.inject_press(x, y);
    rt.step_frame();
  }
  Runtime rt;
  Log log;
};

TEST_F(RuntimeTest, PressGoesNearestFirstAndStopsWhereConsumed) {
  rt.create<Probe>(&log, "far", 10);
  auto* mid = rt.create<Probe>(&log, "mid", 5);
  rt.create<Probe>(&log, "near", 0);
  rt.create<Probe>(&log, "near2", 0);  // same depth, created later: counts as nearer
  mid->consume_press = true;
  rt.step_frame();
  log.clear();

  tap_down();
  EXPECT_EQ(only(log, ":press"), (Log{"near2:press", "near:press", "mid:press"}));
  // Consumed: polling in update does not see it either.
  EXPECT_TRUE(only(log, ":sees-press").empty());

  // Not consumed: everybody gets it and polling sees it.
  mid->consume_press = false;
  log.clear();
  rt.inject_release(10, 10);
  rt.step_frame();
  tap_down();
  EXPECT_EQ(only(log, ":press").size(), 4u);
  EXPECT_EQ(only(log, ":sees-press").size(), 4u);
}

TEST_F(RuntimeTest, ConsumedReleaseReachesNothingBelow) {
  auto* top = rt.create<Probe>(&log, "top", 0);
  rt.create<Probe>(&log, "below", 1);
  top->consume_release = true;
  tap_down();
  log.clear();
  rt.inject_release(10, 10);
  rt.step_frame();
  EXPECT_EQ(only(log, ":release"), (Log{"top:release"}));
  EXPECT_FALSE(rt.input().released());
}

TEST_F(RuntimeTest, TimerFiresAfterItsFramesAndCountsDown) {
  auto* p = rt.create<Probe>(&log, "p");
  p->set_timer(3, 3);
  std::vector<int> left;
  for (int f = 0; f < 4; ++f) {
    left.push_back(p->timer_left(3));
    log.clear();
    rt.step_frame();
    if (!only(log, ":timer3").empty()) left.push_back(100 + f);  // marks the firing frame
  }
  EXPECT_EQ(left, (std::vector<int>{3, 2, 1, 102, -1}));
}

TEST_F(RuntimeTest, TimerRearmCancelAndArmingDuringThePass) {
  auto* a = rt.create<Probe>(&log, "a");
  auto* b = rt.create<Probe>(&log, "b");
  // a re-arms itself every 2 frames and, on its first firing, arms b for "the next frame".
  bool b_armed = false;
  a->on_timer_hook = [b, &b_armed](Probe& self, int k) {
    self.set_timer(k, 2);
    if (!b_armed) b->set_timer(1, 1);
    b_armed = true;
  };
  a->set_timer(0, 2);
  b->set_timer(5, 1);
  b->cancel_timer(5);
  b->set_timer(99, 1);  // no such alarm: ignored
  b->set_timer(2, 0);   // zero frames: not armed

  std::vector<std::string> per_frame;
  for (int f = 1; f <= 6; ++f) {
    log.clear();
    rt.step_frame();
    std::string fired;
    for (const auto& e : log)
      if (e.find(":timer") != std::string::npos) fired += e + " ";
    per_frame.push_back(fired);
  }
  EXPECT_EQ(per_frame,
            (std::vector<std::string>{"", "a:timer0 ", "b:timer1 ", "a:timer0 ", "", "a:timer0 "}));
  EXPECT_EQ(b->timer_left(2), -1);
}

TEST_F(RuntimeTest, ObjectsMadeAndRemovedMidFrameAreSafe) {
  auto* first = rt.create<Probe>(&log, "first", 0);
  auto* victim = rt.create<Probe>(&log, "victim", 1);
  Probe* child = nullptr;
  // On the press: destroy itself and the object below, and make a new one.
  first->on_press_hook = [&](Probe& self) {
    self.destroy();
    victim->destroy();
    victim->destroy();  // twice: no second closing step
    child = self.runtime().create<Probe>(&log, "child", 0);
  };
  rt.step_frame();
  log.clear();

  tap_down();
  EXPECT_EQ(log, (Log{"first:press", "first:destroy", "first:removed", "victim:destroy",
                      "victim:removed", "child:create"}));
  EXPECT_EQ(rt.count<Probe>(), 1);
  EXPECT_EQ(rt.find<Probe>(), child);

  // The new object joins from the next frame on.
  log.clear();
  rt.step_frame();
  EXPECT_EQ(log, (Log{"child:update"}));
}

TEST_F(RuntimeTest, RoomsSwapObjectsAndKeepPersistentOnes) {
  rt.register_room(1, [this](Runtime& r) {
    r.create<Probe>(&log, "menu");
    r.create<Probe>(&log, "state")->set_persistent(true);
  });
  rt.register_room(2, [this](Runtime& r) { r.create<Probe>(&log, "hub"); });
  EXPECT_FALSE(rt.goto_room(7));
  EXPECT_EQ(rt.current_room(), kNoRoom);

  ASSERT_TRUE(rt.goto_room(1));
  rt.step_frame();
  EXPECT_EQ(rt.current_room(), 1);
  EXPECT_EQ(rt.count<Probe>(), 2);

  log.clear();
  rt.goto_room(2);
  EXPECT_EQ(rt.current_room(), 1);  // not before the end of the frame
  rt.step_frame();
  EXPECT_EQ(rt.current_room(), 2);
  EXPECT_EQ(only(log, ":destroy"), (Log{"menu:destroy"}));
  EXPECT_EQ(only(log, ":create"), (Log{"hub:create"}));
  EXPECT_EQ(rt.count<Probe>(), 2);
}

TEST_F(RuntimeTest, DestroyAllExceptCanSkipClosingSteps) {
  auto* keep = rt.create<Probe>(&log, "keep");
  rt.create<Probe>(&log, "gone");
  rt.create<Probe>(&log, "state")->set_persistent(true);
  log.clear();
  rt.destroy_all_except({keep}, Closing::Skip);
  EXPECT_EQ(log, (Log{"gone:removed"})) << "no closing step, but the removal hook still runs";
  EXPECT_EQ(rt.count<Probe>(), 2);
  EXPECT_TRUE(keep->alive());
  log.clear();
  keep->destroy();
  EXPECT_EQ(log, (Log{"keep:destroy", "keep:removed"}));
}

TEST_F(RuntimeTest, StopWorkRunsOnceWhenTheLoopEnds) {
  int runs = 0;
  rt.at_stop([&] { ++runs; });
  rt.step_frame();
  EXPECT_EQ(runs, 0);
  rt.finish();
  rt.finish();
  EXPECT_EQ(runs, 1);
}

TEST_F(RuntimeTest, PressCountAndPointerStateTellTheTapInProgress) {
  EXPECT_EQ(rt.input().press_count(), 0u);
  rt.inject_press(5, 5);
  rt.step_frame();
  EXPECT_TRUE(rt.input().pointer_down());
  EXPECT_EQ(rt.input().press_count(), 1u);
  rt.step_frame();
  EXPECT_TRUE(rt.input().pointer_down());
  rt.inject_release(5, 5);
  rt.step_frame();
  EXPECT_FALSE(rt.input().pointer_down());
  EXPECT_EQ(rt.input().press_count(), 1u);
}

// A second press soon after the first and near it is also the secondary press of a double tap;
// a third quick press starts afresh, and a late or distant one is a plain press.
TEST_F(RuntimeTest, ADoubleTapIsReportedAsASecondaryPress) {
  struct Case {
    int gap_frames;  // frames from the first press's frame to the second's
    double dx, dy;
    bool doubled;
  };
  constexpr double kSlack = Input::kDoubleTapSlack;
  for (const Case& c : {Case{2, 0, 0, true}, Case{Input::kDoubleTapFrames, kSlack, -kSlack, true},
                        Case{Input::kDoubleTapFrames + 1, 0, 0, false},
                        Case{3, kSlack + 1, 0, false}, Case{3, 0, kSlack + 1, false}}) {
    Runtime r;
    r.inject_press(100, 100);
    r.step_frame();
    EXPECT_FALSE(r.input().double_pressed());
    r.inject_release(100, 100);
    for (int k = 1; k < c.gap_frames; ++k) r.step_frame();
    r.inject_press(100 + c.dx, 100 + c.dy);
    r.step_frame();
    EXPECT_TRUE(r.input().pressed());
    EXPECT_EQ(r.input().double_pressed(), c.doubled) << c.gap_frames << " " << c.dx << " " << c.dy;
    r.step_frame();
    EXPECT_FALSE(r.input().double_pressed()) << "one frame only";
    if (!c.doubled) continue;
    r.inject_release(100, 100);
    r.step_frame();
    r.inject_press(100, 100);
    r.step_frame();
    EXPECT_FALSE(r.input().double_pressed()) << "the third press of a quick run";
  }
}

TEST_F(RuntimeTest, HeldKeysRunEveryFrameAndBackOncePerPress) {
  rt.create<Probe>(&log, "p");
  rt.inject_key_down(Key::M);
  rt.inject_key_down(Key::Back);
  for (int i = 0; i < 3; ++i) rt.step_frame();
  rt.inject_key_up(Key::M);
  rt.inject_key_up(Key::Back);
  rt.step_frame();
  EXPECT_EQ(only(log, ":held-M").size(), 3u);
  EXPECT_EQ(only(log, ":back").size(), 1u);

  // A key pressed and let go between two frames still counts for one frame.
  log.clear();
  rt.inject_key_down(Key::M);
  rt.inject_key_up(Key::M);
  rt.step_frame();
  rt.step_frame();
  EXPECT_EQ(only(log, ":held-M").size(), 1u);
}

// The window's close button, once per press: offered in creation order until an object keeps the
// program running; when none does, a quit is asked for.
TEST_F(RuntimeTest, TheCloseButtonQuitsUnlessAnObjectKeepsTheProgramRunning) {
  rt.create<Probe>(&log, "a");
  Probe* b = rt.create<Probe>(&log, "b");
  rt.create<Probe>(&log, "c");
  b->keep_running = true;
  rt.inject_close();
  rt.step_frame();
  rt.step_frame();
  EXPECT_EQ(only(log, ":close"), (Log{"a:close", "b:close"}));
  EXPECT_FALSE(rt.quit_requested());
  b->destroy();
  rt.inject_close();
  rt.step();  // the one-frame step an outer loop calls: offscreen, no window to read
  EXPECT_TRUE(rt.quit_requested());
}

class Swatch : public Object {
 public:
  Swatch(Color c, int depth) : color(c) { set_depth(depth); }
  void draw(Canvas& canvas) override { canvas.fill_rect(0, 0, 100, 100, color); }

  Color color;
};

TEST(RuntimeDrawing, NearerObjectsAreDrawnLastAndDrawingCanBeOff) {
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  Runtime rt(canvas.get());
  rt.create<Swatch>(Color{255, 0, 0, 255}, 0);  // nearer, created first
  rt.create<Swatch>(Color{0, 0, 255, 255}, 3);
  rt.step_frame();
  EXPECT_EQ(canvas->read_pixel(50, 50), (Color{255, 0, 0, 255}));

  canvas->clear(kWhite);
  rt.set_drawing(false);
  rt.step_frame();
  EXPECT_EQ(canvas->read_pixel(50, 50), kWhite);
}

// A frame that would come out as the one on show is neither drawn nor shown again; a change of
// what the objects draw, a drawing on the target from outside the frames, or a target that lost
// its picture brings the next frame back.
TEST(RuntimeDrawing, AFrameLikeTheOneOnShowIsNotDrawnAgain) {
  auto canvas = Canvas::create_offscreen();
  ASSERT_NE(canvas, nullptr);
  Runtime rt(canvas.get());
  Swatch* s = rt.create<Swatch>(Color{255, 0, 0, 255}, 0);
  rt.step_frame();
  const uint64_t first = canvas->frames_shown();
  for (int k = 0; k < 5; ++k) rt.step_frame();
  EXPECT_EQ(canvas->frames_shown(), first) << "nothing changed";
  EXPECT_EQ(canvas->read_pixel(50, 50), (Color{255, 0, 0, 255}));

  s->color = Color{0, 255, 0, 255};
  rt.step_frame();
  EXPECT_EQ(canvas->frames_shown(), first + 1);
  EXPECT_EQ(canvas->read_pixel(50, 50), (Color{0, 255, 0, 255}));

  canvas->fill_rect(0, 0, 720, 1280, kWhite);  // a drawing of a test, between the frames
  rt.step_frame();
  EXPECT_EQ(canvas->read_pixel(50, 50), (Color{0, 255, 0, 255}));
  EXPECT_EQ(canvas->read_pixel(500, 500), kBlack) << "the whole frame drawn again";

  canvas->invalidate();
  rt.step_frame();
  EXPECT_EQ(canvas->frames_shown(), first + 3);
  rt.create<Swatch>(Color{0, 0, 255, 255}, 1);  // farther: drawn under, and still a change
  rt.step_frame();
  EXPECT_EQ(canvas->frames_shown(), first + 4);
  EXPECT_EQ(canvas->read_pixel(50, 50), (Color{0, 255, 0, 255}));
}

}  // namespace
}  // namespace tarvolin
