// The three-button form through the runtime: its inclusive bounds on and just off every edge,
// release-acting and press-acting dialogs, taps swallowed on the box and not seen off it, the
// back key, the rest of the opening tap, and the lock counted over stacked modal objects.
#include "ui/kit/dialog_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/screen_driver.h"
#include "ui/screen_tables.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;

// A dialog of the form that notes the areas it acted on.
class NoteForm : public DialogForm {
 public:
  NoteForm(Game& g, float x, float y, When acts_on, std::vector<int>* log)
      : DialogForm(g, x, y, acts_on, QuestionAt::Top130), log_(log) {}
  bool close_on_choice = false;

 protected:
  void on_choice(int area) override {
    log_->push_back(area);
    if (close_on_choice) close();
  }

 private:
  std::vector<int>* log_;
};

// What a screen beneath sees.
class Beneath : public Object {
 public:
  bool on_press(double, double) override { return ++presses, true; }
  bool on_release(double, double) override { return ++releases, true; }
  void on_back() override { ++backs; }
  int presses = 0, releases = 0, backs = 0;
};

class DialogFormTest : public ::testing::Test {
 protected:
  static constexpr float kX = 10, kY = 261;
  NoteForm* open(When acts_on = When::Release) {
    return d.rt.create<NoteForm>(d.g, kX, kY, acts_on, &log);
  }
  ScreenDriver d;
  std::vector<int> log;
};

TEST_F(DialogFormTest, EveryEdgeIsInsideAndOneUnitBeyondIsNot) {
  open();
  // Each area on its four edges, and one unit past each edge (a neighbour or nothing).
  struct Case {
    float x, y;
    int area;  // -1: none
  };
  const int kNone = -1;
  const std::vector<Case> cases = {
      {575, 60, DialogForm::kCloseBox},  {574, 60, kNone},
      {699, 60, DialogForm::kCloseBox},  {700, 60, kNone},
      {640, 0, DialogForm::kCloseBox},   {640, -1, kNone},
      {640, 124, DialogForm::kCloseBox}, {640, 125, kNone},
      {0, 650, DialogForm::kLeft},       {-1, 650, kNone},
      {239, 650, DialogForm::kLeft},     {240, 650, DialogForm::kMiddle},
      {466, 650, DialogForm::kMiddle},   {467, 650, DialogForm::kRight},
      {699, 650, DialogForm::kRight},    {700, 650, kNone},
      {120, 553, DialogForm::kLeft},     {120, 552, kNone},
      {120, 757, DialogForm::kLeft},     {120, 758, kNone},
      {350, 553, DialogForm::kMiddle},   {350, 552, kNone},
      {350, 757, DialogForm::kMiddle},   {350, 758, kNone},
      {600, 553, DialogForm::kRight},    {600, 757, DialogForm::kRight},
      {239.5f, 650, DialogForm::kLeft},  {300, 300, kNone}};
  for (const Case& c : cases) {
    log.clear();
    d.tap(kX + c.x, kY + c.y);
    if (c.area == kNone) {
      EXPECT_TRUE(log.empty()) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(log, std::vector<int>{c.area}) << c.x << "," << c.y;
    }
  }
}

TEST_F(DialogFormTest, TheReleaseAloneDecides) {
  open();
  auto* below = d.rt.create<Beneath>();
  below->set_depth(10);
  d.frames(1);
  // Pressed on a button, lifted outside the box: nothing, and nothing beneath sees the lift.
  d.press(kX + 100, kY + 650);
  EXPECT_EQ(below->presses, 0) << "a press on the box is the dialog's";
  d.release(kX + 100, kY + 900);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(below->releases, 1) << "off the box the dialog does not see the tap";
  // Pressed outside, lifted on the middle button: the middle button.
  d.press(kX + 100, kY + 900);
  d.release(kX + 300, kY + 650);
  EXPECT_EQ(log, std::vector<int>{DialogForm::kMiddle});
  EXPECT_EQ(below->releases, 1);
}

TEST_F(DialogFormTest, APressActingDialogIgnoresReleasesAndTheBackKey) {
  open(When::Press);
  auto* below = d.rt.create<Beneath>();
  below->set_depth(10);
  d.frames(1);
  d.press(kX + 100, kY + 650);
  EXPECT_EQ(log, std::vector<int>{DialogForm::kLeft});
  d.release(kX + 300, kY + 650);
  EXPECT_EQ(log, std::vector<int>{DialogForm::kLeft}) << "a release does nothing";
  d.back();
  EXPECT_EQ(d.rt.count<NoteForm>(), 1) << "no dialog closes on the back key";
  EXPECT_EQ(below->presses + below->releases, 0);
}

TEST_F(DialogFormTest, TheCloseBoxIsTestedFirstAndAHandledTapReachesNothingElse) {
  // Two forms at the same point: the newer one takes the tap and the older never sees it.
  NoteForm* under = open();
  NoteForm* over = open();
  over->close_on_choice = true;
  d.frames(1);
  d.tap(kX + 640, kY + 60);
  EXPECT_EQ(log, std::vector<int>{DialogForm::kCloseBox});
  EXPECT_FALSE(d.live(over));
  EXPECT_TRUE(d.live(under));
  EXPECT_EQ(d.g.db.pause, 1) << "the older one still holds the lock";
}

TEST_F(DialogFormTest, TheRestOfTheTapThatOpenedADialogIsIgnored) {
  // The dialog opens while the finger is down on the spot of its left button.
  d.press(kX + 100, kY + 650);
  open();
  d.frames(3);
  d.release(kX + 100, kY + 650);
  EXPECT_TRUE(log.empty());
  d.tap(kX + 100, kY + 650);
  EXPECT_EQ(log, std::vector<int>{DialogForm::kLeft});
}

TEST_F(DialogFormTest, TheLockStaysUpWhileAnyModalLives) {
  EXPECT_EQ(d.g.db.pause, 0);
  NoteForm* first = open();
  EXPECT_EQ(d.g.db.pause, 1);
  // A message over a question, then a second message.
  auto* q = d.rt.create<question>(d.g);
  message* m1 = open_message(d.rt, d.g, "first");
  message* m2 = open_message(d.rt, d.g, "second");
  d.frames(1);
  m2->destroy();
  EXPECT_EQ(d.g.db.pause, 1);
  q->destroy();
  EXPECT_EQ(d.g.db.pause, 1);
  m1->destroy();
  EXPECT_EQ(d.g.db.pause, 1);
  first->destroy();
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(DialogFormTest, ASweepThatSkipsClosingStepsStillLowersTheLock) {
  open();
  open_message(d.rt, d.g, "swept");
  EXPECT_EQ(d.g.db.pause, 1);
  d.rt.destroy_all_except({}, Closing::Skip);
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST(ScreenTables, EveryTableLiesInItsBoxWithUniqueIds) {
  for (const ScreenTable& t : all_screen_tables()) {
    std::vector<int> ids;
    for (const TapArea& a : t.rows) {
      EXPECT_GE(a.left, 0) << t.name;
      EXPECT_GE(a.top, 0) << t.name;
      // Inclusive bounds name the last unit inside; strict ones may stand on the edge itself.
      if (a.edge == Edge::Inclusive) {
        EXPECT_LT(a.right, t.width) << t.name;
        EXPECT_LT(a.bottom, t.height) << t.name;
      } else {
        EXPECT_LE(a.right, t.width) << t.name;
        EXPECT_LE(a.bottom, t.height) << t.name;
      }
      EXPECT_LT(a.left, a.right) << t.name;
      EXPECT_LT(a.top, a.bottom) << t.name;
      for (int id : ids) EXPECT_NE(id, a.id) << t.name;
      ids.push_back(a.id);
    }
  }
  // The dialogs hold the lock themselves, so their areas act under it, on inclusive bounds.
  for (When w : {When::Press, When::Release})
    for (const TapArea& a : DialogForm::areas(w)) {
      EXPECT_EQ(a.edge, Edge::Inclusive);
      EXPECT_TRUE(a.while_locked);
      EXPECT_EQ(a.when, w);
    }
}

TEST(TapTable, StrictAndInclusiveEdgesTheLockAndTheOrigin) {
  constexpr TapArea rows[] = {{1, 10, 10, 20, 20, When::Press, Edge::Strict, false},
                              {2, 10, 10, 20, 20, When::Press, Edge::Inclusive, true},
                              {3, 30, 10, 40, 20, When::Release, Edge::Strict, false}};
  auto id = [&](When w, double x, double y, bool locked, float ox = 0) {
    const TapArea* a = hit(rows, w, x, y, locked, ox, 0);
    return a ? a->id : 0;
  };
  EXPECT_EQ(id(When::Press, 15, 15, false), 1) << "the first row in table order";
  EXPECT_EQ(id(When::Press, 10, 15, false), 2) << "on the edge: only the inclusive one";
  EXPECT_EQ(id(When::Press, 20.5, 15, false), 2);
  EXPECT_EQ(id(When::Press, 21, 15, false), 0);
  EXPECT_EQ(id(When::Press, 9.9, 15, false), 0);
  EXPECT_EQ(id(When::Press, 15, 15, true), 2) << "under the lock only what acts while locked";
  EXPECT_EQ(id(When::Press, 35, 15, false), 0) << "a release row does not take a press";
  EXPECT_EQ(id(When::Release, 35, 15, false), 3);
  EXPECT_EQ(id(When::Release, 135, 15, false, 100), 3) << "rows written from an origin";
}

// Every text of every table, in each language: none left empty.
TEST(TextTables, NoCellIsEmpty) {
  for (const TextTable& t : all_text_tables())
    for (const Text3& row : t.rows) {
      EXPECT_FALSE(row.en.empty()) << t.name;
      EXPECT_FALSE(row.it.empty()) << t.name << ": " << row.en;
      EXPECT_FALSE(row.es.empty()) << t.name << ": " << row.en;
      EXPECT_EQ(pick(row, 0), row.en);
      EXPECT_EQ(pick(row, 1), row.it);
      EXPECT_EQ(pick(row, 2), row.es);
      EXPECT_EQ(pick(row, 7), row.en) << "English for any other language";
    }
}

}  // namespace
}  // namespace tarvolin
