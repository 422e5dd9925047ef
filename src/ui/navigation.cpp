#include "ui/navigation.h"

namespace tarvolin::nav {

namespace {

constexpr int kAny = -1;          // a row for every code
constexpr int kKept = -2;         // the code (or the tab) does not change
constexpr int kFromCode = -3;     // the diamond spending screen's R: the code it started at
constexpr int kSpendReturn = -4;  // the code becomes R

// What a row asks of selected[1].
enum class Club : uint8_t { Any, Named, None };
// When a back key acts: only while no dialog is up, or also under one.
enum class Lock : uint8_t { Ignored, Unlocked, Either };

struct Rule {
  Control control;
  int code;  // the code the row applies at, or kAny
  int to;    // the new code, kKept or kSpendReturn
  Go go = {};
  int team_tab = kKept;
  bool sweep = false;
  bool clear_club = false;
  Club club = Club::Any;
  Lock lock = Lock::Ignored;
  int spend = kKept;  // the diamond spending screen's R afterwards
};

using S = Screen;
using C = Control;
constexpr Go kTeam{S::TeamCard}, kPlayer{S::PlayerCard}, kCoach{S::CoachCard};
constexpr Go kToTeamInfo{S::TeamCard, kTeamInfo}, kToTeamFinance{S::TeamCard, kTeamFinance};
constexpr Go kSpend{S::DiamondSpending}, kHub{S::Hub};

// Rows in the order they are tried: the first row of the control that holds the code (and the
// club condition) decides. Rows of one control with a code come before its row for any code.
// clang-format off
constexpr Rule kRules[] = {
    // Opening the menu, and screens that set part of the state as they open.
    {C::MenuOpened, kAny, 0, {}, 0},
    {C::StandingsOpened, kAny, kKept, {}, 0},
    {C::SearchOpened, kAny, kKept, {}, kKept, false, true},
    {C::FavouritesOpened, kAny, kKept, {}, kKept, false, true},
    {C::TradesOpened, kAny, kKept, {}, kKept, false, true},
    {C::RosterTabChosen, kAny, kKept, {}, 0},
    {C::PlayerReleasedOrSold, kAny, kKept, {}, 0},

    // Transitions made by the screens' controls. The lists and the team screen's tabs close
    // the hub's screens before they open a player card.
    {C::CompetitionsChampionship, kAny, 1, {S::Standings}},
    {C::StandingsClub, 1, 2, kTeam},
    {C::StandingsClub, 18, 15, kTeam},
    {C::StandingsClub, 23, 21, kTeam},
    {C::StandingsClub, kAny, 3, kTeam},
    {C::ScheduleFixture, kAny, 12, kTeam},
    {C::RankingCoach, kAny, 7, kCoach},
    {C::SearchResult, kAny, kKept, kPlayer, kKept, true},
    {C::FavouritesPlayer, kAny, 19, kPlayer, kKept, true},
    {C::TradesPlayer, kAny, 41, kPlayer, kKept, true},
    {C::NewsPlayerLink, kAny, 25, kPlayer},
    {C::NewsCoachLink, kAny, 32, kCoach},
    {C::NewsClubLink, kAny, 28, kTeam},
    {C::RosterPlayer, 27, 25, kPlayer, kKept, true},
    {C::RosterPlayer, 28, 30, kPlayer, kKept, true},
    {C::RosterPlayer, 33, 34, kPlayer, kKept, true},
    {C::RosterPlayer, kAny, kKept, kPlayer, kKept, true},
    {C::StatsPlayer, kAny, kKept, {S::PlayerCard, kCardStats}, kTeamStats, true},
    {C::FinancePlayer, kAny, kKept, {S::PlayerCard, kCardInfo}, kTeamFinance, true},
    {C::InfoChampionship, 2, 1, {S::Standings}},
    {C::InfoChampionship, 3, 0, {S::Standings}},
    {C::InfoChampionship, 12, 16, {S::Standings}},
    {C::InfoChampionship, 15, 18, {S::Standings}},
    {C::InfoChampionship, 21, 23, {S::Standings}},
    {C::InfoChampionship, kAny, kKept, {S::Standings}},
    {C::InfoCoach, 0, 24, kCoach},
    {C::InfoCoach, 2, 8, kCoach},
    {C::InfoCoach, 3, 9, kCoach},
    {C::InfoCoach, 10, 7, kCoach},
    {C::InfoCoach, 12, 14, kCoach},
    {C::InfoCoach, 15, 17, kCoach},
    {C::InfoCoach, 21, 22, kCoach},
    {C::InfoCoach, 28, 29, kCoach},
    {C::InfoCoach, 33, 32, kCoach},
    // The team screens at 27, 30, 34 and 42 lead to a coach card with a code of its own (36 to
    // 39, free among the codes), so its back key, Team row and "+" find their way back.
    {C::InfoCoach, 27, 36, kCoach},
    {C::InfoCoach, 30, 37, kCoach},
    {C::InfoCoach, 34, 38, kCoach},
    {C::InfoCoach, 42, 39, kCoach},
    {C::InfoCoach, kAny, kKept, kCoach},
    {C::InfoPlus, kAny, 42, kSpend},
    {C::FinancePlus, kAny, 44, kSpend},
    {C::TrainingExtra, kAny, 43, kSpend},
    // The player card's Team row: a card from the favourites or a news link first; then by
    // whether the card was opened from a team screen (selected[1] names its club).
    {C::PlayerTeamRow, 19, 21, kTeam, 0},
    {C::PlayerTeamRow, 25, 27, kTeam, 0},
    {C::PlayerTeamRow, 41, 42, kTeam, 0, false, false, Club::None},
    {C::PlayerTeamRow, kAny, 15, kTeam, 0, false, false, Club::None},
    {C::PlayerTeamRow, kAny, kKept, kTeam, 0},
    {C::PlayerPlus, kAny, 40, kSpend},
    {C::CoachTeamRow, 7, 10, kTeam},
    {C::CoachTeamRow, 8, 2, kTeam},
    {C::CoachTeamRow, 9, 3, kTeam},
    {C::CoachTeamRow, 14, 12, kTeam},
    {C::CoachTeamRow, 17, 15, kTeam},
    {C::CoachTeamRow, 22, 21, kTeam},
    {C::CoachTeamRow, 29, 28, kTeam},
    {C::CoachTeamRow, 32, 33, kTeam},
    {C::CoachTeamRow, 36, 27, kTeam},
    {C::CoachTeamRow, 37, 30, kTeam},
    {C::CoachTeamRow, 38, 34, kTeam},
    {C::CoachTeamRow, 39, 42, kTeam},
    {C::CoachTeamRow, kAny, kKept, kTeam},
    {C::CoachPlus, 0, 41, kSpend},
    {C::CoachPlus, kAny, kKept, kSpend},

    // The device's back key. Before another screen opens, the hub's screens close.
    {C::BackOnStandings, 1, 0, {S::Competitions}, kKept, true, false, Club::Any, Lock::Unlocked},
    {C::BackOnStandings, 16, 12, kTeam, kKept, true, false, Club::Any, Lock::Unlocked},
    {C::BackOnStandings, 18, 15, kTeam, kKept, true, false, Club::Any, Lock::Unlocked},
    {C::BackOnStandings, 23, 21, kTeam, kKept, true, false, Club::Any, Lock::Unlocked},
    {C::BackOnTeam, 2, 1, {S::Standings}, kKept, true, false, Club::Any, Lock::Unlocked},
    {C::BackOnTeam, 3, 0, {S::Standings}, kKept, true, false, Club::Any, Lock::Either},
    {C::BackOnTeam, 12, 0, {S::Schedule}, kKept, true, false, Club::Any, Lock::Either},
    {C::BackOnTeam, 28, 0, {S::News}, kKept, true, false, Club::Any, Lock::Either},
    {C::BackOnTeam, 10, 7, kCoach, kKept, true, false, Club::Any, Lock::Either},
    {C::BackOnTeam, 33, 32, kCoach, kKept, true, false, Club::Any, Lock::Either},
    {C::BackOnTeam, 15, 0, kPlayer, kKept, true, true, Club::Any, Lock::Either},
    {C::BackOnTeam, 21, 19, kPlayer, kKept, true, true, Club::Any, Lock::Either},
    {C::BackOnTeam, 27, 25, kPlayer, kKept, true, true, Club::Any, Lock::Either},
    {C::BackOnTeam, 42, 41, kPlayer, kKept, true, true, Club::Any, Lock::Either},
    {C::BackOnPlayer, 25, 0, {S::News}, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnPlayer, 30, 28, kTeam, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnPlayer, 34, 33, kTeam, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnPlayer, 41, 0, {S::Trades}, kKept, false, false, Club::Any, Lock::Unlocked},
    // Back to the team screen on the tab it remembers (the rule below reads team_tab).
    {C::BackOnPlayer, kAny, kKept, kTeam, kKept, false, false, Club::Named, Lock::Unlocked},
    {C::BackOnPlayer, 19, kKept, {S::Favourites}, kKept, false, false, Club::None, Lock::Unlocked},
    {C::BackOnPlayer, kAny, kKept, {S::Search}, kKept, false, false, Club::None, Lock::Unlocked},
    {C::BackOnCoach, 7, 0, {S::CoachRanking}, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 32, 0, {S::News}, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 8, 2, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 9, 3, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 10, 0, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 14, 12, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 17, 15, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 22, 21, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 24, 0, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 29, 28, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 36, 27, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 37, 30, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 38, 34, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},
    {C::BackOnCoach, 39, 42, kToTeamInfo, kKept, false, false, Club::Any, Lock::Unlocked},

    // The end of an offer screen, for the hub's start. A card opened from the trades screen
    // keeps 41, so the hub reopens that card (whose back key leads to the trades screen); 43
    // stays the training planner's return.
    {C::OfferEnd, 2, 5, kHub},
    {C::OfferEnd, 3, 6, kHub},
    {C::OfferEnd, 10, 11, kHub},
    {C::OfferEnd, 12, 13, kHub},
    {C::OfferEnd, 19, 20, kHub},
    {C::OfferEnd, 25, 26, kHub},
    {C::OfferEnd, 30, 31, kHub},
    {C::OfferEnd, 34, 35, kHub},
    {C::OfferEnd, 41, 41, kHub},
    {C::OfferEnd, kAny, 4, kHub},

    // The start of the hub screen: a player card after an offer or an ability bought, a coach
    // card by its code, the screens a diamond purchase returns to; else the news screen.
    {C::HubStart, 4, 0, kPlayer, kKept, true},
    {C::HubStart, 40, 0, kPlayer, kKept, true},
    {C::HubStart, 5, 2, kPlayer, kKept, true},
    {C::HubStart, 6, 3, kPlayer, kKept, true},
    {C::HubStart, 11, 10, kPlayer, kKept, true},
    {C::HubStart, 13, 12, kPlayer, kKept, true},
    {C::HubStart, 20, 19, kPlayer, kKept, true},
    {C::HubStart, 26, 25, kPlayer, kKept, true},
    {C::HubStart, 31, 30, kPlayer, kKept, true},
    {C::HubStart, 35, 34, kPlayer, kKept, true},
    {C::HubStart, 41, 41, kPlayer, kKept, true},
    {C::HubStart, 7, kKept, kCoach, kKept, true},
    {C::HubStart, 8, kKept, kCoach, kKept, true},
    {C::HubStart, 9, kKept, kCoach, kKept, true},
    {C::HubStart, 14, kKept, kCoach, kKept, true},
    {C::HubStart, 17, kKept, kCoach, kKept, true},
    {C::HubStart, 22, kKept, kCoach, kKept, true},
    {C::HubStart, 24, kKept, kCoach, kKept, true},
    {C::HubStart, 29, kKept, kCoach, kKept, true},
    {C::HubStart, 32, kKept, kCoach, kKept, true},
    {C::HubStart, 36, kKept, kCoach, kKept, true},
    {C::HubStart, 37, kKept, kCoach, kKept, true},
    {C::HubStart, 38, kKept, kCoach, kKept, true},
    {C::HubStart, 39, kKept, kCoach, kKept, true},
    {C::HubStart, 42, 0, kToTeamInfo, kKept, true},
    {C::HubStart, 43, 0, {S::Training}, kKept, true},
    {C::HubStart, 44, 0, kToTeamFinance, kKept, true},
    {C::HubStart, kAny, kKept, {S::News}},

    // The diamond spending screen's start: its list (40 a player's abilities, 41 a coach's
    // skills, 42 to 44 the club's boosts) and its return code R.
    {C::DiamondStart, 4, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 5, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 6, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 11, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 13, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 20, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 25, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 26, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 30, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 31, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 34, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 35, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 7, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 8, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 9, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 14, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 17, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 22, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 24, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 29, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 32, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 36, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 37, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 38, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 39, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    {C::DiamondStart, 40, 40, {}, kKept, false, false, Club::Any, Lock::Ignored, 0},
    {C::DiamondStart, 41, 41, {}, kKept, false, false, Club::Any, Lock::Ignored, 0},
    {C::DiamondStart, 42, kKept, {}, kKept, false, false, Club::Any, Lock::Ignored, 0},
    {C::DiamondStart, 43, kKept, {}, kKept, false, false, Club::Any, Lock::Ignored, 0},
    {C::DiamondStart, 44, kKept, {}, kKept, false, false, Club::Any, Lock::Ignored, 0},
    {C::DiamondStart, kAny, 42, {}, kKept, false, false, Club::Any, Lock::Ignored, kFromCode},
    // Its "+": the currency screen, R kept across the visit in pag_situaz (below).
    {C::DiamondPlus, kAny, kKept, {S::Currency}},
    // Left for the hub screen: at 40 the code becomes R unless R is 0 (below), at 41 R; the
    // boosts' codes stay for the hub's start.
    {C::DiamondLeave, 40, kSpendReturn, kHub},
    {C::DiamondLeave, 41, kSpendReturn, kHub},
    {C::DiamondLeave, kAny, kKept, kHub},
    // The currency screen, left: back to the diamond spending screen from its codes.
    {C::CurrencyLeave, 40, kKept, kSpend},
    {C::CurrencyLeave, 41, kKept, kSpend},
    {C::CurrencyLeave, 42, kKept, kSpend},
    {C::CurrencyLeave, 43, kKept, kSpend},
    {C::CurrencyLeave, 44, kKept, kSpend},
    {C::CurrencyLeave, kAny, kKept, kHub},
};
// clang-format on

bool club_holds(Club c, bool named) { return c == Club::Any || (c == Club::Named) == named; }

const Rule* find(Control c, int code, bool club) {
  for (const Rule& r : kRules)
    if (r.control == c && (r.code == kAny || r.code == code) && club_holds(r.club, club)) return &r;
  return nullptr;
}

}  // namespace

Step navigate(const State& s, Control c) {
  Step out;
  out.state = s;
  const Rule* r = find(c, s.code, s.club);
  if (r == nullptr || (r->lock == Lock::Unlocked && s.locked)) return out;
  State& n = out.state;
  if (r->to == kSpendReturn) {
    // A player's ability bought from a card at code 0 leaves the code at 40, which the hub's
    // start turns back into that card at 0.
    if (!(s.code == 40 && s.spend_return == 0)) n.code = s.spend_return;
  } else if (r->to != kKept) {
    n.code = r->to;
  }
  if (r->team_tab != kKept) n.team_tab = r->team_tab;
  if (r->spend == kFromCode)
    n.spend_return = s.code;
  else if (r->spend != kKept)
    n.spend_return = r->spend;
  if (c == Control::DiamondStart && s.kept != -1) n.spend_return = s.kept;
  if (c == Control::DiamondPlus) n.kept = s.spend_return;
  if (c == Control::HubStart) n.kept = -1;
  out.go = r->go;
  // The team screen a player card's back key reopens shows the tab it remembers.
  if (c == Control::BackOnPlayer && r->go.to == Screen::TeamCard && r->code == kAny)
    out.go.tab = s.team_tab;
  out.sweep = r->sweep;
  out.clear_club = r->clear_club;
  if (r->clear_club) n.club = false;
  return out;
}

bool closed_by_menu_sons(Screen s) {
  switch (s) {
    case Screen::Standings:
    case Screen::CoachRanking:
    case Screen::Competitions:
    case Screen::News:
    case Screen::TeamCard:
    case Screen::Trades:
    case Screen::Training:
    case Screen::Schedule:
    case Screen::Search:
      return true;
    default:
      return false;
  }
}

}  // namespace tarvolin::nav
