// The call-up screen as the daily tick opens it: the play-or-simulate question, the squad list
// and the ten slots filled and emptied by taps, GO TO MATCH and its refusal; SIMULATE, which
// leaves the fixture to the tick, and the box score at the end of that day.
#include <gtest/gtest.h>

#include "season/fixtures.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/match/boxscore.h"
#include "ui/match/call_up_list.h"
#include "ui/match/call_up_slots.h"
#include "ui/match/match_day.h"
#include "ui/match/match_kit.h"
#include "ui/match/temp_score.h"

namespace tarvolin {
namespace {

using testing::form_button;
using testing::MatchDay;

class CallUp : public ::testing::Test {
 protected:
  void SetUp() override {
    m.tick_to_call_up();
    m.d.frames(1);
    list = m.d.rt.find<call_up_list>();
    slots = m.d.rt.find<call_up_slots>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(slots, nullptr);
  }
  void press_form(int area) {
    auto [x, y] = form_button(area);
    m.d.tap(x, y);
  }
  void tap_player(int k) { m.d.tap(200, list->row_top(k) + call_up_list::kRowHeight / 2); }
  void tap_slot(int s) { m.d.tap(600, slots->row_top(s) + call_up_slots::kRowHeight / 2); }
  double slot(int s) const { return slot_player(m.d.g.db, m.d.g.db.squadra_id, s); }
  int filled() const {
    int n = 0;
    for (int s = 1; s <= 10; ++s) n += slot(s) != kNoPlayer;
    return n;
  }

  MatchDay m;
  call_up_list* list = nullptr;
  call_up_slots* slots = nullptr;
};

TEST_F(CallUp, FilledByTapsAndOpensTheLiveMatchWithFiveStarters) {
  Db& db = m.d.g.db;
  EXPECT_EQ(filled(), 0) << "every call-up starts from ten empty slots";
  ASSERT_NE(m.d.rt.find<questionsimula>(), nullptr);
  EXPECT_EQ(db.pause, 1);
  EXPECT_EQ(list->ho, m.home());
  EXPECT_EQ(list->aw, m.away());
  // The squad by role, in id order within a role.
  ASSERT_GE(list->estrattii, 5);
  for (int k = 1; k < list->estrattii; ++k) {
    EXPECT_LE(list->ruole[k - 1], list->ruole[k]);
    if (list->ruole[k - 1] == list->ruole[k]) {
      EXPECT_LT(list->estraz[k - 1], list->estraz[k]);
    }
  }
  tap_player(0);
  EXPECT_EQ(filled(), 0) << "not while the question is up";

  press_form(DialogForm::kLeft);  // PLAY MATCH
  message* set_team = m.d.rt.find<message>();
  ASSERT_NE(set_team, nullptr);
  EXPECT_EQ(set_team->text, "SET YOUR TEAM FOR THE MATCH!");
  press_form(DialogForm::kMiddle);
  EXPECT_EQ(db.pause, 0);

  // An unavailable player is refused; the first calls fill the slots in tapping order.
  db.grid_player.set(PlayerCol::inj, row_of(list->estraz[0]), 4.0);
  tap_player(0);
  EXPECT_EQ(filled(), 0);
  for (int k = 1; k <= 4; ++k) tap_player(k);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(slot(s), list->estraz[s]);
  tap_player(1);
  EXPECT_EQ(filled(), 4) << "a player already called up stays where he is";

  m.d.tap_area(call_up_list::areas(), call_up_list::kGoToMatch);
  message* refusal = m.d.rt.find<message>();
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->text, "YOU MUST CHOOSE AT LEAST THE STARTING FIVE TO PLAY THIS MATCH!!!");
  m.d.frames(1);
  EXPECT_EQ(m.d.rt.current_room(), kRoomCallUp);
  press_form(DialogForm::kMiddle);

  // An emptied slot takes the next call: slot 2 again, not slot 5.
  tap_slot(2);
  EXPECT_EQ(slot(2), kNoPlayer);
  tap_player(5);
  EXPECT_EQ(slot(2), list->estraz[5]);
  tap_player(2);
  EXPECT_EQ(slot(5), list->estraz[2]);
  m.d.tap_area(call_up_list::areas(), call_up_list::kGoToMatch);
  m.d.frames(1);
  EXPECT_EQ(m.d.rt.current_room(), kRoomLiveMatch);
  EXPECT_NE(m.d.rt.find<live_match>(), nullptr);
}

// SIMULATE: back to the hub with the choice set; the hub's start runs the tick, which plays the
// user's fixture off screen with the rest of the day, and the box score opens as the day ends.
TEST_F(CallUp, SimulateLeavesTheFixtureToTheTickAndTheBoxScoreOpensAtTheEndOfTheDay) {
  Db& db = m.d.g.db;
  const double day = db.giorno_curr;
  press_form(DialogForm::kMiddle);
  m.d.frames(1);
  EXPECT_EQ(m.d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.questalasimulo, 1);
  Giorno_Avanti(m.d.g);  // what the hub's start runs with questalasimulo set
  for (int n = 0; n < 2000 && db.giorno_curr == day; ++n) m.d.frames(1);
  ASSERT_NE(db.giorno_curr, day);
  EXPECT_EQ(db.grid_match.num(MatchCol::svolta, m.row), 1);
  EXPECT_EQ(db.questalasimulo, 0) << "the choice held for one fixture";
  m.d.frames(2);
  boxscore* box = m.d.rt.find<boxscore>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(db.match_score, m.row);
  EXPECT_EQ(box->home, m.home());
  EXPECT_EQ(box->pti_casa, db.grid_match.num(MatchCol::pti_casa, m.row));
  EXPECT_EQ(db.pause, 1);
  // A slot left empty shows the placeholders: "-" under the counts, nothing under the
  // turnovers, "-/-" under the shots.
  db.grid_lineup.set(LineupCol::reserve5, row_of(m.away()), static_cast<double>(kNoPlayer));
  std::vector<std::string> last;
  for (const TextSlot& t : box->text_slots()) last.push_back(t.text);
  const std::vector<std::string> tail(last.end() - 16, last.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PT", "-", "RB", "-", "AS", "-", "ST", "-", "BL", "-",
                                            "TU", "", "T2", "-/-", "T3", "-/-"}));

  // A message over it and closed again leaves the lock with the box score.
  open_message(m.d.rt, m.d.g, "over the box score");
  m.d.frames(1);
  press_form(DialogForm::kMiddle);
  EXPECT_EQ(m.d.rt.find<message>(), nullptr);
  EXPECT_EQ(db.pause, 1);
  // Only the close box acts, on the press and whatever the lock says.
  m.d.press(360, 640);
  EXPECT_TRUE(m.d.live(box));
  auto [x, y] = testing::centre_of(boxscore::areas()[0]);
  m.d.press(x, y);
  EXPECT_FALSE(m.d.live(box));
  EXPECT_EQ(db.match_score, -1);
  EXPECT_EQ(m.d.rt.find<temp_score>(), nullptr);
  EXPECT_EQ(db.pause, 0);
}

// The next match is the user's earliest fixture from today on, today's counting until the date
// moves on, played or not.
TEST(NextMatch, TheEarliestFixtureFromTodayOn) {
  MatchDay m;
  Db& db = m.d.g.db;
  const std::string today = number_text(db.giorno_curr) + "/" + number_text(db.mese_curr) + "/" +
                            number_text(db.anno_curr);
  EXPECT_EQ(Next_Match(m.d.g), today);
  db.grid_match.set(MatchCol::svolta, m.row, 1.0);
  EXPECT_EQ(Next_Match(m.d.g), today);
  db.giorno_curr -= 1;
  EXPECT_EQ(Next_Match(m.d.g), today);
  db.anno_curr += 5;
  EXPECT_EQ(Next_Match(m.d.g), "?");
}

}  // namespace
}  // namespace tarvolin
