// A new career of the seed world, made the game's own way, and a screens seam that records
// what the game asked of the screens.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/startup.h"
#include "season/career_start.h"
#include "test_support.h"

namespace tarvolin::testing {

// Program start, the new-career load and the career start at a club, with a fixed seed.
inline void new_career(Game& g, uint64_t seed, int club) {
  g.rng.set_fixed_seed(seed);
  Create_Db(g);
  g.db.coachname = "Aldo";
  g.db.coachsurname = "Verdi";
  New_Career_Load(g);
  g.db.squadra_id = club;
  Inizio_Partita(g);
}

// Plays the off-screen matches at once, as bare play does, and notes each request.
struct RecordingScreens : ScreenSeam {
  std::vector<Room> rooms;   // every go_to, in order
  std::vector<int> runners;  // the fixture of every runner asked for
  std::vector<std::string> messages;  // every message dialog's text
  int ticks_armed = 0, box_scores = 0, adverts = 0, shirt_offers = 0;
  Room room = kRoomHub;
  bool runner_up = false;

  void go_to(Game&, Room r) override {
    rooms.push_back(r);
    room = r;
  }
  Room current_room(const Game&) const override { return room; }
  bool start_off_screen_runner(Game& g) override {
    runners.push_back(static_cast<int>(g.db.selected[4]));
    return false;
  }
  bool off_screen_runner_exists(const Game&) const override { return runner_up; }
  void arm_daily_tick(Game&) override { ++ticks_armed; }
  void open_box_score(Game&) override { ++box_scores; }
  void message_box(Game&, std::string_view text, std::string_view, double, double) override {
    messages.emplace_back(text);
  }
  void house_advert(Game&, int) override { ++adverts; }
  void shirt_offer(Game&) override { ++shirt_offers; }
};

// A career made once per suite and copied into each test.
class CareerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    InDir in(dir_->path());
    base_ = new Game;
    new_career(*base_, 2017, 20);
  }
  static void TearDownTestSuite() {
    delete base_;
    delete dir_;
    base_ = nullptr;
    dir_ = nullptr;
  }
  void SetUp() override {
    in_ = std::make_unique<InDir>(dir_->path());
    g.db = base_->db;
    g.rng = base_->rng;
    g.screens = &screens;
  }
  void set_date(double d, double m, double y) {
    g.db.giorno_curr = d;
    g.db.mese_curr = m;
    g.db.anno_curr = y;
  }
  bool played(int row) const { return g.db.grid_match.num(MatchCol::svolta, row) == 1; }

  static inline TempDir* dir_ = nullptr;
  static inline Game* base_ = nullptr;
  std::unique_ptr<InDir> in_;
  Game g;
  RecordingScreens screens;
};

}  // namespace tarvolin::testing
