// The user coach's career: the offer after a dismissal, taking over a club, the June offers and
// their choice, the game over, and a coach out of work offered a club again.
#include "season/coach_career.h"

#include <gtest/gtest.h>

#include "club_world.h"
#include "season/boards.h"
#include "season/daily_tick.h"

namespace tarvolin {
namespace {

// Each test starts with coach 90, the user, at club 90. Dialogs, message boxes and restarts are
// recorded in screens, and system messages in sys. Dialogs are never answered by themselves: a
// test passes a recorded offer to take_offer or close_offer.
class CoachCareer : public testing::ClubWorld {
 protected:
  // Runs again inside some tests to start a fresh case, so it must also empty sys, which ClubWorld
  // does not know about. The wanted wage of 1300 comes after ClubWorld::SetUp, which would
  // otherwise overwrite it with 2000.
  void SetUp() override {
    ClubWorld::SetUp();
    sys.clear();
    g.sys = &sys;
    g.db.grid_coach.set(CoachCol::ingaggio_voluto, 90, 1300.0);
  }
  // The user fired by his board, as the daily pass does it.
  void fire_the_user() {
    set_team(TeamCol::fiducia, 90, 1.0);
    Licenzia_Coach(g, 90);
  }
  // Needs at least one recorded offer. It returns a reference into the list, so tests that use the
  // offer after further calls keep a copy.
  const NewTeamOffer& last_offer() const { return screens.offers_opened.back(); }
  RecordingSystemServices sys;
};

TEST_F(CoachCareer, TheOfferAfterADismissalIsTheClubLeastHappyWithItsCoach) {
  // Clubs 0 and 90 have lower confidence than the two candidates at 2.0, so only their exclusion
  // can keep them out of the offer.
  set_team(TeamCol::fiducia, 0, 1.0);   // club 0 is never offered
  set_team(TeamCol::fiducia, 90, 0.5);  // nor his own
  set_team(TeamCol::fiducia, 40, 2.0);
  set_team(TeamCol::fiducia, 60, 2.0);
  Scelta_Nuova_Squadra(g);
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  const NewTeamOffer& o = last_offer();
  EXPECT_EQ(o.opt0, 1);
  EXPECT_EQ(o.opt01, 60) << "equal confidence: the later row";
  EXPECT_EQ(o.opt1, "OK");
  EXPECT_EQ(o.opt02, NewTeamOffer::kNoOffer);
  EXPECT_EQ(o.question_text,
            "You can choose to coach this team (if you will reject you will game over!):##"
            "Club60(League D)");
  // The first offer is still standing, so a repeated call must add nothing.
  Scelta_Nuova_Squadra(g);
  EXPECT_EQ(screens.offers_opened.size(), 1u) << "never made twice";
}

TEST_F(CoachCareer, TakingTheOfferMovesTheUserAndFreesTheClubsCoach) {
  set_team(TeamCol::fiducia, 60, 1.5);
  g.db.tot_ore = 22;  // raised with diamonds
  g.db.trainin[3] = 9;
  fire_the_user();
  ASSERT_EQ(last_offer().opt01, 60);
  // The dismissal may leave its own messages and news. Clearing both makes index 0 below the first
  // entry made by take_offer.
  screens.messages.clear();
  g.db.tot_news = 0;
  ASSERT_TRUE(take_offer(g, last_offer(), OfferOption::left));
  Db& db = g.db;
  EXPECT_EQ(db.squadra_id, 60);
  EXPECT_EQ(db.coach_from_team(60), 90);
  EXPECT_EQ(db.team_from_coach(90), 60);
  // ClubWorld set his wage to 2000, so 1300 can only come from ingaggio_voluto.
  EXPECT_EQ(db.stip_from_coach(90), 1300) << "his wanted wage";
  EXPECT_EQ(db.fiducia_from_team(60), 5);
  EXPECT_EQ(db.team_from_coach(60), kNoClub) << "the club's coach is freed";
  EXPECT_EQ(db.stip_from_coach(60), 0);
  EXPECT_EQ(db.coach_from_team(90), kNoClub);
  EXPECT_EQ(db.fiducia_from_team(90), 5);
  // Taking a club brings the total back from 22 to 15 but leaves the split between skills alone.
  EXPECT_EQ(db.tot_ore, 15);
  EXPECT_EQ(db.trainin[3], 9) << "the hours per skill stay";
  EXPECT_EQ(db.selected[1], 60);
  ASSERT_EQ(g.reward_cards.size(), 1u);
  EXPECT_EQ(g.reward_cards[0].qta, 4);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0],
            "The President Pres60 of Club60 is happy to welcome the new coach, Aldo Verdi.");
  ASSERT_EQ(db.tot_news, 1);
  EXPECT_EQ(news_title(0), "He is called Aldo Verdi, new coach of Club60");
  EXPECT_EQ(news_text(0),
            "Aldo Verdi, the new coach of Club60, promises good results for team, and hopes to "
            "reach goals fixed by President.");
  EXPECT_EQ(rif1(0), -90);
  expect_one_to_one();
  // His old club is a computer club now: it hires at the next pass.
  Squadre_Unico(g);
  // squadra_id is now 60, so the pass treats club 90 like any other club without a coach. Coach 90
  // must not be hired back, as he would then be named by two clubs.
  EXPECT_NE(db.coach_from_team(90), kNoClub);
  EXPECT_NE(db.coach_from_team(90), 90);
  expect_one_to_one();
}

TEST_F(CoachCareer, AnOfferedClubThatFiresItsCoachLaterInThePassIsTakenWithoutOne) {
  // Club 91 has the lowest confidence, so it is offered while coach 91 is still there. When the
  // pass reaches row 91 he goes too, and take_offer then finds no coach to free.
  set_team(TeamCol::fiducia, 90, 1.0);
  set_team(TeamCol::fiducia, 91, 0.5);
  Squadre_Unico(g);  // club 90 fires the user, then club 91 its coach
  ASSERT_EQ(last_offer().opt01, 91);
  ASSERT_EQ(g.db.coach_from_team(91), kNoClub);
  take_offer(g, last_offer(), OfferOption::left);
  EXPECT_EQ(g.db.coach_from_team(91), 90);
  EXPECT_EQ(g.db.team_from_coach(91), kNoClub);
  expect_one_to_one();
}

TEST_F(CoachCareer, RefusingTheOfferEndsTheCareerAndRestartsTheProgram) {
  fire_the_user();
  const NewTeamOffer offer = last_offer();
  // A dismissal offer fills only the left option. The other two must return false and move nobody.
  EXPECT_FALSE(take_offer(g, offer, OfferOption::middle)) << "nothing behind it";
  EXPECT_FALSE(take_offer(g, offer, OfferOption::right));
  EXPECT_EQ(g.db.squadra_id, 90);
  // With opt0 at 1, closing means refusal: the game over message, then one restart.
  close_offer(g, offer);
  ASSERT_EQ(sys.messages().size(), 1u);
  EXPECT_EQ(sys.messages()[0], "CEO fired you and you didn't accept any offers... GAME OVER.");
  EXPECT_EQ(screens.restarts, 1);
}

TEST_F(CoachCareer, JuneOffersComeFromTheThreeLeastHappyClubsAtHisLevel) {
  set_team(TeamCol::fiducia, 90, 7.0);  // First Division: offers from either group only
  for (int club : {70, 72, 75, 80, 88}) set_team(TeamCol::fiducia, club, 1.0);
  // At 0.5 this club would rank first, so its absence from opz1 shows that the league is checked
  // before confidence.
  set_team(TeamCol::fiducia, 50, 0.5);  // League D is above him
  set_team(TeamCol::fiducia, 85, 3.0);
  set_team(TeamCol::fiducia, 86, 3.5);  // not unhappy enough
  Proposta_Coach(g);
  EXPECT_EQ(g.db.PROPOSTA, 1);
  EXPECT_EQ(g.db.opz1, 88) << "the later rows first among equals";
  EXPECT_EQ(g.db.opz2, 80);
  ASSERT_EQ(screens.messages.size(), 1u);
  EXPECT_EQ(screens.messages[0],
            "These teams offered you a contract as Head Coach! You will have to decide on 29th "
            "June...Think about them!##Club88(First Division Gr.A)##Club80(First Division "
            "Gr.A)");
  EXPECT_TRUE(screens.offers_opened.empty()) << "the choice comes on 29 June";

  // Each case breaks one condition at a time: confidence 6 with three clubs fails, 9 with two
  // fails, 9 with three passes. The 7.0 used above shows that 7 itself is enough.
  struct Case {
    const char* what;
    double confidence;
    int eligible;
    bool offers;
  };
  for (const Case& k :
       {Case{"a board below 7", 6.0, 3, false}, Case{"only two eligible clubs", 9.0, 2, false},
        Case{"three eligible clubs", 9.0, 3, true}}) {
    SCOPED_TRACE(k.what);
    // Without a fresh world, PROPOSTA and the message from the previous case would still be there.
    SetUp();
    set_team(TeamCol::fiducia, 90, k.confidence);
    for (int i = 0; i < k.eligible; ++i) set_team(TeamCol::fiducia, 80 + i, 2.0);
    Proposta_Coach(g);
    EXPECT_EQ(g.db.PROPOSTA, k.offers ? 1 : 0);
    EXPECT_EQ(screens.messages.size(), k.offers ? 1u : 0u);
  }
}

TEST_F(CoachCareer, AUserInLeagueAMayBeOfferedAnyClub) {
  Db& db = g.db;
  db.squadra_id = 3;  // League A
  // Club and coach are changed together, so that the user is the coach sitting at the club he is
  // said to manage.
  db.id_allenatore = 3;
  set_team(TeamCol::fiducia, 3, 10.0);
  for (int club : {20, 40, 80}) set_team(TeamCol::fiducia, club, 2.0);
  Proposta_Coach(g);
  EXPECT_EQ(db.PROPOSTA, 1);
  // All three clubs stand at 2.0, so the later row wins again: 80, then 40. Club 20 makes up the
  // required three but is not named.
  EXPECT_EQ(db.opz1, 80);
  EXPECT_EQ(db.opz2, 40);
}

TEST_F(CoachCareer, TheJuneChoiceTakesEitherOfferOrKeepsHisClub) {
  Db& db = g.db;
  db.PROPOSTA = 1;
  db.opz1 = 70;
  db.opz2 = 80;
  Proposta_Coach2(g);
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  const NewTeamOffer june = last_offer();
  // opt0 tells the two dialogs apart: 0 is the June choice, which can be closed freely, and 1 is
  // the offer after a dismissal.
  EXPECT_EQ(june.opt0, 0);
  EXPECT_EQ(june.opt1, "OP.1");
  EXPECT_EQ(june.opt2, "OP.2");
  EXPECT_EQ(june.opt01, 70);
  EXPECT_EQ(june.opt02, 80);
  EXPECT_EQ(june.question_text,
            "These teams offered you a contract as Head Coach! Click on the name of team that you "
            "would train! (if you want to hold your current team, click on X):##[OP.1] "
            "Club70(First Division Gr.B)#[OP.2] Club80(First Division Gr.A)");
  Proposta_Coach2(g);
  EXPECT_EQ(screens.offers_opened.size(), 1u) << "one dialog at a time";

  // The close square keeps everything as it was.
  const Db before = db;
  close_offer(g, june);
  // Comparing the whole database catches a change in any field, not just in club and coach.
  EXPECT_EQ(db, before);
  EXPECT_EQ(screens.restarts, 0);
  EXPECT_TRUE(sys.messages().empty());

  // The middle option stands for opt02, here club 80.
  EXPECT_TRUE(take_offer(g, june, OfferOption::middle));
  EXPECT_EQ(db.squadra_id, 80);
  EXPECT_EQ(db.coach_from_team(80), 90);
  EXPECT_EQ(db.PROPOSTA, 1) << "the offers lapse on 2 July";
  expect_one_to_one();
}

TEST_F(CoachCareer, AJuneOfferThatNamesNoClubIsLeftOut) {
  Db& db = g.db;
  db.PROPOSTA = 1;
  db.opz1 = 70;
  db.opz2 = -1;  // a save that lost it
  Proposta_Coach2(g);
  const NewTeamOffer june = last_offer();
  EXPECT_EQ(june.opt02, NewTeamOffer::kNoOffer);
  EXPECT_EQ(june.opt2, "");
  // The label stays in the text with no club after it; these are its last eight characters.
  EXPECT_EQ(june.question_text.substr(june.question_text.size() - 8), "#[OP.2] ") << "empty";
  EXPECT_FALSE(take_offer(g, june, OfferOption::middle));
  db.PROPOSTA = 0;
  // A dialog still standing would block the second call by itself. Removing it leaves PROPOSTA at
  // 0 as the only reason for no new dialog.
  screens.offer.reset();
  Proposta_Coach2(g);
  EXPECT_EQ(screens.offers_opened.size(), 1u) << "no offers standing, no dialog";
}

TEST_F(CoachCareer, ADismissalOnTheTwentyNinthLeavesOneDialogAndNoJuneChoice) {
  Db& db = g.db;
  set_date(29, 6);
  db.PROPOSTA = 1;
  db.opz1 = 70;
  db.opz2 = 80;
  fire_the_user();  // the board pass runs before the June choice
  Proposta_Coach2(g);
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  EXPECT_EQ(last_offer().opt0, 1);
  EXPECT_EQ(db.PROPOSTA, 0) << "a fired coach is no longer wanted in June";

  // The other way round, a June choice still up gives way to a dismissal offer.
  SetUp();
  // db still refers to the same object, because SetUp assigns a new Db into g.db rather than
  // replacing g.
  db.PROPOSTA = 1;
  db.opz1 = 70;
  db.opz2 = 80;
  Proposta_Coach2(g);
  fire_the_user();
  // Both dialogs were opened, so the record holds two, while screens.offer holds just the latest.
  ASSERT_EQ(screens.offers_opened.size(), 2u);
  EXPECT_EQ(screens.offer->opt0, 1) << "the dialog standing is the dismissal offer";
}

TEST_F(CoachCareer, ACoachOutOfWorkWithNoOfferIsOfferedAClubBeforeTheDayGoesOn) {
  Db& db = g.db;
  EXPECT_FALSE(offer_job_if_out_of_work(g)) << "employed";
  EXPECT_TRUE(screens.offers_opened.empty());
  // Saved under the offer and loaded: out of work, and no dialog.
  without_coach(90);
  // without_coach edits the tables directly and skips Licenzia_Coach, so no offer has been opened
  // yet.
  const double day = db.giorno_curr;
  Giorno_Avanti(g);
  ASSERT_EQ(screens.offers_opened.size(), 1u);
  EXPECT_EQ(last_offer().opt0, 1);
  EXPECT_EQ(db.giorno_curr, day) << "the day waits for his answer";
  // True means he is still out of work, even though the standing offer keeps a second one from
  // opening.
  EXPECT_TRUE(offer_job_if_out_of_work(g));
  EXPECT_EQ(screens.offers_opened.size(), 1u);
}

}  // namespace
}  // namespace tarvolin
