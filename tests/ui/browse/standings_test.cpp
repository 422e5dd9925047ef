// The competitions list and the standings: six championships, the places and their bands, the
// user's club picked out, a club's tap, the back key by code, and the kept scroll.
#include <gtest/gtest.h>

#include "ui/browse/competitions_list.h"
#include "ui/browse/standing.h"
#include "ui/hub/hub_driver.h"
#include "ui/kit/style.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// Follows two linked screens: the competitions list, menu choice 7, whose rows open a
// championship's table, and the table of the user's own championship, menu choice 6. The code in
// pag_situa decides where the back key leads, so the tests either check it after a tap or set it
// by hand. The table's scroll outlives the screen in db.cl_offset. The bands are checked on their
// own, without the hub.
class StandingsTest : public ::testing::Test {
 protected:
  standing* table() const { return d.find<standing>(); }
  competitions_list* list() const { return d.find<competitions_list>(); }
  // Opens the standings of a championship from the competitions list.
  void pick(int championship) {
    d.choose(7);
    // The rows run from championship 5 down to 0, so championship 2 is row 5 - 2 = 3.
    d.tap(300, list()->row_top(5 - championship) + 80);
  }
  HubDriver d;
};

// Places count from 1. In championship 2, place 1 is promoted, 2 to 5 go to the playoff, 6 to 11
// are in no band, 12 and 13 go to the playout and 14 to 16 are relegated. Championship 5 has no
// promotion, and championships 0 and 1, with 14 places, have no playout or relegation.
TEST(Zones, EachChampionshipsBands) {
  struct Case {
    int championship;
    std::vector<Zone> places;  // from place 1
  };
  using Z = Zone;
  const Z P = Z::Promotion, O = Z::Playoff, N = Z::None, T = Z::Playout, R = Z::Relegation;
  for (const Case& c : {Case{0, {P, O, O, N, N, N, N, N, N, N, N, N, N, N}},
                        Case{1, {P, O, O, N, N, N, N, N, N, N, N, N, N, N}},
                        Case{2, {P, O, O, O, O, N, N, N, N, N, N, T, T, R, R, R}},
                        Case{3, {P, O, O, O, O, N, N, N, N, N, N, T, T, T, T, R}},
                        Case{4, {P, O, O, O, O, N, N, N, N, N, N, T, T, T, T, R}},
                        Case{5, {O, O, O, O, O, O, O, O, N, N, N, T, T, T, T, R}}})
    for (size_t k = 0; k < c.places.size(); ++k)
      EXPECT_EQ(zone_of(c.championship, static_cast<int>(k) + 1), c.places[k])
          << c.championship << " place " << k + 1;
}

TEST_F(StandingsTest, TheListOffersSixChampionshipsLeagueAFirst) {
  d.choose(7);
  EXPECT_EQ(competitions_list::championship_at(0), 5);
  EXPECT_EQ(competitions_list::championship_at(5), 0);
  d.shot("competitions_list");
  pick(0);
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(list(), nullptr);
  EXPECT_EQ(table()->championship, 0);
  EXPECT_EQ(table()->clubs, 14);
  // Code 1 marks a table reached from the list; one opened from the menu runs at 0, where the back
  // key does nothing.
  EXPECT_EQ(d.g.db.pag_situa, 1);
  // club_at is indexed by place, from 1, while club ids start at 0, so 0 is a valid entry here.
  for (int place = 1; place <= 14; ++place) EXPECT_GE(table()->club_at[place], 0) << place;
  d.back();
  EXPECT_NE(list(), nullptr) << "back at code 1: the competitions list at 0";
  EXPECT_EQ(d.g.db.pag_situa, 0);
}

TEST_F(StandingsTest, AClubOpensAtCode3FromTheMenuAndItsBackKeyReturnsAtCode0) {
  Db& db = d.g.db;
  d.choose(6);
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(table()->championship, db.champ_from_team(db.squadra_id));
  d.back();
  EXPECT_NE(table(), nullptr) << "the back key at code 0 does nothing";
  const int club = table()->club_at[2];
  // row_top takes the place too, so 2 is the row of club_at[2].
  d.tap(300, table()->row_top(2) + 40);
  EXPECT_EQ(table(), nullptr);
  EXPECT_TRUE(d.showing(Screen::TeamCard));
  EXPECT_EQ(db.selected[1], club);
  EXPECT_EQ(db.pag_situa, 3);
  d.back();
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(db.pag_situa, 0);
}

TEST_F(StandingsTest, TheUsersClubIsDarkBlue) {
  Db& db = d.g.db;
  d.choose(6);
  // Places start at 1, so a 0 left after the loop means the club is not in the table.
  int place = 0;
  for (int p = 1; p <= table()->clubs; ++p)
    if (table()->club_at[p] == db.squadra_id) place = p;
  ASSERT_GT(place, 0);
  d.drag(300, 1000, 300, 8);
  d.frames(40);
  d.shot("standings_user_club");
  // Counts the samples in a row that are close to kUserBlue, less than 20 away in each channel. It
  // reads every second pixel both ways, with y held to 190 up to 1280, so a row scrolled out of
  // that range counts 0.
  auto blue_in_row = [&](int p) {
    const int y0 = static_cast<int>(table()->row_top(p)), y1 = y0 + 84;
    int n = 0;
    for (int y = std::max(y0, 190); y < std::min(y1, 1280); y += 2)
      for (int x = 90; x < 400; x += 2) {
        const Color c = d.canvas->read_pixel(x, y);
        if (std::abs(c.r - kUserBlue.r) < 20 && std::abs(c.g - kUserBlue.g) < 20 &&
            std::abs(c.b - kUserBlue.b) < 20)
          ++n;
      }
    return n;
  };
  EXPECT_GT(blue_in_row(place), 20);
  // The neighbouring row, place 2 when the user leads and otherwise the place above, must have
  // none. This shows that the blue marks one club and not the whole table.
  EXPECT_EQ(blue_in_row(place == 1 ? 2 : place - 1), 0);
}

TEST_F(StandingsTest, TheScrollIsKeptAcrossATripToAClubAndResetByTheTickAndTheList) {
  Db& db = d.g.db;
  d.choose(6);
  d.drag(300, 1100, 400, 8);
  d.frames(40);
  const float scrolled = table()->list().offset();
  ASSERT_LT(scrolled, 0);
  // Any club will do, so the tap goes to a fixed height and not to a chosen place.
  d.tap(300, 1200);
  EXPECT_TRUE(d.showing(Screen::TeamCard));
  d.back();
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(table()->list().offset(), scrolled);
  // Through the competitions list: from the top.
  d.open_menu();
  pick(5);
  EXPECT_EQ(table()->list().offset(), 0);
  // Closed by Delete_Menu_Sons, it stores its scroll; a run of the daily tick resets it.
  d.drag(300, 1100, 400, 8);
  d.frames(40);
  Delete_Menu_Sons(d.rt);
  // The table is destroyed by now, so the offset is read from db and no longer from the list.
  EXPECT_LT(db.cl_offset, 0);
  d.choose(0);
  d.frames(2);
  EXPECT_EQ(db.cl_offset, 0);
}

TEST_F(StandingsTest, FromTheSecondYearEveryOpeningShowsTheNetworksInterstitial) {
  Db& db = d.g.db;
  d.g.second_network.started = true;
  d.choose(6);
  EXPECT_EQ(d.g.second_network.interstitials_asked, 0);
  db.anno_curr = 2018;
  // The same menu choice as before; only the year has changed, and the count goes from 0 to 1.
  d.choose(6);
  EXPECT_EQ(d.g.second_network.interstitials_asked, 1);
  // A value other than 0, so that the reset checked at the end can be seen.
  db.tm_opz_sel = 3;
  d.choose(7);
  pick(2);
  // The list was opened twice on the way here, yet the count rose by one: only the table asks.
  EXPECT_EQ(d.g.second_network.interstitials_asked, 2);
  EXPECT_EQ(db.tm_opz_sel, 0);
}

TEST_F(StandingsTest, TheBackKeyFromTheInfoTabsCodesReturnsToTheirTeamScreen) {
  Db& db = d.g.db;
  struct Case {
    int code, team_code;
  };
  for (const Case& c : {Case{16, 12}, Case{18, 15}, Case{23, 21}}) {
    d.choose(6);
    // Set after the opening, because the menu opens the table at code 0. Writing the code by hand
    // spares the walk through the team's tabs.
    db.pag_situa = c.code;
    db.selected[1] = 7;
    d.back();
    EXPECT_EQ(table(), nullptr) << c.code;
    EXPECT_TRUE(d.showing(Screen::TeamCard)) << c.code;
    EXPECT_EQ(db.pag_situa, c.team_code);
    // Under a dialog, nothing.
    d.open_menu();
    d.choose(6);
    db.pag_situa = c.code;
    open_message(d.rt, d.g, "Hello");
    d.frames(1);
    d.back();
    EXPECT_NE(table(), nullptr) << c.code;
    // The dialog has to go before the next case, whose back key it would otherwise block.
    d.close_messages();
  }
}

}  // namespace
}  // namespace tarvolin
