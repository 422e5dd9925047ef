// Driving screens headless: a fixed-seed career in a folder of its own, the runtime on the
// offscreen canvas, taps injected a frame at a time, and pictures of what a person would see.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "core/rooms.h"
#include "core/startup.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/system_services.h"
#include "season/career_start.h"
#include "test_support.h"
#include "ui/kit/text_slot.h"
#include "ui/runtime_screens.h"
#include "ui/screen_shots.h"

namespace tarvolin::testing {

class ScreenDriver {
 public:
  static constexpr int kClub = 3;

  ScreenDriver() : in_(dir_.path()), canvas(Canvas::create_offscreen()), rt(canvas.get()) {
    g.sys = &sys;
    g.screens = &screens;
    g.rng.set_fixed_seed(14);
    Create_Db(g);
    New_Career_Load(g);
    g.db.squadra_id = kClub;
    Inizio_Partita(g);
    for (int room : {kRoomHub, kRoomMainMenu, kRoomCallUp}) rt.register_room(room, [](Runtime&) {});
    rt.goto_room(kRoomHub);
    // Frames are not drawn but where a picture is asked for: the logic runs the same.
    rt.set_drawing(false);
    frames(1);
  }

  void frames(int n) {
    while (n-- > 0) rt.step_frame();
  }
  void press(double x, double y) {
    rt.inject_press(x, y);
    frames(1);
  }
  void release(double x, double y) {
    rt.inject_release(x, y);
    frames(1);
  }
  // Press in one frame, lift in the next.
  void tap(double x, double y) {
    press(x, y);
    release(x, y);
  }
  void back() {
    rt.inject_key_down(Key::Back);
    frames(1);
    rt.inject_key_up(Key::Back);
  }
  // Draws a frame and writes it to build/screens/<name>.png.
  void shot(const std::string& name) {
    rt.set_drawing(true);
    frames(1);
    rt.set_drawing(false);
    ASSERT_TRUE(canvas->save_png(screen_shot_path(name)));
  }
  std::string file(const std::string& name) const { return dir_.file(name); }
  // Whether the object is still on the screen. It only compares pointers, so it may be asked of
  // an object freed at the end of an earlier frame.
  template <class T>
  bool live(const T* p) const {
    for (T* t : rt.find_all<T>())
      if (t == p) return true;
    return false;
  }

 private:
  TempDir dir_;
  InDir in_;

 public:
  Game g;
  RecordingSystemServices sys;
  std::unique_ptr<Canvas> canvas;
  Runtime rt;
  RuntimeScreens screens{rt};
};

// Every slot's text lies inside its box.
inline void expect_texts_inside(Canvas& c, const std::vector<TextSlot>& slots,
                                const std::string& where) {
  for (const TextSlot& s : slots) {
    if (s.text.empty()) continue;
    const TextBox d = drawn_box(c, s);
    EXPECT_TRUE(fits_its_box(c, s))
        << where << ": \"" << s.text << "\" covers " << d.left << "," << d.top << " - " << d.right
        << "," << d.bottom << ", its box " << s.box.left << "," << s.box.top << " - " << s.box.right
        << "," << s.box.bottom;
  }
}

}  // namespace tarvolin::testing
