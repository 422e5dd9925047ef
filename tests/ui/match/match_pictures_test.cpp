// The match screens of one match day in each language (a case each, so they run side by side),
// written to build/screens/ for a person to look at, every text checked to stay inside its box: the
// call-up with its question and filled, the live match at its start, running, halted by a time-out
// and decided, and the box score.
#include <gtest/gtest.h>

#include <string>

#include "core/startup.h"
#include "ui/match/boxscore.h"
#include "ui/match/call_up_slots.h"
#include "ui/match/lineup_panel.h"
#include "ui/match/match_day.h"

namespace tarvolin {
namespace {

using testing::expect_texts_inside;
using testing::form_button;
using testing::MatchDay;
using testing::ScreenDriver;

constexpr const char* kNames[] = {"en", "it", "es"};

class MatchPictures : public ::testing::TestWithParam<int> {};

TEST_P(MatchPictures, EveryMatchScreen) {
  const int lang = GetParam();
  MatchDay m;
  ScreenDriver& d = m.d;
  Canvas& c = *d.canvas;
  d.g.db.language = lang;
  Relabel_Reference_Tables(d.g);
  const std::string l = kNames[lang];
  auto press_form = [&](int area) {
    auto [x, y] = form_button(area);
    d.tap(x, y);
  };

  m.tick_to_call_up();
  d.frames(1);
  d.shot("match_call_up_question_" + l);
  press_form(DialogForm::kLeft);
  press_form(DialogForm::kMiddle);
  call_up_list* list = d.rt.find<call_up_list>();
  call_up_slots* slots = d.rt.find<call_up_slots>();
  ASSERT_NE(list, nullptr);
  const int called = std::min(list->estrattii, 8);
  for (int k = 0; k < called; ++k) d.tap(200, list->row_top(k) + call_up_list::kRowHeight / 2);
  if (list->estrattii > 9)  // an injured player shows his marker
    d.g.db.grid_player.set(PlayerCol::inj, row_of(list->estraz[9]), 3.0);
  d.frames(1);
  d.shot("match_call_up_" + l);
  expect_texts_inside(c, list->text_slots(), "call-up list " + l);
  expect_texts_inside(c, slots->text_slots(), "call-up slots " + l);

  d.tap_area(call_up_list::areas(), call_up_list::kGoToMatch);
  d.frames(1);
  live_match* lm = d.rt.find<live_match>();
  ASSERT_NE(lm, nullptr);
  d.frames(2);
  d.shot("match_live_start_" + l);
  m.fastest();
  while (lm->st.minuti_rimanenti < 250) {
    if (lm->st.finequarti != 0) {
      m.tap_commentary();
    } else {
      d.frames(1);
    }
  }
  // Some tactics set and a pick pending in the user's panel, at the slowest speed.
  d.tap_area(live_match::areas(), live_match::kRebound);
  d.tap(300, 135);
  d.tap(120, 192);
  for (int k = 0; k < 4; ++k) d.tap_area(live_match::areas(), live_match::kSlower);
  const lineup_panel* mine = lm->panel(lm->user_side());
  d.tap(mine->side() == kHome ? 180 : 540, mine->row_top(2) + 60);
  for (int n = 0; n < 200 && (lm->st.finequarti != 0 || lm->st.commento == " "); ++n) {
    if (lm->st.finequarti != 0) m.tap_commentary();
    d.frames(1);
  }
  d.shot("match_live_running_" + l);
  expect_texts_inside(c, lm->text_slots(c), "live match " + l);
  for (lineup_panel* p : d.rt.find_all<lineup_panel>())
    expect_texts_inside(c, p->text_slots(), "line-up panel " + l);

  if (lm->st.finequarti != 0) m.tap_commentary();
  d.tap_area(live_match::areas(), live_match::kTimeOut);
  d.shot("match_live_time_out_" + l);
  expect_texts_inside(c, lm->text_slots(c), "live match time-out " + l);

  m.fastest();
  m.play_to_end(lm);
  d.shot("match_live_final_" + l);
  expect_texts_inside(c, lm->text_slots(c), "live match decided " + l);

  d.tap_area(live_match::areas(), live_match::kContinue);
  for (int n = 0; n < 2000 && d.rt.find<boxscore>() == nullptr; ++n) d.frames(1);
  boxscore* box = d.rt.find<boxscore>();
  ASSERT_NE(box, nullptr);
  d.frames(1);
  d.shot("match_box_score_" + l);
  expect_texts_inside(c, box->text_slots(), "box score " + l);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchPictures, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return std::string(kNames[p.param]);
                         });

}  // namespace
}  // namespace tarvolin
