// The navigation module against every row of the hub's navigation tables: the controls'
// transitions, the four back keys with their lock rules, the end of the offer screens, the hub
// screen's start, and the diamond spending and currency screens' start and return.
#include "ui/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin::nav {
namespace {

using C = Control;
using S = Screen;

// Lies outside the codes 0 to 44 used in these tables, so it can't be taken for a real
// expectation. check() replaces it with the row's own starting code; a row that writes the same
// number twice says the same thing.
constexpr int kSame = -100;  // the code is expected unchanged

// One row of a transition table: the starting state, the control and what the resulting Step must
// hold. Rows are filled by position and leave off trailing fields, so a new field belongs at the
// end with a default; put in the middle, it would shift the values of the longer rows.
struct Case {
  Control control;
  int code;
  int expect_code;
  Screen expect_screen;
  // A default is still an expectation: a row that stops after the screen demands the first tab, no
  // sweep and no cleared club.
  int expect_tab = kFirstTab;
  bool sweep = false;
  bool clear_club = false;
  // This flag and the next are inputs although they follow the expectations, so a row that sets
  // one has to spell out the fields before it.
  bool club = false;    // selected[1] names a club
  bool locked = false;  // a dialog is up
};

// Names the failing row: the whole table runs through the same few EXPECTs, so a failure alone
// wouldn't tell which row broke. The control appears as its number in the enum.
std::string describe(const Case& c) {
  return "control " + std::to_string(static_cast<int>(c.control)) + " at code " +
         std::to_string(c.code) + (c.club ? " with a club" : "") + (c.locked ? " locked" : "");
}

// Runs each row from a fresh State, so rows can stand in any order and none inherits a club or a
// lock from the one before. The checks are EXPECTs, so a wrong row is reported and the rest still
// run.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    State s;
    s.code = c.code;
    s.club = c.club;
    s.locked = c.locked;
    // A remembered tab of 2 shows up in the result when a rule reads it, as in the BackOnPlayer
    // rows that return to a club's team screen.
    s.team_tab = 2;
    const Step step = navigate(s, c.control);
    EXPECT_EQ(step.state.code, c.expect_code == kSame ? c.code : c.expect_code) << describe(c);
    EXPECT_EQ(step.go.to, c.expect_screen) << describe(c);
    EXPECT_EQ(step.go.tab, c.expect_tab) << describe(c);
    EXPECT_EQ(step.sweep, c.sweep) << describe(c);
    EXPECT_EQ(step.clear_club, c.clear_club) << describe(c);
  }
}

// The code records how a screen was reached, so one control can open one screen with different
// codes. A club tapped in the standings opens the team card from 1 with 2, from 18 with 15 and
// from 23 with 21, while 0 and 16 both give 3. InfoChampionship goes the other way, 2 to 1, 15 to
// 18 and 21 to 23, and the back keys later undo these pairs.
TEST(Navigation, TheScreensControlsMoveTheCodeAndOpenTheirScreen) {
  check({
      {C::CompetitionsChampionship, 7, 1, S::Standings},
      {C::StandingsClub, 1, 2, S::TeamCard},
      {C::StandingsClub, 18, 15, S::TeamCard},
      {C::StandingsClub, 23, 21, S::TeamCard},
      {C::StandingsClub, 0, 3, S::TeamCard},
      {C::StandingsClub, 16, 3, S::TeamCard},
      {C::ScheduleFixture, 0, 12, S::TeamCard},
      {C::RankingCoach, 0, 7, S::CoachCard},
      {C::SearchResult, 0, 0, S::PlayerCard, kFirstTab, true},
      {C::SearchResult, 3, 3, S::PlayerCard, kFirstTab, true},
      {C::FavouritesPlayer, 0, 19, S::PlayerCard, kFirstTab, true},
      {C::TradesPlayer, 0, 41, S::PlayerCard, kFirstTab, true},
      {C::NewsPlayerLink, 3, 25, S::PlayerCard},
      {C::NewsCoachLink, 0, 32, S::CoachCard},
      {C::NewsClubLink, 19, 28, S::TeamCard},
      {C::RosterPlayer, 27, 25, S::PlayerCard, kFirstTab, true},
      {C::RosterPlayer, 28, 30, S::PlayerCard, kFirstTab, true},
      {C::RosterPlayer, 33, 34, S::PlayerCard, kFirstTab, true},
      {C::RosterPlayer, 2, 2, S::PlayerCard, kFirstTab, true},
      {C::RosterPlayer, 0, 0, S::PlayerCard, kFirstTab, true},
      {C::StatsPlayer, 12, 12, S::PlayerCard, kCardStats, true},
      {C::FinancePlayer, 3, 3, S::PlayerCard, kCardInfo, true},
      {C::InfoChampionship, 2, 1, S::Standings},
      {C::InfoChampionship, 3, 0, S::Standings},
      {C::InfoChampionship, 12, 16, S::Standings},
      {C::InfoChampionship, 15, 18, S::Standings},
      {C::InfoChampionship, 21, 23, S::Standings},
      {C::InfoChampionship, 28, 28, S::Standings},
      {C::InfoCoach, 0, 24, S::CoachCard},
      {C::InfoCoach, 2, 8, S::CoachCard},
      {C::InfoCoach, 3, 9, S::CoachCard},
      {C::InfoCoach, 10, 7, S::CoachCard},
      {C::InfoCoach, 12, 14, S::CoachCard},
      {C::InfoCoach, 15, 17, S::CoachCard},
      {C::InfoCoach, 21, 22, S::CoachCard},
      {C::InfoCoach, 28, 29, S::CoachCard},
      {C::InfoCoach, 33, 32, S::CoachCard},
      {C::InfoCoach, 27, 36, S::CoachCard},
      {C::InfoCoach, 30, 37, S::CoachCard},
      {C::InfoCoach, 34, 38, S::CoachCard},
      {C::InfoCoach, 42, 39, S::CoachCard},
      {C::InfoCoach, 5, 5, S::CoachCard},
      {C::InfoPlus, 3, 42, S::DiamondSpending},
      {C::FinancePlus, 0, 44, S::DiamondSpending},
      {C::TrainingExtra, 0, 43, S::DiamondSpending},
      {C::PlayerPlus, 25, 40, S::DiamondSpending},
      {C::CoachTeamRow, 7, 10, S::TeamCard},
      {C::CoachTeamRow, 8, 2, S::TeamCard},
      {C::CoachTeamRow, 9, 3, S::TeamCard},
      {C::CoachTeamRow, 14, 12, S::TeamCard},
      {C::CoachTeamRow, 17, 15, S::TeamCard},
      {C::CoachTeamRow, 22, 21, S::TeamCard},
      {C::CoachTeamRow, 29, 28, S::TeamCard},
      {C::CoachTeamRow, 32, 33, S::TeamCard},
      {C::CoachTeamRow, 24, 24, S::TeamCard},
      {C::CoachPlus, 0, 41, S::DiamondSpending},
      {C::CoachPlus, 7, 7, S::DiamondSpending},
  });
}

// The code and the club flag decide together. At 41 without a club the card moves to 42, which the
// team screen's back key turns into 41 again; with a club named it keeps 41. Code 19 becomes 21
// either way.
TEST(Navigation, APlayerCardsTeamRowLooksAtHowTheCardWasReached) {
  check({
      {C::PlayerTeamRow, 19, 21, S::TeamCard},
      {C::PlayerTeamRow, 25, 27, S::TeamCard},
      {C::PlayerTeamRow, 19, 21, S::TeamCard, kFirstTab, false, false, true},
      {C::PlayerTeamRow, 41, 42, S::TeamCard},
      {C::PlayerTeamRow, 0, 15, S::TeamCard},
      {C::PlayerTeamRow, 12, 15, S::TeamCard},
      // A card opened from a team screen keeps its code.
      {C::PlayerTeamRow, 2, 2, S::TeamCard, kFirstTab, false, false, true},
      {C::PlayerTeamRow, 41, 41, S::TeamCard, kFirstTab, false, false, true},
  });
  // check() compares the tab a step opens but not the tab remembered in the state, so the reset
  // from 3 to 0 needs its own assertion.
  State s;
  s.code = 19;
  s.team_tab = 3;
  EXPECT_EQ(navigate(s, C::PlayerTeamRow).state.team_tab, 0)
      << "the team screen starts on its roster";
}

// A back key undoes the step that set the code: the standings at 18 return to the team at 15, the
// team at 21 to the player card at 19. Codes without a way back give S::None and stay as they are.
// A team screen that returns to a player card also clears the club; left behind at 19, it would
// send that card's back key to the team screen instead of the favourites.
TEST(Navigation, TheBackKeysOfTheFourScreensThatAnswerIt) {
  check({
      {C::BackOnStandings, 1, 0, S::Competitions, kFirstTab, true},
      {C::BackOnStandings, 16, 12, S::TeamCard, kFirstTab, true},
      {C::BackOnStandings, 18, 15, S::TeamCard, kFirstTab, true},
      {C::BackOnStandings, 23, 21, S::TeamCard, kFirstTab, true},
      {C::BackOnStandings, 0, 0, S::None},
      {C::BackOnStandings, 3, 3, S::None},
      {C::BackOnTeam, 2, 1, S::Standings, kFirstTab, true},
      {C::BackOnTeam, 3, 0, S::Standings, kFirstTab, true},
      {C::BackOnTeam, 12, 0, S::Schedule, kFirstTab, true},
      {C::BackOnTeam, 28, 0, S::News, kFirstTab, true},
      {C::BackOnTeam, 10, 7, S::CoachCard, kFirstTab, true},
      {C::BackOnTeam, 33, 32, S::CoachCard, kFirstTab, true},
      {C::BackOnTeam, 15, 0, S::PlayerCard, kFirstTab, true, true, true},
      {C::BackOnTeam, 21, 19, S::PlayerCard, kFirstTab, true, true, true},
      {C::BackOnTeam, 27, 25, S::PlayerCard, kFirstTab, true, true, true},
      {C::BackOnTeam, 42, 41, S::PlayerCard, kFirstTab, true, true, true},
      {C::BackOnTeam, 0, 0, S::None},
      {C::BackOnTeam, 24, 24, S::None},
      {C::BackOnPlayer, 25, 0, S::News},
      {C::BackOnPlayer, 30, 28, S::TeamCard, kFirstTab, false, false, true},
      {C::BackOnPlayer, 34, 33, S::TeamCard, kFirstTab, false, false, true},
      {C::BackOnPlayer, 41, 0, S::Trades},
      // Any other code: the team screen that selected[1] names, on its remembered tab (2 here).
      {C::BackOnPlayer, 2, 2, S::TeamCard, 2, false, false, true},
      {C::BackOnPlayer, 19, 19, S::TeamCard, 2, false, false, true},
      {C::BackOnPlayer, 19, 19, S::Favourites},
      {C::BackOnPlayer, 0, 0, S::Search},
      {C::BackOnPlayer, 12, 12, S::Search},
      {C::BackOnCoach, 7, 0, S::CoachRanking},
      {C::BackOnCoach, 32, 0, S::News},
      {C::BackOnCoach, 8, 2, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 9, 3, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 10, 0, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 14, 12, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 17, 15, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 22, 21, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 24, 0, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 29, 28, S::TeamCard, kTeamInfo},
      {C::BackOnCoach, 41, 41, S::None},
  });
}

// The held rows use codes that do move without a dialog: 1, 25, 7 and 2 each have a row for the
// same key in the test above. The team rows at 3 and 15 expect exactly what they give there, which
// shows that the lock changes nothing for them.
TEST(Navigation, UnderADialogOnlyTheTeamScreensBackKeyActsAndNotAtCode2) {
  check({
      {C::BackOnStandings, 1, kSame, S::None, kFirstTab, false, false, false, true},
      {C::BackOnPlayer, 25, kSame, S::None, kFirstTab, false, false, false, true},
      {C::BackOnCoach, 7, kSame, S::None, kFirstTab, false, false, false, true},
      {C::BackOnTeam, 2, kSame, S::None, kFirstTab, false, false, false, true},
      {C::BackOnTeam, 3, 0, S::Standings, kFirstTab, true, false, false, true},
      {C::BackOnTeam, 15, 0, S::PlayerCard, kFirstTab, true, true, true, true},
  });
}

// The return code is the card's code under another number, so the hub's start can tell a card to
// reopen from an ordinary arrival: 2 becomes 5 here and HubStart turns 5 back into 2. Codes with
// no partner fall to 4, which HubStart opens with code 0, so a card at 28 or 15 doesn't get its
// old code back.
TEST(Navigation, TheOfferScreensLeaveAReturnCodeAndACardFromTheTradesKeeps41) {
  check({
      {C::OfferEnd, 2, 5, S::Hub},
      {C::OfferEnd, 3, 6, S::Hub},
      {C::OfferEnd, 10, 11, S::Hub},
      {C::OfferEnd, 12, 13, S::Hub},
      {C::OfferEnd, 19, 20, S::Hub},
      {C::OfferEnd, 25, 26, S::Hub},
      {C::OfferEnd, 30, 31, S::Hub},
      {C::OfferEnd, 34, 35, S::Hub},
      {C::OfferEnd, 41, 41, S::Hub},
      {C::OfferEnd, 0, 4, S::Hub},
      {C::OfferEnd, 28, 4, S::Hub},
      {C::OfferEnd, 15, 4, S::Hub},
  });
}

// For player cards this undoes OfferEnd, as in 20 to 19 and 35 to 34. Coach codes are kept,
// because the coach card's back key still needs them. The codes 42, 43 and 44 are used up: they
// pick the screen and tab, then leave 0. Codes such as 2 or 28, which name nothing to reopen, show
// the news and stay.
TEST(Navigation, TheHubsStartReopensTheScreenTheCodeNames) {
  check({
      {C::HubStart, 4, 0, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 40, 0, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 5, 2, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 6, 3, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 11, 10, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 13, 12, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 20, 19, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 26, 25, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 31, 30, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 35, 34, S::PlayerCard, kFirstTab, true},
      // After an offer made from a card of the trades screen: that card again.
      {C::HubStart, 41, 41, S::PlayerCard, kFirstTab, true},
      {C::HubStart, 7, 7, S::CoachCard, kFirstTab, true},
      {C::HubStart, 8, 8, S::CoachCard, kFirstTab, true},
      {C::HubStart, 9, 9, S::CoachCard, kFirstTab, true},
      {C::HubStart, 14, 14, S::CoachCard, kFirstTab, true},
      {C::HubStart, 17, 17, S::CoachCard, kFirstTab, true},
      {C::HubStart, 22, 22, S::CoachCard, kFirstTab, true},
      {C::HubStart, 24, 24, S::CoachCard, kFirstTab, true},
      {C::HubStart, 29, 29, S::CoachCard, kFirstTab, true},
      {C::HubStart, 32, 32, S::CoachCard, kFirstTab, true},
      {C::HubStart, 42, 0, S::TeamCard, kTeamInfo, true},
      {C::HubStart, 43, 0, S::Training, kFirstTab, true},
      {C::HubStart, 44, 0, S::TeamCard, kTeamFinance, true},
      {C::HubStart, 0, 0, S::News},
      {C::HubStart, 2, 2, S::News},
      {C::HubStart, 28, 28, S::News},
  });
  // check() doesn't compare kept. A 7 left here would be read by a later DiamondStart: with list
  // 41 it gives the return code 7, where -1 gives 0.
  State s;
  s.code = 0;
  s.kept = 7;
  EXPECT_EQ(navigate(s, C::HubStart).state.kept, -1);
}

// The starting values 33, 3 and true differ from what a reset leaves, so a field that is reset and
// a field that is kept can be told apart.
TEST(Navigation, TheMenuAndTheScreensThatResetPartOfTheState) {
  State s;
  s.code = 33;
  s.team_tab = 3;
  s.club = true;
  // navigate() hands the new state back in the Step and leaves s as it was, so the loops below
  // start again from code 33, tab 3 and a named club.
  Step m = navigate(s, C::MenuOpened);
  EXPECT_EQ(m.state.code, 0);
  EXPECT_EQ(m.state.team_tab, 0);
  EXPECT_EQ(m.go.to, S::None);
  // The cleared club is reported twice, as a flag of the step and in the returned state. A caller
  // that carries just the state forward, as Path does, depends on the second.
  for (Control c : {C::SearchOpened, C::FavouritesOpened, C::TradesOpened}) {
    const Step step = navigate(s, c);
    EXPECT_TRUE(step.clear_club);
    EXPECT_FALSE(step.state.club);
    EXPECT_EQ(step.state.code, 33);
  }
  // The tab goes back to 0 but the code must survive, since it holds the way back from the screen.
  for (Control c : {C::StandingsOpened, C::RosterTabChosen, C::PlayerReleasedOrSold}) {
    const Step step = navigate(s, c);
    EXPECT_EQ(step.state.team_tab, 0);
    EXPECT_EQ(step.state.code, 33);
  }
}

// The first two fields go into the state and the last two are expected from it; rows are filled in
// that order.
struct Spending {
  int code, kept;
  int list, spend_return;
};

// On arrival the code is overwritten with the list to show, so the old code moves to spend_return.
// Codes of player cards give list 40, those of coach cards 41, and codes such as 0, 2 or 28 give
// 42. A code that already is a list, 40 to 44, stays and leaves the return code 0, unless kept
// holds one: 41 with kept 7 returns to 7.
TEST(Navigation, TheDiamondSpendingScreensListAndReturnCodeAtItsStart) {
  const std::vector<Spending> cases = {{4, -1, 40, 4},
                                       {5, -1, 40, 5},
                                       {6, -1, 40, 6},
                                       {11, -1, 40, 11},
                                       {13, -1, 40, 13},
                                       {20, -1, 40, 20},
                                       {25, -1, 40, 25},
                                       {26, -1, 40, 26},
                                       {30, -1, 40, 30},
                                       {31, -1, 40, 31},
                                       {34, -1, 40, 34},
                                       {35, -1, 40, 35},
                                       {7, -1, 41, 7},
                                       {8, -1, 41, 8},
                                       {9, -1, 41, 9},
                                       {14, -1, 41, 14},
                                       {17, -1, 41, 17},
                                       {22, -1, 41, 22},
                                       {24, -1, 41, 24},
                                       {29, -1, 41, 29},
                                       {32, -1, 41, 32},
                                       {40, -1, 40, 0},
                                       {41, -1, 41, 0},
                                       {42, -1, 42, 0},
                                       {43, -1, 43, 0},
                                       {44, -1, 44, 0},
                                       {0, -1, 42, 0},
                                       {2, -1, 42, 2},
                                       {28, -1, 42, 28},
                                       // Back from the currency screen: R taken from pag_situaz.
                                       {41, 7, 41, 7},
                                       {40, 25, 40, 25},
                                       {42, 3, 42, 3}};
  for (const Spending& c : cases) {
    State s;
    s.code = c.code;
    s.kept = c.kept;
    // No row expects 99, so a rule that forgets to set the return code fails instead of passing on
    // a default.
    s.spend_return = 99;
    const Step step = navigate(s, C::DiamondStart);
    EXPECT_EQ(step.state.code, c.list) << c.code;
    EXPECT_EQ(step.state.spend_return, c.spend_return) << c.code;
    EXPECT_EQ(step.go.to, S::None) << c.code;
  }
}

// Leaving puts the return code back into the code for the hub's start to read, with exceptions
// that depend on the list.
TEST(Navigation, LeavingTheDiamondSpendingAndCurrencyScreens) {
  auto leave = [](int code, int r) {
    State s;
    s.code = code;
    s.spend_return = r;
    return navigate(s, C::DiamondLeave);
  };
  EXPECT_EQ(leave(40, 25).state.code, 25);
  EXPECT_EQ(leave(40, 0).state.code, 40) << "the hub's start then reopens the card at 0";
  // Unlike at 40, a return code of 0 is taken here. Were 41 left in place, the hub's start would
  // read it as a card of the trades screen and open a player card; with 0 it shows the news.
  EXPECT_EQ(leave(41, 7).state.code, 7);
  EXPECT_EQ(leave(41, 0).state.code, 0);
  // These lists ignore the return code 9, because the list number itself tells the hub's start
  // what to reopen: 42 the team's info tab, 43 the training, 44 the finance tab.
  for (int code : {42, 43, 44}) EXPECT_EQ(leave(code, 9).state.code, code);
  EXPECT_EQ(leave(40, 25).go.to, S::Hub);

  // The code is taken up by the list, 41, so the return code 7 travels in kept while the currency
  // screen is open. DiamondStart picks it up again from there.
  State plus;
  plus.code = 41;
  plus.spend_return = 7;
  const Step p = navigate(plus, C::DiamondPlus);
  EXPECT_EQ(p.state.kept, 7);
  EXPECT_EQ(p.go.to, S::Currency);

  // Covers both sides of the limit: 39 leads to the hub, 40 to the diamond spending screen. The
  // code must come through unchanged, since DiamondStart chooses its list from it.
  for (int code = 0; code <= 44; ++code) {
    State s;
    s.code = code;
    const Step step = navigate(s, C::CurrencyLeave);
    EXPECT_EQ(step.go.to, code >= 40 ? S::DiamondSpending : S::Hub) << code;
    EXPECT_EQ(step.state.code, code);
  }
}

// Whole paths of the rules, the navigation state carried from one control to the next.
class Path {
 public:
  explicit Path(int code = 0) { s_.code = code; }
  // The state moves on only after the check, so a failure message shows the code before the step.
  // A wrong screen doesn't stop the path; later failures may just follow from the first one.
  Path& go(Control c, Screen expect) {
    const Step step = navigate(s_, c);
    EXPECT_EQ(step.go.to, expect) << "control " << static_cast<int>(c) << " at " << s_.code;
    s_ = step.state;
    return *this;
  }
  // Names or drops the club by hand between steps. The paths call it after opening a team screen,
  // because later back keys depend on it: a player card at 2 returns to the team screen only while
  // a club is named.
  Path& club(bool named) {
    s_.club = named;
    return *this;
  }
  int code() const { return s_.code; }
  // Lets a test try one more control on a copy of the result without moving the path itself.
  const State& state() const { return s_; }

 private:
  // Carries kept, spend_return and the remembered tab along with the code; the trip through the
  // currency screen works only because they survive from step to step.
  State s_;
};

TEST(Navigation, PathsThroughTheCards) {
  // From the favourites: the card's Team row, the info tab's championship, and back.
  Path p;
  p.go(C::FavouritesOpened, S::None).go(C::FavouritesPlayer, S::PlayerCard);
  EXPECT_EQ(p.code(), 19);
  // The code runs 19, 21, 23, 21, 19 from here.
  p.go(C::PlayerTeamRow, S::TeamCard).club(true);
  EXPECT_EQ(p.code(), 21);
  p.go(C::InfoChampionship, S::Standings);
  EXPECT_EQ(p.code(), 23);
  p.go(C::BackOnStandings, S::TeamCard);
  EXPECT_EQ(p.code(), 21);
  p.go(C::BackOnTeam, S::PlayerCard);
  EXPECT_EQ(p.code(), 19);
  // With the club still named, the back key at 19 would open the team screen and the favourites
  // would never be reached.
  EXPECT_FALSE(p.state().club);
  p.go(C::BackOnPlayer, S::Favourites);

  // A roster card at 2, a renewal offer, and the way back to the standings at 1.
  Path q(1);
  q.go(C::StandingsClub, S::TeamCard).club(true).go(C::RosterPlayer, S::PlayerCard);
  // The offer turns 2 into 5 and the hub's start turns it back. The club stays named throughout,
  // which the next back key needs to find the team screen.
  q.go(C::OfferEnd, S::Hub).go(C::HubStart, S::PlayerCard);
  EXPECT_EQ(q.code(), 2);
  q.go(C::BackOnPlayer, S::TeamCard).go(C::BackOnTeam, S::Standings);
  EXPECT_EQ(q.code(), 1);

  // A coach reached from a news link: his club, a roster player, then back all the way.
  Path r;
  r.go(C::NewsCoachLink, S::CoachCard).go(C::CoachTeamRow, S::TeamCard).club(true);
  EXPECT_EQ(r.code(), 33);
  r.go(C::RosterPlayer, S::PlayerCard);
  EXPECT_EQ(r.code(), 34);
  // Unwinds 34 to 33, 33 to 32 and 32 to 0, one screen at a time.
  r.go(C::BackOnPlayer, S::TeamCard).go(C::BackOnTeam, S::CoachCard).go(C::BackOnCoach, S::News);
  EXPECT_EQ(r.code(), 0);

  // A coach skill bought from a card at 7: the list and the way back to the card.
  Path d(7);
  d.go(C::CoachPlus, S::DiamondSpending).go(C::DiamondStart, S::None);
  EXPECT_EQ(d.code(), 41);
  // The second DiamondStart below finds code 41, which by itself would mean a return code of 0;
  // the 7 saved in kept is what brings the path back to the card.
  d.go(C::DiamondPlus, S::Currency).go(C::CurrencyLeave, S::DiamondSpending);
  d.go(C::DiamondStart, S::None).go(C::DiamondLeave, S::Hub);
  EXPECT_EQ(d.code(), 7);
  d.go(C::HubStart, S::CoachCard).go(C::BackOnCoach, S::CoachRanking);

  // An offer from a card of the trades screen: back to that card, whose back key leads to the
  // trades screen; the training planner's return (43) is untouched.
  Path t;
  // The code stays 41 through all three steps. The same number is also the coach's list in the
  // shop, but leaving the shop replaces it, so at the hub's start it stands for this player card.
  t.go(C::TradesPlayer, S::PlayerCard).go(C::OfferEnd, S::Hub).go(C::HubStart, S::PlayerCard);
  EXPECT_EQ(t.code(), 41);
  t.go(C::BackOnPlayer, S::Trades);
  Path training;
  training.go(C::TrainingExtra, S::DiamondSpending).go(C::DiamondStart, S::None);
  training.go(C::DiamondLeave, S::Hub).go(C::HubStart, S::Training);
  EXPECT_EQ(training.code(), 0);
}

// A coach card reached from a team screen at 27, 30, 34 or 42 (a news link's club, a player
// card's Team row, a card from the trades screen): its back key and its Team row lead to that
// team screen, and its "+" shows the coach's skills and comes back to the card.
TEST(Navigation, ACoachCardFromATeamScreenOfAPlayerCardKnowsItsWayBack) {
  // Each team code has a coach code of its own, so the way back can be read from the code alone.
  const struct { int team, coach; } cases[] = {{27, 36}, {30, 37}, {34, 38}, {42, 39}};
  for (const auto& c : cases) {
    Path back(c.team);
    back.go(C::InfoCoach, S::CoachCard);
    EXPECT_EQ(back.code(), c.coach);
    back.go(C::BackOnCoach, S::TeamCard);
    EXPECT_EQ(back.code(), c.team);
    // Going forward again gives the same coach code, so repeated round trips don't drift.
    EXPECT_EQ(navigate(back.state(), C::InfoCoach).state.code, c.coach);

    Path row(c.coach);
    row.go(C::CoachTeamRow, S::TeamCard);
    EXPECT_EQ(row.code(), c.team);

    // At 27 the codes run 36, then 41 with 36 as the return code, then 36 again.
    Path plus(c.coach);
    plus.go(C::CoachPlus, S::DiamondSpending).go(C::DiamondStart, S::None);
    EXPECT_EQ(plus.code(), 41) << "the coach's skills, at " << c.coach;
    plus.go(C::DiamondLeave, S::Hub).go(C::HubStart, S::CoachCard);
    EXPECT_EQ(plus.code(), c.coach);
    // Compares screen and tab in one go; the extra parentheses keep the macro from splitting the
    // braces at their comma.
    const Step back_key = navigate(plus.state(), C::BackOnCoach);
    EXPECT_EQ(back_key.go, (Go{S::TeamCard, kTeamInfo})) << c.coach;
  }
}

TEST(Navigation, DeleteMenuSonsClosesTheNineHubScreens) {
  for (Screen s : {S::Standings, S::CoachRanking, S::Competitions, S::News, S::TeamCard, S::Trades,
                   S::Training, S::Schedule, S::Search})
    EXPECT_TRUE(closed_by_menu_sons(s));
  // Both kinds of card stay open, and None is listed so that a step which opens nothing gets false
  // as well.
  for (Screen s : {S::PlayerCard, S::CoachCard, S::Favourites, S::Hub, S::DiamondSpending,
                   S::Currency, S::None})
    EXPECT_FALSE(closed_by_menu_sons(s));
}

}  // namespace
}  // namespace tarvolin::nav
