// The question dialog's situations, the rating questions and their counter, the save-or-exit
// and play-or-simulate dialogs, driven by taps through the runtime.
#include "ui/dialogs/question.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/save_file.h"
#include "promo/rating_counter.h"
#include "ui/promo/reward_toast.h"
#include "test_support.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/questionsave.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;

// Button centres of the form at the standard place.
constexpr double kLeftX = kDialogX + 120, kMiddleX = kDialogX + 352, kRightX = kDialogX + 580;
// The buttons span y 553 to 757 inside the box, so their centre is (553 + 757) / 2 = 655.
constexpr double kButtonY = kDialogY + 655;
// The close box covers x 575 to 699 and y 0 to 124, which puts its centre at 637, 62.
constexpr double kCloseX = kDialogX + 637, kCloseY = kDialogY + 62;

// Stands in for the purchase routines: it records what the dialog passes on and spends nothing, so
// a test can check the order and the arguments of the calls. Install it with install_dialog_hooks
// and uninstall it before it goes out of scope.
class Purchases : public DialogHooks {
 public:
  void buy_with_diamonds(Runtime&, Game&, int situation, int p, int p1) override {
    calls.push_back({situation, p, p1});
  }
  // One entry per call, in call order: the situation, then parametro, then parametro1.
  std::vector<std::array<int, 3>> calls;
};

class QuestionTest : public ::testing::Test {
 protected:
  // The situation is assigned after the dialog is created and before its first frame, so whatever
  // depends on it must not be settled in the creation itself.
  question* open(int situation) {
    question* q = d.rt.create<question>(d.g);
    q->situation = situation;
    d.frames(1);
    return q;
  }
  // Searches the runtime afresh on each call. A tap can close a message or raise another, so call
  // it again after a tap instead of keeping the pointers.
  std::vector<message*> messages() { return d.rt.find_all<message>(); }
  ScreenDriver d;
};

TEST_F(QuestionTest, OpensWithTheDefaultsOfItsLanguageAndTheBanner) {
  for (double lang : {0.0, 1.0, 2.0}) {
    // The language has to be in place before the dialog opens, because the default texts are
    // chosen from it on opening. Italian and Spanish share "SI", hence only two cases for opt1
    // below.
    d.g.db.language = lang;
    question* q = open(0);
    EXPECT_EQ(q->question_text, lang == 0 ? "SURE?" : lang == 1 ? "SICURO?" : "SEGURO?");
    EXPECT_EQ(q->opt1, lang == 0 ? "YES" : "SI");
    EXPECT_EQ(q->opt3, lang == 0 ? "CANCEL" : lang == 1 ? "ANNULLA" : "ANULA");
    EXPECT_TRUE(d.g.banner_ads.banner_shown);
    EXPECT_EQ(d.g.db.pause, 1);
    d.tap(kMiddleX, kButtonY);
    EXPECT_FALSE(d.live(q));
    EXPECT_FALSE(d.g.banner_ads.banner_shown);
    EXPECT_EQ(d.g.db.pause, 0);
  }
}

TEST_F(QuestionTest, ExitEndsTheProgramAndFreesTheTablesOnlyOnceItHasStopped) {
  open(0);
  d.tap(kLeftX, kButtonY);
  EXPECT_TRUE(d.rt.quit_requested());
  EXPECT_EQ(d.g.db.pause, 0);
  EXPECT_TRUE(d.g.db.grid_player.present()) << "the screens still draw this frame";
  d.frames(1);
  EXPECT_TRUE(d.g.db.grid_team.present());
  // The freeing is held back until finish(): the request alone, and even a further frame, leave
  // the tables in place.
  d.rt.finish();
  EXPECT_FALSE(d.g.db.grid_player.present());
}

TEST_F(QuestionTest, ExitFromTheMainMenuFreesNothing) {
  // Same situation and same button as the test before; only the room differs. The frame makes the
  // menu the current room before the question opens, and finish() then leaves the tables alone.
  d.rt.goto_room(kRoomMainMenu);
  d.frames(1);
  open(0);
  d.tap(kLeftX, kButtonY);
  EXPECT_TRUE(d.rt.quit_requested());
  d.rt.finish();
  EXPECT_TRUE(d.g.db.grid_player.present());
}

TEST_F(QuestionTest, TakingOverTheClubStartsTheCareerAndGoesToTheHub) {
  d.rt.goto_room(kRoomMainMenu);
  d.frames(1);
  // Coach ids count from 0, so the next coach's id equals the present count: with 40 coaches, ids
  // 0 to 39, the new one is 40.
  const double coaches = d.g.db.tot_coach;
  question* q = open(1);
  q->question_text.clear();
  d.tap(kLeftX, kButtonY);
  EXPECT_EQ(d.g.db.id_allenatore, coaches) << "the career start made the user's coach";
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(QuestionTest, DiamondPurchasesGoToTheirRoutinesWithTheParameters) {
  Purchases hooks;
  install_dialog_hooks(&hooks);
  // Seven situations, 2 to 8, each pressed once, so situation s ends up at calls[s - 2]. Only
  // situation 3 is given a second parameter; the others keep -1.
  for (int s = 2; s <= 8; ++s) {
    question* q = open(s);
    q->parametro = 10 + s;
    q->parametro1 = s == 3 ? 9 : -1;
    d.tap(kLeftX, kButtonY);
    EXPECT_FALSE(d.live(q));
  }
  // Their middle and right buttons and close box only close.
  for (double x : {kMiddleX, kRightX}) {
    open(4);
    d.tap(x, kButtonY);
  }
  // Uninstalled before the assertions: a failed ASSERT returns from the test at once, and the
  // local hooks object would then be gone while still installed.
  install_dialog_hooks(nullptr);
  // Still seven: the two dialogs of situation 4 closed by the middle and right buttons added no
  // call.
  ASSERT_EQ(hooks.calls.size(), 7u);
  EXPECT_EQ(hooks.calls[0], (std::array<int, 3>{2, 12, -1}));
  EXPECT_EQ(hooks.calls[1], (std::array<int, 3>{3, 13, 9}));
  EXPECT_EQ(hooks.calls[6], (std::array<int, 3>{8, 18, -1}));
  EXPECT_FALSE(d.rt.quit_requested());
}

TEST_F(QuestionTest, AnUnknownSituationMakesTheLeftButtonAPlainClose) {
  question* q = open(11);
  d.tap(kLeftX, kButtonY);
  EXPECT_FALSE(d.live(q));
  EXPECT_FALSE(d.rt.quit_requested());
}

// The rating answers: what the counter holds afterwards, and whether the program ends.
TEST_F(QuestionTest, RatingAnswersWriteTheCounterAndEndTheProgram) {
  struct Case {
    int situation;
    double x, y;
    double counter;  // 1: left as it was
  };
  // The left button of situation 10 is absent because its answer leads on to a second question,
  // covered by the next test. The close box leaves the 1 in place, so the question is due again at
  // the next exit, while 60 and -1 both keep it from being asked.
  const Case cases[] = {{10, kMiddleX, kButtonY, 60}, {10, kRightX, kButtonY, 60},
                        {10, kCloseX, kCloseY, 1},    {9, kLeftX, kButtonY, 60},
                        {9, kMiddleX, kButtonY, 60},  {9, kRightX, kButtonY, -1},
                        {9, kCloseX, kCloseY, 1}};
  for (const Case& c : cases) {
    // A driver per case, so that the quit request checked below can only come from this case's
    // tap.
    ScreenDriver fresh;
    write_rating_counter(1);
    question* q = fresh.rt.create<question>(fresh.g);
    q->situation = c.situation;
    fresh.frames(1);
    fresh.tap(c.x, c.y);
    EXPECT_TRUE(fresh.rt.quit_requested()) << c.situation << " at " << c.x;
    EXPECT_EQ(read_rating_counter(), c.counter) << c.situation << " at " << c.x;
    EXPECT_EQ(fresh.g.db.pause, 0);
    // No address is set in this build: no alert names nobody, no store page opens.
    EXPECT_TRUE(fresh.sys.messages().empty());
    EXPECT_TRUE(fresh.sys.urls().empty());
  }
}

TEST_F(QuestionTest, TheFirstQuestionsYesLeadsToTheSecond) {
  d.g.pages.store = "https://example.org/store";  // the second asks only with a store page
  Rating_Google(d.rt, d.g, 0, nullptr);
  d.frames(1);
  std::vector<question*> qs = d.rt.find_all<question>();
  ASSERT_EQ(qs.size(), 1u);
  EXPECT_EQ(qs[0]->situation, 10);
  EXPECT_EQ(qs[0]->question_text, "Do you love#Tarvolin?");
  d.tap(kLeftX, kButtonY);
  // Searched again because the tap closed the first question, leaving the old pointer stale. The
  // count of one shows that the second replaced the first and did not open over it.
  qs = d.rt.find_all<question>();
  ASSERT_EQ(qs.size(), 1u);
  EXPECT_EQ(qs[0]->situation, 9);
  EXPECT_EQ(qs[0]->opt1, "YES!");
  EXPECT_EQ(qs[0]->opt3, "Don't ask#me more");
  EXPECT_FALSE(d.rt.quit_requested());
  EXPECT_EQ(d.g.db.pause, 1);
}

// ---------------------------------------------------------------- save or exit

class SaveOrExitTest : public QuestionTest {
 protected:
  questionsave* open_save() {
    questionsave* q = d.rt.create<questionsave>(d.g);
    // Redirected before any tap, so the save lands in the test's own folder and its presence or
    // absence can be checked there.
    q->save_path = d.file("save.ini");
    d.frames(1);
    return q;
  }
};

TEST_F(SaveOrExitTest, SaveWritesTheSlotAndSaysSo) {
  open_save();
  d.tap(kLeftX, kButtonY);
  EXPECT_TRUE(std::filesystem::exists(d.file("save.ini")));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0]->text, "###Game saved correctly");
  EXPECT_EQ(d.rt.count<questionsave>(), 0);
  EXPECT_EQ(d.g.db.pause, 1) << "the message holds the lock";
  d.frames(1);
  // The message's first frame puts one more # in front of the text, three becoming four, so the
  // text is compared both before and after that frame.
  EXPECT_EQ(messages()[0]->text, "####Game saved correctly");
  d.tap(kMiddleX, kButtonY);
  EXPECT_EQ(d.g.db.pause, 0);
  // The slot loads back into the career.
  Game other;
  // Loaded into a separate Game, so the result depends on the file alone and not on the career
  // still in memory.
  EXPECT_EQ(load_game(other, d.file("save.ini"), is_saved_room).kind, LoadResult::Kind::loaded);
}

TEST_F(SaveOrExitTest, ASaveThatFailsSaysTheGameWasNotSaved) {
  questionsave* q = open_save();
  q->save_path = d.file("no/such/folder/save.ini");
  d.tap(kLeftX, kButtonY);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0]->text.find("GAME NOT SAVED"), std::string::npos);
  EXPECT_EQ(messages()[0]->text.find("saved correctly"), std::string::npos);
  d.g.db.language = 1;
  open_save()->save_path = d.file("no/such/folder/save.ini");
  d.tap(kLeftX, kButtonY);
  // The English message was not dismissed and is still in the list, so the newest one is read from
  // the back.
  EXPECT_NE(messages().back()->text.find("NON SALVATA"), std::string::npos);
}

TEST_F(SaveOrExitTest, SaveHoldsARewardStillFlyingOnce) {
  // Rewards still in flight from the start would add their own diamonds later and spoil the
  // baseline taken on the next line.
  land_reward_cards(d.rt, d.g);  // the career start's
  const double diamonds = d.g.db.dmds;
  Aggiungi(d.g, 7, kRewardDiamonds);
  ASSERT_EQ(d.rt.count<reward_toast>(), 1);
  open_save();
  d.tap(kLeftX, kButtonY);
  // Saving credits the 7 at once, though the card has not landed. Without that the file would lack
  // them; and if landing credited them again, the total would be 14 over the baseline instead of
  // 7.
  EXPECT_EQ(d.g.db.dmds, diamonds + 7);
  EXPECT_EQ(d.rt.count<reward_toast>(), 1) << "the card still flies";
  land_reward_cards(d.rt, d.g);  // its flight ends: nothing more to credit
  EXPECT_EQ(d.g.db.dmds, diamonds + 7);
  Game other;
  ASSERT_EQ(load_game(other, d.file("save.ini"), is_saved_room).kind, LoadResult::Kind::loaded);
  EXPECT_EQ(other.db.dmds, diamonds + 7);
}

TEST_F(SaveOrExitTest, AStateThatWouldNotLoadIsNotSavedAndTheOldSlotStays) {
  open_save();
  d.tap(kLeftX, kButtonY);
  // The bytes of the good save, kept to prove that the refused one below does not touch the file,
  // not even by truncating it.
  const std::string slot = testing::bytes_of(d.file("save.ini"));
  d.g.db.tot_news += 1;  // a count with no row behind it
  open_save();
  d.tap(kLeftX, kButtonY);
  // The first save's success message still stands, so the refusal is the last in the list.
  EXPECT_NE(messages().back()->text.find("GAME NOT SAVED"), std::string::npos);
  EXPECT_EQ(testing::bytes_of(d.file("save.ini")), slot);
}

TEST_F(SaveOrExitTest, BackToMenuRestartsAndSavesNothing) {
  open_save();
  d.tap(kMiddleX, kButtonY);
  EXPECT_TRUE(d.rt.restart_requested());
  EXPECT_FALSE(std::filesystem::exists(d.file("save.ini")));
  EXPECT_TRUE(d.g.db.grid_player.present());
}

TEST_F(SaveOrExitTest, ExitAsksTheRatingQuestionsOnlyWhenTheCounterIsOne) {
  // The values on both sides of 1 matter: 2 is not yet due, and 0, -1 and 60 do not ask either.
  // Only an exact 1 puts the question in the way of the exit.
  for (double counter : {20.0, 2.0, 60.0, -1.0, 0.0, 1.0}) {
    ScreenDriver fresh;
    if (counter != 0) write_rating_counter(counter);  // 0: no file at all
    fresh.rt.create<questionsave>(fresh.g);
    fresh.frames(1);
    fresh.tap(kRightX, kButtonY);
    const bool asks = counter == 1;
    EXPECT_EQ(fresh.rt.quit_requested(), !asks) << counter;
    EXPECT_EQ(fresh.rt.count<questionsave>(), 0) << counter;
    EXPECT_EQ(fresh.rt.count<question>(), asks ? 1 : 0) << counter;
    EXPECT_EQ(fresh.g.db.pause, asks ? 1 : 0) << "the hub beneath stays idle";
    EXPECT_TRUE(fresh.g.db.grid_player.present()) << "nothing is freed while anything draws";
    if (asks) {
      EXPECT_EQ(fresh.rt.find<question>()->situation, 10);
      // Closing the rating question still completes the exit that was asked for, so the player is
      // not returned to the hub.
      fresh.tap(kCloseX, kCloseY);
      EXPECT_TRUE(fresh.rt.quit_requested());
    }
    fresh.rt.finish();
    // Both routes, straight out or through the question, end with the tables freed by finish().
    EXPECT_FALSE(fresh.g.db.grid_player.present()) << counter;
  }
}

TEST_F(SaveOrExitTest, TheCloseBoxOnlyCloses) {
  open_save();
  d.tap(kCloseX, kCloseY);
  EXPECT_EQ(d.rt.count<questionsave>(), 0);
  EXPECT_FALSE(d.rt.quit_requested());
  EXPECT_EQ(d.g.db.pause, 0);
}

// ---------------------------------------------------------------- play or simulate

TEST_F(QuestionTest, SimulateGoesToTheHubWithTheDaysChoice) {
  // Set before the dialog is created, because the interstitial is requested during creation: the
  // count is checked before any frame has run.
  d.g.second_network.started = true;
  d.rt.goto_room(kRoomCallUp);
  d.frames(1);
  d.rt.create<questionsimula>(d.g);
  EXPECT_EQ(d.g.second_network.interstitials_asked, 1);
  d.frames(1);
  d.tap(kMiddleX, kButtonY);
  EXPECT_EQ(d.g.db.questalasimulo, 1);
  // The choice is stored by the tap itself; the room is checked after a further frame, which lets
  // the change take effect.
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(d.g.db.pause, 0);
}

TEST_F(QuestionTest, EveryOtherWayOutOfPlayOrSimulateAsksForTheLineUp) {
  for (auto [x, y] :
       {std::pair{kLeftX, kButtonY}, std::pair{kRightX, kButtonY}, std::pair{kCloseX, kCloseY}}) {
    // Each way out leaves a message standing with the lock up, so the next one needs a driver of
    // its own.
    ScreenDriver fresh;
    fresh.rt.goto_room(kRoomCallUp);
    fresh.frames(1);
    fresh.rt.create<questionsimula>(fresh.g);
    fresh.frames(1);
    fresh.tap(x, y);
    EXPECT_EQ(fresh.g.db.questalasimulo, 0);
    EXPECT_EQ(fresh.rt.current_room(), kRoomCallUp);
    std::vector<message*> ms = fresh.rt.find_all<message>();
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(ms[0]->text, "SET YOUR TEAM FOR THE MATCH!");
    // The question has closed, and the lock now belongs to the message that took its place.
    EXPECT_EQ(fresh.g.db.pause, 1);
  }
}

}  // namespace
}  // namespace tarvolin
