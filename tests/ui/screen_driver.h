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
#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"
#include "ui/runtime_screens.h"
#include "ui/screen_shots.h"
#include "ui/start/start_rooms.h"

namespace tarvolin::testing {

class ScreenDriver {
 public:
  static constexpr int kClub = 3;
  // Career: a career started at kClub, on an empty hub room. Launch: the program as it starts,
  // its start rooms on the way to the main menu (the hub an empty room).
  enum class Start { Career, Launch };

  explicit ScreenDriver(Start start = Start::Career)
      : in_(dir_.path()), canvas(Canvas::create_offscreen()), rt(canvas.get()) {
    g.sys = &sys;
    g.screens = &screens;
    g.rng.set_fixed_seed(14);
    // Frames are not drawn but where a picture is asked for: the logic runs the same.
    rt.set_drawing(false);
    if (start == Start::Launch) {
      open_game(rt, g);
      for (int room : {kRoomHub, kRoomCallUp}) rt.register_room(room, [](Runtime&) {});
      frames(2);
      return;
    }
    Create_Db(g);
    New_Career_Load(g);
    g.db.squadra_id = kClub;
    Inizio_Partita(g);
    for (int room : {kRoomHub, kRoomMainMenu, kRoomCallUp}) rt.register_room(room, [](Runtime&) {});
    rt.goto_room(kRoomHub);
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
  // Taps the middle of a screen's area.
  void tap_area(std::span<const TapArea> rows, int id);
  // Presses at y0, moves to y1 in `steps` frames and lifts there.
  void drag(double x, double y0, double y1, int steps) {
    press(x, y0);
    for (int k = 1; k <= steps; ++k) {
      rt.inject_move(x, y0 + (y1 - y0) * k / steps);
      frames(1);
    }
    release(x, y1);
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

// A stand-in for the hub behind a dialog: its header and a list, so a picture shows what the
// dialog stands over.
class HubBackdrop : public Object {
 public:
  HubBackdrop() { set_depth(100); }
  void draw(Canvas& c) override {
    c.vertical_gradient(0, 0, 720, 1280, Color{70, 96, 130, 255}, Color{30, 40, 58, 255});
    c.fill_rect(0, 0, 720, 117, Color{16, 22, 34, 255});
    c.fill_rect(0, 115, 720, 2, Color{214, 168, 64, 255});
    for (int row = 0; row < 9; ++row)
      c.fill_round_rect(20, 140 + row * 124.0f, 680, 108, 14, Color{236, 240, 246, 255}, 0.85f);
  }
};

// The middle of a tap area, for a script that taps it.
inline std::pair<double, double> centre_of(const TapArea& a, double ox = 0, double oy = 0) {
  return {ox + (a.left + a.right) / 2.0, oy + (a.top + a.bottom) / 2.0};
}
// The row of a table with this id.
inline const TapArea& area_of(std::span<const TapArea> rows, int id) {
  for (const TapArea& a : rows)
    if (a.id == id) return a;
  ADD_FAILURE() << "no area " << id;
  return rows[0];
}
// The middle of a dialog form's button or close box, the dialog at its standard place.
inline std::pair<double, double> form_button(int area) {
  for (const TapArea& a : DialogForm::areas(When::Release))
    if (a.id == area) return centre_of(a, kDialogX, kDialogY);
  return {0, 0};
}

inline void ScreenDriver::tap_area(std::span<const TapArea> rows, int id) {
  auto [x, y] = centre_of(area_of(rows, id));
  tap(x, y);
}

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
