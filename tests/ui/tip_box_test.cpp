// The tip box drawn offscreen and read back: where it stands, what it holds, when it is absent.
#include "ui/tip_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "test_support.h"
#include "ui/screen_shots.h"

namespace tarvolin {
namespace {

constexpr Color kScreen{10, 14, 24, 255};
constexpr int kUserClub = 3;

class TipBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { canvas_ = Canvas::create_offscreen().release(); }
  static void TearDownTestSuite() {
    delete canvas_;
    canvas_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(canvas_, nullptr);
    ASSERT_TRUE(canvas_->fonts_ok());
    canvas_->clear(kScreen);
    Crea_Suggerimenti(g_);
    g_.db.grid_team.create(92);
    g_.db.squadra_id = kUserClub;
    on(15, 3);
  }

  void on(int day, int month, int champ = 0) {
    g_.db.giorno_curr = day;
    g_.db.mese_curr = month;
    g_.db.grid_team.set(TeamCol::champ, kUserClub, champ);
  }
  Canvas& c() { return *canvas_; }
  bool near(Color a, Color b, int tol = 4) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  // Pixels in the rectangle that pass the test, every second row and column.
  template <class F>
  int count(const TipBoxRect& r, F pass) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); y += 2)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); x += 2)
        if (pass(c().read_pixel(x, y))) ++n;
    return n;
  }
  int changed(const TipBoxRect& r) {
    return count(r, [&](Color p) { return !near(p, kScreen, 0); });
  }
  static bool light(Color p) { return p.r > 200 && p.g > 200 && p.b > 200; }
  static bool gold(Color p) { return p.r > 200 && p.g > 150 && p.b < 130; }

  static Canvas* canvas_;
  Game g_;
};
Canvas* TipBoxTest::canvas_ = nullptr;

TEST_F(TipBoxTest, TipOfTheDayDrawsBoxTextAndPicture) {
  Suggerimenti_Continua(c(), g_, kTipPlaceList, -1);  // 15 March: tip 18
  const TipChoice choice = tip_choice(g_.db, kTipPlaceList, -1);
  const TipBoxLayout l = tip_box_layout(c(), g_, kTipPlaceList, choice);
  const TipBoxRect& b = l.box;
  ASSERT_GT(l.picture.w, 0);

  // The box's own colour in its margin, the screen untouched around it.
  const Color fill = c().read_pixel(static_cast<int>(b.x + 16), static_cast<int>(b.y + b.h / 2));
  EXPECT_TRUE(near(fill, {22, 32, 54, 255}))
      << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  EXPECT_TRUE(near(c().read_pixel(static_cast<int>(b.x) - 12, static_cast<int>(b.y + b.h / 2)),
                   kScreen, 0));
  EXPECT_EQ(changed({0, 117, 720, b.y - 117}), 0) << "nothing above the box";
  EXPECT_EQ(changed({0, b.y + b.h + 14, 720, 1280 - b.y - b.h - 14}), 0) << "nothing below";

  // A golden heading and light text in the text area, a picture on the right.
  EXPECT_GT(count(l.text, gold), 80);
  EXPECT_GT(count(l.text, light), 600);
  EXPECT_GT(changed(l.picture), 400);
  EXPECT_LE(l.text.x + l.text.w, l.picture.x);
  EXPECT_NEAR(l.picture.w, 160, 0.01);

  const std::string path = testing::screen_shot_path("tip_box_of_the_day");
  ASSERT_TRUE(c().save_png(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(TipBoxTest, PlayoffTabUsesTheWholeTallerBox) {
  on(1, 5, 4);  // League B
  Suggerimenti_Continua(c(), g_, kTipPlaceList, 1);
  const TipChoice choice = tip_choice(g_.db, kTipPlaceList, 1);
  ASSERT_EQ(choice.index, 39);
  const TipBoxLayout l = tip_box_layout(c(), g_, kTipPlaceList, choice);
  const TipBoxLayout day = tip_box_layout(c(), g_, kTipPlaceList, {18, true, false});
  EXPECT_GT(l.box.h, day.box.h);
  EXPECT_EQ(l.picture.w, 0);
  EXPECT_NEAR(l.text.w, l.box.w - 52, 0.01);
  // Text reaches across the right part, where a picture would stand.
  EXPECT_GT(count({l.box.x + l.box.w * 0.7f, l.text.y, l.box.w * 0.25f, l.text.h}, light), 25);
  ASSERT_TRUE(c().save_png(testing::screen_shot_path("tip_box_playoff_rules")));
}

TEST_F(TipBoxTest, CupTabShowsTheTrophyOfTheCup) {
  on(1, 5, 0);  // First Division group A: the Inferno Cup
  Suggerimenti_Continua(c(), g_, kTipPlaceList, 2);
  const TipChoice choice = tip_choice(g_.db, kTipPlaceList, 2);
  ASSERT_EQ(choice.index, 45);
  const TipBoxLayout l = tip_box_layout(c(), g_, kTipPlaceList, choice);
  ASSERT_GT(l.picture.w, 0);
  EXPECT_GT(changed(l.picture), 400);
}

// On the other-courts panel the box stands below the panel (which ends at 840) and above the
// news screen's bar (from 1163): the header, the date and the newest news stay in sight.
TEST_F(TipBoxTest, OtherCourtsPanelBoxStandsBelowThePanel) {
  Suggerimenti_Continua(c(), g_, kTipPlaceCourts, -1);
  const TipBoxLayout l = tip_box_layout(c(), g_, kTipPlaceCourts, {15, true, false});
  EXPECT_GE(l.box.y, 840);
  EXPECT_LE(l.box.y + l.box.h + 7, 1163) << "its shadow too";
  EXPECT_GT(count(l.text, light), 400);
  EXPECT_EQ(changed({0, 0, 720, 840}), 0);
  EXPECT_EQ(changed({0, 1163, 720, 117}), 0);
}

TEST_F(TipBoxTest, NothingIsDrawnWhenNoTipIsChosen) {
  const TipBoxRect all{0, 0, 720, 1280};
  Suggerimenti_Continua(c(), g_, kTipPlaceList, 0);  // league tab
  Suggerimenti_Continua(c(), g_, kTipPlaceList, 3);  // Universal Cup tab
  EXPECT_EQ(changed(all), 0);

  Game bare;  // tips never filled
  bare.db.giorno_curr = 15;
  bare.db.mese_curr = 3;
  Suggerimenti_Continua(c(), bare, kTipPlaceList, -1);
  EXPECT_EQ(changed(all), 0);
}

// Every tip of every language, in every box it can be shown in, at a size one reads at ease.
TEST_F(TipBoxTest, EveryTipFitsItsBoxReadably) {
  for (int lang = 0; lang < 3; ++lang) {
    g_.db.language = lang;
    for (int k = 0; k < kTipCount; ++k) {
      const bool rule = k >= kFirstRuleTip;
      const TipChoice choice{k, !rule || tip_cup_code(k) != 0, rule};
      for (int place : {kTipPlaceList, kTipPlaceCourts}) {
        if (place == kTipPlaceCourts && (rule || k > 31)) continue;
        const TipBoxLayout l = tip_box_layout(c(), g_, place, choice);
        SCOPED_TRACE("language " + std::to_string(lang) + ", tip " + std::to_string(k));
        EXPECT_GE(l.text_size, 20);
        EXPECT_LE(l.heading_h + l.gap + l.body_h, l.text.h);
      }
    }
  }
}

}  // namespace
}  // namespace tarvolin
