// The coach ranking: every coach rated and sorted afresh at each opening, ties by level and
// then the higher id, the user's coach in yellow, a row's tap to the coach card and its way
// back, the scroll kept in db, the interstitial and the back key that does nothing.
#include "ui/browse/coach_ranking.h"

#include <gtest/gtest.h>

#include "core/coaches.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

class CoachRankingTest : public ::testing::Test {
 protected:
  coach_ranking* ranking() const { return d.find<coach_ranking>(); }
  void set_skills(int coach, double skill, double level) {
    CoachTable& t = d.g.db.grid_coach;
    for (CoachCol c : {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv, CoachCol::mercato})
      t.set(c, coach, skill);
    t.set(CoachCol::level, coach, level);
  }
  int rank_of(int coach) const {
    const std::vector<int>& r = ranking()->ranked();
    return static_cast<int>(std::find(r.begin(), r.end(), coach) - r.begin()) + 1;
  }
  HubDriver d;
};

TEST_F(CoachRankingTest, EveryCoachBestFirstTiesByLevelThenTheHigherId) {
  Db& db = d.g.db;
  // Four coaches above every seed coach: 10 and 20 level with each other, 30 a level higher.
  set_skills(10, 99, 5);
  set_skills(20, 99, 5);
  set_skills(30, 99, 6);
  set_skills(40, 98.5, 50);
  d.choose(9);
  ASSERT_NE(ranking(), nullptr);
  const std::vector<int>& r = ranking()->ranked();
  ASSERT_EQ(r.size(), static_cast<size_t>(db.tot_coach));
  EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{30, 20, 10, 40}));
  EXPECT_EQ(db.ab_from_coach(40), 98.5) << "the overall is rated afresh from the skills";
  for (size_t k = 1; k < r.size(); ++k) {
    const double a = db.ab_from_coach(r[k - 1]), b = db.ab_from_coach(r[k]);
    EXPECT_GE(a, b) << k;
    EXPECT_EQ(db.grid_coach.num(CoachCol::ranking_pos, r[k]), static_cast<double>(k + 1));
  }
  // Raised since: a new place at the next opening.
  const int user = to_int(db.id_allenatore);
  EXPECT_GT(rank_of(user), 4);
  set_skills(user, 100, 1);
  d.choose(9);
  EXPECT_EQ(rank_of(user), 1);
  d.shot("coach_ranking_user_first");
  // Yellow, first as he is: the row's plate at its left end.
  const Color c = d.canvas->read_pixel(20, static_cast<int>(ranking()->row_top(0) + 46));
  EXPECT_GT(c.r, 220);
  EXPECT_GT(c.g, 180);
  EXPECT_LT(c.b, 120);
  const Color second = d.canvas->read_pixel(20, static_cast<int>(ranking()->row_top(1) + 46));
  EXPECT_LT(second.r, 160) << "the second row is green";
}

TEST_F(CoachRankingTest, ARowOpensItsCoachsCardWhoseBackKeyReopensTheRanking) {
  Db& db = d.g.db;
  d.choose(9);
  d.back();
  EXPECT_NE(ranking(), nullptr) << "the back key does nothing here";
  d.drag(300, 1100, 500, 8);
  d.frames(120);  // the glide has died out
  const float scrolled = ranking()->list().offset();
  ASSERT_LT(scrolled, 0);
  const int k = to_int(-scrolled / coach_ranking::kRowHeight) + 2;  // a row in sight
  const int coach = ranking()->ranked()[k];
  const float y = ranking()->row_top(k) + 40;
  d.press(300, y);  // the pressed look while the finger is down
  d.shot("coach_ranking_pressed");
  const Color held = d.canvas->read_pixel(16, static_cast<int>(y));
  const Color next = d.canvas->read_pixel(16, static_cast<int>(y + coach_ranking::kRowHeight));
  EXPECT_EQ(next, (Color{196, 202, 212, 255})) << "a grey row";
  EXPECT_EQ(held, (Color{147, 151, 159, 255})) << "the same grey, darker";
  d.release(300, y);
  EXPECT_EQ(ranking(), nullptr);
  EXPECT_EQ(db.pag_situa, 7);
  EXPECT_EQ(db.selected[13], coach);
  EXPECT_EQ(d.shown(), (nav::Go{Screen::CoachCard}));
  EXPECT_EQ(db.rk_offset, scrolled) << "stored as it went";
  // The card's back key at 7: the ranking again at 0, where the user left it.
  d.back();
  d.frames(1);
  ASSERT_NE(ranking(), nullptr);
  EXPECT_EQ(db.pag_situa, 0);
  EXPECT_EQ(ranking()->list().offset(), scrolled);
  // And again from the menu.
  d.choose(9);
  EXPECT_EQ(ranking()->list().offset(), scrolled);
  // Under a dialog a row takes no tap.
  d.g.db.pause = 1;
  d.tap(300, ranking()->row_top(k) + 40);
  EXPECT_NE(ranking(), nullptr);
  d.g.db.pause = 0;
}

TEST_F(CoachRankingTest, EveryOpeningAsksForTheSecondNetworksInterstitial) {
  d.g.second_network.started = true;
  for (int n = 1; n <= 3; ++n) {
    d.choose(9);
    EXPECT_EQ(d.g.second_network.interstitials_asked, n);
  }
}

TEST_F(CoachRankingTest, TheBlankCoachRowOfALongCareerIsNoRank) {
  Db& db = d.g.db;
  while (db.tot_coach <= kNoCoachRow + 1) Creazione_Coach_Scarso(d.g);
  d.choose(9);
  const std::vector<int>& r = ranking()->ranked();
  EXPECT_EQ(r.size(), static_cast<size_t>(db.tot_coach) - 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), kNoCoachRow), 0);
  d.drag(300, 1200, 200, 4);
  d.frames(80);
  d.shot("coach_ranking_long_career_scrolled");
}

}  // namespace
}  // namespace tarvolin
