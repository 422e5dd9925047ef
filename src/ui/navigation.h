// The hub's navigation as data: which detail screen is on show and along which path it was
// reached (the code db.pag_situa), where every control and back key leads from it, what the hub
// reopens when it starts again, and which list the diamond spending screen shows and where it
// returns. Pure: the navigation state and a control in, the new state and the screen to open
// out. The hub's one opener (ui/hub/hub_screens.h) writes the result back and opens the screen.
#pragma once

#include <cstdint>

namespace tarvolin::nav {

// Every screen a control can lead to. The hub's own screens show below its header; Hub,
// DiamondSpending and Currency are rooms of their own.
enum class Screen : uint8_t {
  None,
  News,
  TeamCard,
  PlayerCard,
  CoachCard,
  Trades,
  Training,
  Schedule,
  Standings,
  Competitions,
  Search,
  CoachRanking,
  Favourites,
  Hub,
  DiamondSpending,
  Currency,
};

// The tabs a screen opens on. The team screen: roster, info, finance, stats (tm_opz_sel's
// numbers); the player card: skills, stats, info.
inline constexpr int kFirstTab = -1;  // the screen's own first tab
inline constexpr int kTeamRoster = 0, kTeamInfo = 1, kTeamFinance = 2, kTeamStats = 3;
inline constexpr int kCardSkills = 0, kCardStats = 1, kCardInfo = 2;

struct Go {
  Screen to = Screen::None;
  int tab = kFirstTab;
  friend bool operator==(const Go&, const Go&) = default;
};

// The navigation fields of db, and what the rules read beside them.
struct State {
  int code = 0;          // pag_situa
  int kept = -1;         // pag_situaz: the return code held across a visit to the currency screen
  int team_tab = 0;      // tm_opz_sel
  bool club = false;     // selected[1] names a club (it is not 999)
  int spend_return = 0;  // the diamond spending screen's own return code R
  bool locked = false;   // db.pause: a dialog is up
  friend bool operator==(const State&, const State&) = default;
};

enum class Control : uint8_t {
  // The hub's menu, and screens that reset part of the state as they open.
  MenuOpened,
  StandingsOpened,
  SearchOpened,
  FavouritesOpened,
  TradesOpened,
  RosterTabChosen,
  PlayerReleasedOrSold,
  // Forward: a tap on a screen that opens the next one.
  CompetitionsChampionship,
  StandingsClub,
  ScheduleFixture,
  RankingCoach,
  SearchResult,
  FavouritesPlayer,
  TradesPlayer,
  NewsPlayerLink,
  NewsCoachLink,
  NewsClubLink,
  RosterPlayer,
  StatsPlayer,
  FinancePlayer,
  InfoChampionship,
  InfoCoach,
  InfoPlus,
  FinancePlus,
  TrainingExtra,
  PlayerTeamRow,
  PlayerPlus,
  CoachTeamRow,
  CoachPlus,
  // The device's back key on the four screens that answer it.
  BackOnStandings,
  BackOnTeam,
  BackOnPlayer,
  BackOnCoach,
  // Leaving the offer screens, starting the hub screen, the diamond and currency screens.
  OfferEnd,
  HubStart,
  DiamondStart,
  DiamondPlus,
  DiamondLeave,
  CurrencyLeave,
};

struct Step {
  State state;
  Go go;                    // None: nothing opens (a back key that does nothing)
  bool sweep = false;       // the hub's screens close first (Delete_Menu_Sons)
  bool clear_club = false;  // selected[1] := 999
  friend bool operator==(const Step&, const Step&) = default;
};

Step navigate(const State& s, Control c);

// The nine screens that Delete_Menu_Sons closes; the cards and the favourites list close
// themselves.
bool closed_by_menu_sons(Screen s);

}  // namespace tarvolin::nav
