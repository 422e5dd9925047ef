// The job-offer dialog over the hub, opened by the coach career's own routines: a club taken by
// its option, the June choice closed, the career ended with the game-over notice, one dialog at
// a time, and nothing else drawn in the news screen's space while it stands.
#include "ui/dialogs/new_team_offer.h"

#include <gtest/gtest.h>

#include "season/coach_career.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"

namespace tarvolin {
namespace {

using testing::HubDriver;

class NewTeamOfferTest : public ::testing::Test {
 protected:
  new_team_offer* dialog() const { return d.find<new_team_offer>(); }
  // The centre of one of the form's areas, on the screen.
  void press_area(int area) {
    const TapArea& a = DialogForm::areas(When::Press)[area];
    d.press(new_team_offer::kX + (a.left + a.right) / 2,
            new_team_offer::kY + (a.top + a.bottom) / 2);
    d.release(new_team_offer::kX + (a.left + a.right) / 2,
              new_team_offer::kY + (a.top + a.bottom) / 2);
  }
  // The June offers of two clubs other than the user's.
  void june(double first, double second) {
    d.g.db.PROPOSTA = 1;
    d.g.db.opz1 = first;
    d.g.db.opz2 = second;
    Proposta_Coach2(d.g);
    d.frames(1);
  }
  HubDriver d;
};

TEST_F(NewTeamOfferTest, AJuneOfferIsTakenByItsOptionAndTheDialogCloses) {
  Db& db = d.g.db;
  june(20, 30);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(db.pause, 1);
  EXPECT_EQ(dialog()->opt1, "OP.1");
  EXPECT_EQ(dialog()->opt2, "OP.2");
  EXPECT_NE(dialog()->question_text.find("[OP.2]"), std::string::npos);
  d.shot("new_team_offer_june");
  press_area(DialogForm::kRight);
  EXPECT_NE(dialog(), nullptr) << "no third club is ever offered";
  press_area(DialogForm::kMiddle);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(db.squadra_id, 30);
  EXPECT_EQ(db.coach_from_team(30), db.id_allenatore);
  d.close_messages();  // the new president's welcome
  EXPECT_EQ(db.pause, 0);
}

TEST_F(NewTeamOfferTest, ClosingTheJuneChoiceKeepsTheClub) {
  Db& db = d.g.db;
  const double club = db.squadra_id;
  june(20, 30);
  press_area(DialogForm::kCloseBox);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(db.squadra_id, club);
  EXPECT_FALSE(d.rt.restart_requested());
  EXPECT_TRUE(d.sys.messages().empty());
}

TEST_F(NewTeamOfferTest, RefusingTheOfferAfterADismissalEndsTheCareer) {
  Scelta_Nuova_Squadra(d.g);
  d.frames(1);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->opt1, "OK");
  EXPECT_EQ(dialog()->offer().opt0, 1);
  d.shot("new_team_offer_dismissal");
  press_area(DialogForm::kMiddle);
  EXPECT_NE(dialog(), nullptr) << "after a dismissal only the left option holds a club";
  press_area(DialogForm::kCloseBox);
  ASSERT_EQ(d.sys.messages().size(), 1u);
  EXPECT_NE(d.sys.messages()[0].find("GAME OVER"), std::string::npos);
  EXPECT_TRUE(d.rt.restart_requested()) << "back to the main menu as at program start";
}

TEST_F(NewTeamOfferTest, TheDismissalOfferTakenAndOneDialogAtATime) {
  Db& db = d.g.db;
  june(20, 30);
  Scelta_Nuova_Squadra(d.g);  // the offer after a dismissal takes the June choice's place
  d.frames(1);
  EXPECT_EQ(d.rt.count<new_team_offer>(), 1);
  const double offered = dialog()->offer().opt01;
  press_area(DialogForm::kLeft);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(db.squadra_id, offered);
}

TEST_F(NewTeamOfferTest, WhileItStandsTheNewsShowsNeitherTheVideoNorTheTip) {
  d.g.db.tot_news = 0;
  d.sys.set_network_connected(false);
  d.frames(1);
  ASSERT_NE(d.find<news_inbox>(), nullptr);
  EXPECT_TRUE(d.find<news_inbox>()->tip_shown());
  june(20, 30);
  EXPECT_FALSE(d.find<news_inbox>()->tip_shown());
  // Its press does not reach the list below, nor the tap that opened it its buttons.
  EXPECT_EQ(d.rt.count<message>(), 0);
}

}  // namespace
}  // namespace tarvolin
