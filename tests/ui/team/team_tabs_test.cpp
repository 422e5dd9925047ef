// The team screen's four tabs: the roster order the three player tabs share, each tab's rows
// against the tables, their taps and the codes and remembered tabs they leave, the figures of
// the statistics and finance tabs, and the information tab's lines, links and "+".
#include <gtest/gtest.h>

#include "core/money.h"
#include "ui/browse/standing.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_driver.h"
#include "ui/team/finance_team.h"
#include "ui/team/info_team.h"
#include "ui/team/player_list_tab.h"
#include "ui/team/stats_team.h"
#include "ui/team/team_card.h"
#include "ui/team/view_team.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

constexpr int kClub = 40;

// Screens and tests meet in a few shared slots: selected[0] holds the league, [1] the club, [2]
// the player and [13] the coach. pag_situa holds the code for the way the user came, and
// tm_opz_sel the tab to come back to.
class TeamTabsTest : public ::testing::Test {
 protected:
  // Null when no tab of that type stands. The pointer is good only until a tap or a reopening
  // removes the tab.
  template <class T>
  T* tab() const {
    return d.find<T>();
  }
  // Clears the hub's screens first, so that none left by an earlier case stands in the way, and
  // sets club and code before opening. The screen first stands with its roster, and a timer puts
  // up another requested tab a frame later, hence the two frames.
  void open_team(double club, int code, int tab = nav::kFirstTab) {
    d.rt.destroy_all<HubScreen>();
    d.g.db.selected[1] = club;
    d.g.db.pag_situa = code;
    open(d.rt, d.g, {Screen::TeamCard, tab});
    d.frames(2);
  }
  // The club's players all made free agents.
  void empty_club(int club) {
    Db& db = d.g.db;
    for (int p = 0; p < count_of(db.tot_player); ++p)
      if (db.team_from_player(p) == club) db.grid_player.set(PlayerCol::team, p, kNoClub);
  }
  // The player card the last tap opened, and the tab it opened on.
  nav::Go card() const { return d.shown(); }
  // The player card's back key.
  void back_from_card() {
    // The key reopens the team screen, whose remembered tab may again come up by the timer, so one
    // frame would not be enough to rely on.
    d.back();
    d.frames(2);
  }
  HubDriver d;
};

TEST_F(TeamTabsTest, TheRosterIsByRoleThenById) {
  Db& db = d.g.db;
  // The seeded career's own club: every one of its players, by role.
  open_team(db.squadra_id, 0);
  const std::vector<int>& own = tab<view_team>()->roster();
  int members = 0;
  // Counted straight from the player table, so that a player missing from the roster shows up as a
  // difference in size.
  for (int p = 0; p < count_of(db.tot_player); ++p)
    members += db.team_from_player(p) == db.squadra_id;
  EXPECT_EQ(static_cast<int>(own.size()), members);
  EXPECT_GE(members, 10);
  for (size_t k = 0; k < own.size(); ++k) {
    EXPECT_EQ(db.team_from_player(own[k]), db.squadra_id);
    // Neighbours are enough to prove the whole order. The strict comparison of ids within a role
    // also rules out a player listed twice.
    if (k > 0) {
      EXPECT_LE(db.ruolo_from_player(own[k - 1]), db.ruolo_from_player(own[k]));
      if (db.ruolo_from_player(own[k - 1]) == db.ruolo_from_player(own[k])) {
        EXPECT_LT(own[k - 1], own[k]);
      }
    }
  }
  empty_club(kClub);
  struct Player {
    int id, role;
  };
  // Given in an order that is neither by id nor by role. Role 1 has 3 and 12, role 3 has 7 and
  // role 5 has 40, so the list must read 3, 12, 7, 40.
  for (const Player& p : {Player{40, 5}, Player{12, 1}, Player{7, 3}, Player{3, 1}}) {
    db.grid_player.set(PlayerCol::team, p.id, kClub);
    db.grid_player.set(PlayerCol::ruolo, p.id, p.role);
  }
  EXPECT_EQ(roster_order(d.g, kClub), (std::vector<int>{3, 12, 7, 40}));
  open_team(kClub, 3, nav::kTeamRoster);
  EXPECT_EQ(tab<view_team>()->roster(), (std::vector<int>{3, 12, 7, 40}));
  // The other tabs list them the same way.
  d.tap_area(team_card::areas(), team_card::kTabStats);
  EXPECT_EQ(tab<stats_team>()->players(), (std::vector<int>{3, 12, 7, 40}));
  d.tap_area(team_card::areas(), team_card::kTabFinance);
  EXPECT_EQ(tab<finance_team>()->players(), (std::vector<int>{3, 12, 7, 40}));
  // Nothing that is not a club lists anyone.
  for (double none : {999.0, -1.0, 92.0, 1.5e12}) EXPECT_TRUE(roster_order(d.g, none).empty());
}

TEST_F(TeamTabsTest, ARosterRowOpensTheCardAtItsCode) {
  Db& db = d.g.db;
  struct Case {
    int code, after;
  };
  // The code left behind serves the card's own back key. Some ways in keep their code, while 28
  // becomes 30 and 33 becomes 34; 27 gives 25, the code the team screen's back key also leaves
  // when it returns to a player card.
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{28, 30}, Case{33, 34}, Case{27, 25}}) {
    open_team(kClub, c.code);
    const view_team* roster = tab<view_team>();
    ASSERT_NE(roster, nullptr);
    // Copied before the tap, because the tap removes the tab that roster points at.
    const int player = roster->roster()[1];
    d.tap(300, roster->row_top(1) + view_team::kRowHeight / 2);
    EXPECT_EQ(db.selected[2], player) << c.code;
    EXPECT_EQ(db.pag_situa, c.after) << c.code;
    EXPECT_EQ(d.find<team_card>(), nullptr) << c.code;
    EXPECT_EQ(d.rt.count<TeamTab>(), 0) << c.code;
    EXPECT_EQ(card(), (nav::Go{Screen::PlayerCard})) << c.code << ": on its SKILLS tab";
  }
  // From the menu's roster, the card's back key brings the user back to his roster.
  d.choose(2);
  d.frames(2);
  d.tap(300, tab<view_team>()->row_top(0) + 50);
  // Code 0 stays 0, and from there the card's back key leads to the user's roster.
  EXPECT_EQ(db.pag_situa, 0);
  back_from_card();
  EXPECT_NE(d.find<team_card>(), nullptr);
  EXPECT_EQ(db.selected[1], db.squadra_id);
  EXPECT_NE(tab<view_team>(), nullptr);
}

TEST_F(TeamTabsTest, ADragOfTenOpensNothingAndTapsUnderADialogNeither) {
  Db& db = d.g.db;
  open_team(kClub, 3);
  // The limit between a tap and a scroll lies between 9 and 10: the first drag below must open
  // nothing, the last one must open the card.
  const float y = tab<view_team>()->row_top(2) + 50;
  d.drag(300, y, y + 10, 2);
  EXPECT_NE(d.find<team_card>(), nullptr) << "a drag of 10 scrolls";
  EXPECT_TRUE(d.shop_visits == 0);
  message* m = open_message(d.rt, d.g, "Hello");
  d.frames(1);
  d.tap(300, y);
  EXPECT_NE(d.find<team_card>(), nullptr) << "under a dialog";
  // The dialog is removed directly and given a frame to go, so that it cannot hold back the next
  // touch.
  m->destroy();
  d.frames(1);
  // y was measured before the first drag, but 50 below the row's top it still falls on row 2 after
  // so small a scroll.
  const int player = tab<view_team>()->roster()[2];
  d.drag(300, y, y + 9, 2);
  EXPECT_EQ(d.find<team_card>(), nullptr) << "9 is a tap";
  EXPECT_EQ(db.selected[2], player);
}

TEST_F(TeamTabsTest, AClubWithoutPlayersListsNothingOnEveryTab) {
  empty_club(kClub);
  // The information tab is left out because it lists no players. Finance comes last on purpose:
  // the check after the loop reads the tab this loop leaves standing.
  for (int t : {nav::kTeamRoster, nav::kTeamStats, nav::kTeamFinance}) {
    open_team(kClub, 3, t);
    ASSERT_EQ(d.rt.count<TeamTab>(), 1) << t;
    // Two heights where rows would be on a filled list; a tap there must not look up a player in
    // the empty one.
    d.tap(300, 700);
    d.tap(300, 1100);
    EXPECT_NE(d.find<team_card>(), nullptr) << t;
    EXPECT_TRUE(d.shop_visits == 0) << t;
  }
  EXPECT_EQ(tab<finance_team>()->list().content_height(), 0);
  d.shot("team_finance_no_players");
}

TEST(StatsTeam, PerGameFigures) {
  struct Case {
    double total, games;
    const char* shown;
  };
  // Without games the text is "-", whatever the total. A whole average below 10 loses its decimal
  // (21 in 3 is "7"), but from 10 on it is kept (12 in 1 is "12.0"), also when rounding gets it
  // there, as 9.96 does. The tie 0.25 goes up to 0.3, where printf's "%.1f" usually gives 0.2.
  for (const Case& c : {Case{0, 0, "-"}, Case{35, 0, "-"}, Case{21, 3, "7"}, Case{30, 4, "7.5"},
                        Case{25, 2, "12.5"}, Case{12, 1, "12.0"}, Case{1, 3, "0.3"},
                        Case{9.96, 1, "10.0"}, Case{0, 5, "0"}, Case{9, 1, "9"},
                        Case{10, 1, "10.0"}, Case{2, 3, "0.7"}, Case{0.25, 1, "0.3"}})
    EXPECT_EQ(per_game_text(c.total, c.games), c.shown) << c.total << " in " << c.games;
}

TEST_F(TeamTabsTest, AStatsRowOpensTheCardsStatsTabAndItsBackKeyThisTab) {
  Db& db = d.g.db;
  db.selected[0] = 1;
  open_team(kClub, 12, nav::kTeamStats);
  const stats_team* stats = tab<stats_team>();
  ASSERT_NE(stats, nullptr);
  // Read while the tab still stands; the tap below removes it along with its screen.
  const int player = stats->players()[3];
  d.tap(300, stats->row_top(3) + stats_team::kRowHeight / 2);
  EXPECT_EQ(db.selected[2], player);
  EXPECT_EQ(db.pag_situa, 12) << "kept";
  // The code alone does not say which tab was left. This slot does, and the card's back key below
  // relies on it to come back to the statistics.
  EXPECT_EQ(db.tm_opz_sel, nav::kTeamStats);
  EXPECT_EQ(card(), (nav::Go{Screen::PlayerCard, nav::kCardStats}));
  EXPECT_EQ(d.find<team_card>(), nullptr);
  back_from_card();
  ASSERT_NE(d.find<team_card>(), nullptr);
  EXPECT_NE(tab<stats_team>(), nullptr);
  // A player who left the club is no longer drawn, and his row takes no tap.
  db.grid_player.set(PlayerCol::team, tab<stats_team>()->players()[0], kNoClub);
  // The tab keeps the list it made on opening, so row 0 still holds his id. Whether the row is
  // shown is checked against his present club, without reopening the tab.
  EXPECT_FALSE(tab<stats_team>()->row_shown(0));
  d.shop_visits = 0;
  d.tap(300, tab<stats_team>()->row_top(0) + 30);
  EXPECT_TRUE(d.shop_visits == 0);
}

TEST(FinanceTeam, YearsOfAContractAndTheHeadroom) {
  struct Case {
    double days;
    std::array<double, 4> years;
  };
  // A year costs 12 times the pay, here 120, and the years are the days over 365, rounded: 547 is
  // 1.499 and fills one year, 548 is 1.501 and fills two. An expired contract still counts one
  // year, and 3000 days, about 8 years, stop at the four columns.
  for (const Case& c :
       {Case{0, {120, 0, 0, 0}}, Case{100, {120, 0, 0, 0}}, Case{547, {120, 0, 0, 0}},
        Case{548, {120, 120, 0, 0}}, Case{1095, {120, 120, 120, 0}},
        Case{1460, {120, 120, 120, 120}}, Case{3000, {120, 120, 120, 120}}})
    EXPECT_EQ(contract_years(10, c.days), c.years) << c.days;
  EXPECT_EQ(salary_headroom(1000, 400), 600);
  EXPECT_EQ(salary_headroom(1000, 1000), 0);
  // Salaries 400 over the limit leave a headroom of 0, not -400.
  EXPECT_EQ(salary_headroom(1000, 1400), 0);
}

TEST_F(TeamTabsTest, AFinanceRowOpensTheCardsInfoTabAndThePlusIsTheUsersOnly) {
  Db& db = d.g.db;
  open_team(kClub, 2, nav::kTeamFinance);
  const finance_team* fin = tab<finance_team>();
  ASSERT_NE(fin, nullptr);
  EXPECT_FALSE(fin->plus_shown());
  // The area list is fixed and exists for any club, so a tap can land there even when the "+" is
  // not drawn. The tab has to refuse it by itself.
  auto [px, py] = testing::centre_of(finance_team::areas()[0]);
  d.tap(px, py);
  EXPECT_EQ(db.pag_situa, 2) << "no \"+\" on another club";
  EXPECT_TRUE(d.shop_visits == 0);
  // The tap on the missing "+" left the tab standing, so fin is still good here; the row's tap
  // further down ends it.
  const int player = fin->players()[0];
  d.tap(300, fin->row_top(0) + finance_team::kRowHeight / 2);
  EXPECT_EQ(db.selected[2], player);
  EXPECT_EQ(db.pag_situa, 2);
  // Together with the unchanged code this brings the card's back key to the finance tab of the
  // same club.
  EXPECT_EQ(db.tm_opz_sel, nav::kTeamFinance);
  EXPECT_EQ(card(), (nav::Go{Screen::PlayerCard, nav::kCardInfo}));
  back_from_card();
  EXPECT_NE(tab<finance_team>(), nullptr) << "back on the finance tab";
  // The user's club has its "+".
  open_team(db.squadra_id, 0, nav::kTeamFinance);
  EXPECT_TRUE(tab<finance_team>()->plus_shown());
}

TEST(InfoTeam, TheWordsOfFameGoalAndConfidence) {
  // The lowest mood covers a range, as 1 and 1.99 read the same, while 2 already has the next
  // word. The other fractions tried below, 0.5 and 2.99, match no word.
  EXPECT_EQ(confidence_word(1.99, 0), "Furious CEO!");
  EXPECT_EQ(confidence_word(1, 0), "Furious CEO!");
  EXPECT_EQ(confidence_word(2, 0), "Very Disappointed");
  // 0 is a value of its own with its own word, unlike a number outside the table, which gives an
  // empty text.
  EXPECT_EQ(confidence_word(0, 0), "Unknown");
  EXPECT_EQ(confidence_word(0, 2), "Desconocidas");
  EXPECT_EQ(fame_word(0, 2), "Desconocida");
  EXPECT_EQ(confidence_word(10, 1), "Al settimo Cielo");
  for (double none : {2.99, -1.0, 11.0, 0.5}) EXPECT_EQ(confidence_word(none, 0), "") << none;
  EXPECT_EQ(fame_word(20, 0), "Beyond space and time");
  EXPECT_EQ(fame_word(8, 1), "Più che discreta");
  // 20 is the last fame with a word; 21, a negative and a fraction between two steps give an empty
  // text.
  for (double none : {21.0, -1.0, 3.5}) EXPECT_EQ(fame_word(none, 0), "") << none;
  EXPECT_EQ(objective_word(0, 0), "No one");
  EXPECT_EQ(objective_word(5, 2), "Permanencia en la categoria");
  EXPECT_EQ(objective_word(6, 0), "");
}

TEST_F(TeamTabsTest, TheInfoLinesAgainstTheClubsRow) {
  Db& db = d.g.db;
  TeamTable& t = db.grid_team;
  t.set(TeamCol::pos, kClub, 0.0);
  // The "no club" value also marks a missing coach and a missing sponsor; both lines then show
  // "-".
  t.set(TeamCol::coach, kClub, static_cast<double>(kNoClub));
  t.set(TeamCol::sponsor, kClub, static_cast<double>(kNoClub));
  t.set(TeamCol::fama, kClub, 9.0);
  t.set(TeamCol::obb, kClub, 2.0);
  t.set(TeamCol::fiducia, kClub, 1.99);
  t.set(TeamCol::budget, kClub, -1234567.0);
  t.set(TeamCol::finanze, kClub, -12.0);
  t.set(TeamCol::tetto, kClub, 50000.0);
  t.set(TeamCol::stip, kClub, 61234.4);
  // Taken from the table, since the club's league belongs to the seeded career and not to this
  // test.
  const std::string league = db.grid_champ.str(ChampCol::name, to_int(db.champ_from_team(kClub)));
  // In the order of the lines on screen, so the index of a text is its line number. The amounts
  // show the format: -1234567 is grouped in threes behind its sign, -12 needs no comma, and
  // 61234.4 loses its fraction.
  std::array<std::string, info_team::kLines> want = {
      "0^ in " + league, db.pres_from_team(kClub), "-",      "-",         "Good",     "Promotion",
      "Furious CEO!",    "-1,234,567 Dn",          "-12 Dn", "50,000 Dn", "61,234 Dn"};
  EXPECT_EQ(info_values(db, kClub, 0), want);
  // A coach and a sponsor.
  t.set(TeamCol::coach, kClub, 5.0);
  t.set(TeamCol::sponsor, kClub, 3.0);
  db.grid_sponsor.set(SponsorCol::soldi, 3, 125000.0);
  const auto v = info_values(db, kClub, 1);
  EXPECT_EQ(v[2],
            db.grid_coach.str(CoachCol::surname, 5) + " " + db.grid_coach.str(CoachCol::name, 5));
  EXPECT_EQ(v[3], db.grid_sponsor.str(SponsorCol::name, 3) + " (125,000 Dn)");
  EXPECT_EQ(v[4], "Buona");
  open_team(kClub, 3, nav::kTeamInfo);
  d.shot("team_info_links");
}

TEST_F(TeamTabsTest, TheLeagueLineOpensTheStandingsAtItsCode) {
  Db& db = d.g.db;
  struct Case {
    int code, after;
  };
  // 2 gives 1 and 3 gives 0, the codes the team screen's back key also leaves on its way to the
  // standings. Code 0 has to stay last, because the check after the loop uses the standings it
  // leaves open.
  for (const Case& c : {Case{12, 16}, Case{3, 0}, Case{2, 1}, Case{15, 18}, Case{21, 23},
                        Case{28, 28}, Case{0, 0}}) {
    // Reset for each case, so that the league set by the tap before cannot pass for this one's.
    db.selected[0] = 0;
    open_team(kClub, c.code, nav::kTeamInfo);
    ASSERT_NE(tab<info_team>(), nullptr);
    d.tap(300, tab<info_team>()->line_top(info_team::kLeagueLine) + 44);
    EXPECT_EQ(db.pag_situa, c.after) << c.code;
    EXPECT_EQ(db.selected[0], db.champ_from_team(kClub));
    EXPECT_EQ(d.find<team_card>(), nullptr) << c.code;
    EXPECT_EQ(d.rt.count<TeamTab>(), 0) << c.code;
    ASSERT_NE(d.find<standing>(), nullptr) << c.code;
    EXPECT_EQ(d.find<standing>()->championship, db.champ_from_team(kClub));
  }
  // At code 0 (the user's own club from the menu) the standings' back key then does nothing.
  d.back();
  EXPECT_NE(d.find<standing>(), nullptr);
}

TEST_F(TeamTabsTest, TheCoachLineOpensHisCardWhenTheClubHasOne) {
  Db& db = d.g.db;
  struct Case {
    int code, after;
  };
  // Each way in has its own code on the coach card, so that the card's back key can tell them
  // apart: 3 becomes 9, and back from 9 it is 3 again. 10 gives 7 and 33 gives 32, just as the
  // team screen's back key does when it returns to a coach card.
  for (const Case& c :
       {Case{0, 24}, Case{2, 8}, Case{3, 9}, Case{10, 7}, Case{12, 14}, Case{15, 17}, Case{21, 22},
        Case{28, 29}, Case{33, 32}, Case{27, 36}, Case{30, 37}, Case{34, 38}, Case{42, 39}}) {
    d.shop_visits = 0;
    open_team(kClub, c.code, nav::kTeamInfo);
    d.tap(300, tab<info_team>()->line_top(info_team::kCoachLine) + 44);
    EXPECT_EQ(db.pag_situa, c.after) << c.code;
    EXPECT_EQ(db.selected[13], db.coach_from_team(kClub));
    EXPECT_EQ(d.find<team_card>(), nullptr) << c.code;
    EXPECT_EQ(card(), (nav::Go{Screen::CoachCard})) << c.code;
  }
  // The coach card's back key at 9 brings this club back on the info tab.
  open_team(kClub, 3, nav::kTeamInfo);
  d.tap(300, tab<info_team>()->line_top(info_team::kCoachLine) + 44);
  back_from_card();
  EXPECT_NE(tab<info_team>(), nullptr);
  EXPECT_EQ(db.pag_situa, 3);
  // Without a coach, and with a coach card up, the line does nothing.
  db.grid_team.set(TeamCol::coach, kClub, static_cast<double>(kNoClub));
  // The first pass has no coach to show. The second gives the club one, so that only the coach
  // card already standing can hold the tap back.
  for (bool card_up : {false, true}) {
    open_team(kClub, 3, nav::kTeamInfo);
    if (card_up) {
      db.grid_team.set(TeamCol::coach, kClub, 6.0);
      // Opened after open_team, which would otherwise destroy it with the other hub screens.
      open(d.rt, d.g, {Screen::CoachCard});
    }
    d.shop_visits = 0;
    d.tap(300, tab<info_team>()->line_top(info_team::kCoachLine) + 44);
    EXPECT_NE(d.find<team_card>(), nullptr) << card_up;
    EXPECT_TRUE(d.shop_visits == 0) << card_up;
    EXPECT_EQ(db.pag_situa, 3);
  }
  // Any other line does nothing.
  for (int line : {1, 3, 4, 7, 10}) {
    d.tap(200, tab<info_team>()->line_top(line) + 44);
    EXPECT_NE(d.find<team_card>(), nullptr) << line;
  }
}

TEST_F(TeamTabsTest, TheInfoPlusStandsOnTheUsersClubOnly) {
  Db& db = d.g.db;
  open_team(kClub, 3, nav::kTeamInfo);
  EXPECT_FALSE(tab<info_team>()->plus_shown());
  for (const TapArea& a : info_team::areas()) {
    // These areas are measured from the top of the tab, so the tab's offset is added; the finance
    // tab's area needs none.
    auto [x, y] = testing::centre_of(a, 0, TeamTab::kTop);
    d.tap(x, y);
    EXPECT_EQ(db.pag_situa, 3);
  }
  EXPECT_TRUE(d.shop_visits == 0);
  for (const TapArea& a : info_team::areas()) {
    // Opened anew for each area, because a tap that works leaves the hub for the diamond screen.
    open_team(db.squadra_id, 0, nav::kTeamInfo);
    EXPECT_TRUE(tab<info_team>()->plus_shown());
    d.shop_visits = 0;
    auto [x, y] = testing::centre_of(a, 0, TeamTab::kTop);
    d.tap(x, y);
    EXPECT_EQ(db.pag_situa, 42) << a.id;
    ASSERT_EQ(d.shop_visits, 1) << a.id;
    EXPECT_NE(d.find<diamond_spending>(), nullptr);
  }
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// A row shows its pressed look while the finger is down on it, and only that row.
TEST(TeamPressedLook, TheRowUnderTheFingerOnEveryList) {
  HubDriver d;
  Db& db = d.g.db;
  // Reads one pixel near the left edge of the row. The pressed look is a light yellow there:
  // strong red and green with clearly less blue, so a white or grey row fails on the blue.
  auto pressed_at = [&](float y) {
    const Color c = d.canvas->read_pixel(16, static_cast<int>(y));
    return c.r > 230 && c.g > 200 && c.b < 190;
  };
  struct Case {
    int tab;
    const char* name;
  };
  for (const Case& c : {Case{nav::kTeamRoster, "roster"}, Case{nav::kTeamInfo, "info"},
                        Case{nav::kTeamFinance, "finance"}, Case{nav::kTeamStats, "stats"}}) {
    d.rt.destroy_all<HubScreen>();
    db.selected[1] = db.squadra_id;
    open(d.rt, d.g, {Screen::TeamCard, c.tab});
    d.frames(2);
    float row1 = 0, row2 = 0;
    // The information tab has lines of its own and no player list, so its positions come from
    // line_top. The other three are found through their shared base class.
    if (const info_team* info = d.find<info_team>()) {
      row1 = info->line_top(1) + info_team::kLineHeight / 2;
      row2 = info->line_top(2) + info_team::kLineHeight / 2;
    } else {
      const PlayerListTab* list = d.find<PlayerListTab>();
      // The base class gives the top of a row, but the height belongs to each list, so it is
      // chosen by tab to hit the middle.
      const float h = c.tab == nav::kTeamRoster    ? view_team::kRowHeight
                      : c.tab == nav::kTeamFinance ? finance_team::kRowHeight
                                                   : stats_team::kRowHeight;
      row1 = list->row_top(1) + h / 2;
      row2 = list->row_top(2) + h / 2;
    }
    d.press(300, row1);
    d.shot(std::string("team_pressed_") + c.name);
    EXPECT_TRUE(pressed_at(row1)) << c.name;
    EXPECT_FALSE(pressed_at(row2)) << c.name;
    // 30 is well past the 9 that still counts as a tap.
    d.rt.inject_move(300, row1 + 30);  // a drag: no row is pressed any more
    d.frames(1);
    d.shot(std::string("team_dragged_") + c.name);
    // Checked 30 lower, where the finger now is and where a row following it would be.
    EXPECT_FALSE(pressed_at(row1 + 30)) << c.name;
    // Lifts the finger where the drag ended, so that the next list starts with no touch still
    // down.
    d.release(300, row1 + 30);
  }
}

}  // namespace
}  // namespace tarvolin
