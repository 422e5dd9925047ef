// The daily player pass: wage bills, injuries and their healing, condition, bans, surnames, and
// the fifteen drawn players who develop.
#include "season/player_pass.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/news.h"
#include "players_fixture.h"

namespace tarvolin {
namespace {

class PlayerPass : public testing::PlayersTest {
 protected:
  std::string injury(int kind) const { return g.db.grid_inj.str(InjCol::name, kind); }
};

TEST_F(PlayerPass, InjuriesHealOnTheirLastDayAndConditionComesBack) {
  const int mine = player(20), longer = player(20), free_agent = player(kNoClub);
  set(PlayerCol::inj, mine, 3);
  set(PlayerCol::dd_inj, mine, 1);
  set(PlayerCol::cond, mine, 50);
  set(PlayerCol::inj, longer, 7);
  set(PlayerCol::dd_inj, longer, 5);
  set(PlayerCol::cond, longer, 40);
  set(PlayerCol::inj, free_agent, 3);
  set(PlayerCol::dd_inj, free_agent, 1);
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::inj, mine), kAvailable);
  EXPECT_EQ(col(PlayerCol::dd_inj, mine), 0);
  EXPECT_EQ(col(PlayerCol::cond, mine), 60) << "healed today, recovers today";
  EXPECT_EQ(col(PlayerCol::inj, free_agent), kAvailable);
  ASSERT_EQ(news(), 1) << "no news of a free agent";
  EXPECT_EQ(title(0), "Rossi0 came back to full time training");
  EXPECT_EQ(body(0), "Rossi0 came back to full time training after his injury: " + injury(3) + ".");
  EXPECT_EQ(rif1(0), mine);
  EXPECT_EQ(rif2(0), 20);
  for (int pass = 2; pass <= 5; ++pass) {
    EXPECT_EQ(col(PlayerCol::inj, longer), 7) << pass;
    EXPECT_EQ(col(PlayerCol::dd_inj, longer), 6 - pass) << pass;
    EXPECT_EQ(col(PlayerCol::cond, longer), 40) << "no recovery while injured";
    Script_Accorpato(g);
  }
  EXPECT_EQ(col(PlayerCol::inj, longer), kAvailable) << "healed on the fifth pass";
  EXPECT_EQ(col(PlayerCol::cond, longer), 50);
  EXPECT_EQ(col(PlayerCol::cond, mine), 100) << "recovery stops at 100";
}

TEST_F(PlayerPass, FreeAgentsTakeTheirDayAsClubPlayersDo) {
  // Fit players in full condition take only their wage, draws and contract (a free agent has
  // neither wage nor contract); any other row the whole visit.
  struct Case {
    double club, born, inj, cond, cond_after;
  };
  const Case cases[] = {{kNoClub, 1993, kAvailable, 100, 100},
                        {kNoClub, 1980, kAvailable, 100, 100},
                        {kNoClub, 1993, kAvailable, 60, 70},
                        {kNoClub, 1980, kAvailable, 95, 100},
                        {kNoClub, 1993, 3, 60, 60},
                        {kNoClub, 1993, kSuspended, 60, 60},
                        {30, 1993, kAvailable, 60, 70},
                        {30, 1980, kAvailable, 100, 100},
                        {30, 1993, kAvailable, 100, 100},
                        {30, 1993, 3, 100, 100}};
  // Among many others, so that the day's fifteen drawn to develop are seldom any of these.
  for (int k = 0; k < 1000; ++k) player(40);
  std::vector<int> ids;
  for (const Case& c : cases) ids.push_back(player(c.club, c.born));
  Script_Accorpato(g);  // the first pass looks at every surname
  for (size_t k = 0; k < ids.size(); ++k) {
    set(PlayerCol::inj, ids[k], cases[k].inj);
    set(PlayerCol::dd_inj, ids[k], 10);
    set(PlayerCol::cond, ids[k], cases[k].cond);
    set(PlayerCol::stip, ids[k], 1000);
    set(PlayerCol::scadenza, ids[k], 500);
  }
  Script_Accorpato(g);
  for (size_t k = 0; k < ids.size(); ++k) {
    EXPECT_EQ(col(PlayerCol::cond, ids[k]), cases[k].cond_after) << k;
    EXPECT_EQ(col(PlayerCol::dd_inj, ids[k]), cases[k].inj == kAvailable ? 10 : 9) << k;
    EXPECT_EQ(col(PlayerCol::scadenza, ids[k]), cases[k].club == kNoClub ? 500 : 499) << k;
  }
  EXPECT_EQ(g.db.stip_from_team(30), 4000) << "free agents' salaries are nobody's bill";
}

TEST_F(PlayerPass, AMatchMarkLeftOutsideAMatchIsNoInjury) {
  // A call-up's tired mark keeps the condition in the days; a fouled-out mark has none. Counted
  // down as injuries they would keep the player out for weeks and name injury rows that do not
  // exist.
  const int tired = player(20), fouled = player(30);
  set(PlayerCol::inj, tired, kCalledUpTired);
  set(PlayerCol::dd_inj, tired, 80);
  set(PlayerCol::cond, tired, 80);
  set(PlayerCol::inj, fouled, kFouledOut);
  set(PlayerCol::dd_inj, fouled, 3);
  Script_Accorpato(g);
  for (int id : {tired, fouled}) {
    EXPECT_EQ(col(PlayerCol::inj, id), kAvailable) << id;
    EXPECT_EQ(col(PlayerCol::dd_inj, id), 0) << id;
  }
  EXPECT_EQ(col(PlayerCol::cond, tired), 90);
  EXPECT_EQ(news(), 0) << "no healing news of an injury he never had";
}

TEST_F(PlayerPass, BansRunOutWithNewsAndRecoveryFromTheNextDay) {
  const int mine = player(20), other = player(30);
  for (int id : {mine, other}) {
    set(PlayerCol::inj, id, kSuspended);
    set(PlayerCol::dd_inj, id, 2);
    set(PlayerCol::cond, id, 70);
  }
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::dd_inj, mine), 1);
  EXPECT_EQ(news(), 0);
  Script_Accorpato(g);
  for (int id : {mine, other}) {
    EXPECT_EQ(col(PlayerCol::inj, id), kAvailable);
    EXPECT_EQ(col(PlayerCol::cond, id), 70) << "the ban ends after today's recovery";
  }
  ASSERT_EQ(news(), 1);
  EXPECT_EQ(title(0), "Rossi0 came back to full time training after disqualification");
  EXPECT_EQ(rif2(0), 20);
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::cond, mine), 80);
}

TEST_F(PlayerPass, WageBillsAreRebuiltFromTheSalaries) {
  const int a = player(20), b = player(20), leaving = player(21), free_agent = player(kNoClub);
  set(PlayerCol::stip, b, 2500);
  set(PlayerCol::stip, leaving, 700);
  set(PlayerCol::scadenza, leaving, 1);  // his contract ends in this pass
  set(PlayerCol::stip, free_agent, 9000);
  g.db.grid_team.set(TeamCol::stip, 20, 123456.0);  // a stale bill
  g.db.grid_team.set(TeamCol::stip, 22, 800.0);
  Script_Accorpato(g);
  EXPECT_EQ(g.db.stip_from_team(20), col(PlayerCol::stip, a) + 2500);
  EXPECT_EQ(g.db.stip_from_team(21), 700) << "still counted on the day his contract ends";
  EXPECT_EQ(col(PlayerCol::team, leaving), kNoClub);
  EXPECT_EQ(g.db.stip_from_team(22), 0);
  Script_Accorpato(g);
  EXPECT_EQ(g.db.stip_from_team(21), 0);
}

TEST_F(PlayerPass, FreeAgentsLoseTheirSaleMarksOnThe29th) {
  const int free_agent = player(kNoClub), contracted = player(30);
  for (int id : {free_agent, contracted}) {
    set(PlayerCol::stato, id, 2);
    set(PlayerCol::prezzo, id, 3000);
  }
  g.db.giorno_curr = 28;
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::stato, free_agent), 2);
  g.db.giorno_curr = 29;
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::stato, free_agent), 0);
  EXPECT_EQ(col(PlayerCol::prezzo, free_agent), 0);
  EXPECT_EQ(col(PlayerCol::stato, contracted), 2);
  EXPECT_EQ(col(PlayerCol::prezzo, contracted), 3000);
}

TEST_F(PlayerPass, SpoiledSurnamesAreRepairedOnce) {
  const int spoiled = player(30), marked = player(kNoClub), empty = player(30);
  g.db.grid_player.set(PlayerCol::surname, spoiled, "Pertlunor");
  g.db.grid_player.set(PlayerCol::surname, marked, "\uF000abc");
  g.db.grid_player.set(PlayerCol::surname, empty, "");
  Script_Accorpato(g);
  Script_Accorpato(g);
  EXPECT_EQ(g.db.surname_from_player(spoiled), "Tolquenzi");
  EXPECT_EQ(g.db.surname_from_player(marked), "Tolquenzi");
  EXPECT_EQ(g.db.surname_from_player(empty), "");
  ASSERT_EQ(news(), 2);
  EXPECT_EQ(title(0), "Mario Tolquenzi changed his surname!");
  EXPECT_EQ(body(0).rfind("Mario Tolquenzi, of Club30, just changed his surname", 0), 0u);
  EXPECT_EQ(rif2(0), 30);
  EXPECT_EQ(body(1).rfind("Mario Tolquenzi, of free agents list, just changed", 0), 0u);
  EXPECT_EQ(rif1(1), marked);
  EXPECT_EQ(rif2(1), kLinkFreeAgents);
}

TEST_F(PlayerPass, ADrawnPlayerDevelopsOnceAndTheDrawEndsWithNobodyAvailable) {
  // One available player among ten injured ones: every draw that finds a row names him, and
  // he develops once however often he is named.
  for (int k = 0; k < 10; ++k) {
    const int id = player(30);
    set(PlayerCol::inj, id, 0);
    set(PlayerCol::dd_inj, id, 300);
    set(PlayerCol::potenziale, id, 95);
  }
  const int fit = player(30, 1998);
  set(PlayerCol::potenziale, fit, 95);
  Script_Accorpato(g);
  EXPECT_EQ(col(PlayerCol::potenziale, fit), 94);
  double skills = 0;
  for (int k = 1; k <= 15; ++k)
    skills += col(static_cast<PlayerCol>(static_cast<int>(PlayerCol::tirolibero) + k - 1), fit);
  EXPECT_GT(skills, 15 * 50) << "6 and 5 raised by the youth coach, on one or two skills";
  // Nobody available: the draws give up instead of searching for ever.
  set(PlayerCol::inj, fit, kSuspended);
  set(PlayerCol::dd_inj, fit, 300);
  Script_Accorpato(g);
  for (int id = 0; id <= fit; ++id) EXPECT_EQ(col(PlayerCol::potenziale, id), id == fit ? 94 : 95);
}

TEST_F(PlayerPass, DrawsReadInPlaceMakeTheDaysOfDrawsTakenOneByOne) {
  // A world of every kind of row, over blocks of draws: fit and unfit, veterans, bans, loans,
  // contracts that end or give notice, pre-contracts. Its days with the engine's draws (read
  // in place) against the same days with the same draws scripted (taken one by one): every
  // cell, news item, bill and change log the same.
  std::mt19937 pick(11);
  auto chance = [&pick](int in_100) { return static_cast<int>(pick() % 100) < in_100; };
  auto among = [&pick](int lo, int hi) { return lo + static_cast<int>(pick() % (hi - lo + 1)); };
  constexpr double kNotices[] = {1, 2, 8, 31, 181, 365};
  for (int k = 0; k < 1500; ++k) {
    const double club = chance(45) ? kNoClub : chance(20) ? 20 : among(30, 40);
    const int id = player(club, among(1975, 2000));
    if (chance(10)) {
      set(PlayerCol::inj, id, chance(70) ? 3 : kSuspended);
      set(PlayerCol::dd_inj, id, among(1, 4));
    }
    if (chance(15)) set(PlayerCol::cond, id, among(40, 99));
    if (club == kNoClub) continue;
    set(PlayerCol::scadenza, id, chance(30) ? kNotices[among(0, 5)] : among(10, 1500));
    if (chance(5)) {
      set(PlayerCol::pres, id, 50);
      set(PlayerCol::dur_pre, id, among(1, 3));
    }
    if (chance(5)) {
      set(PlayerCol::futuro, id, chance(50) ? 20 : 25);
      set(PlayerCol::futurst, id, 800);
      set(PlayerCol::futursc, id, 730);
    }
  }
  for (int k = 0; k < 5; ++k) favourite(among(0, 1499));
  // The fifteen drawn to develop: the first rows, made fit every day, each named at his draw's
  // first try.
  std::vector<double> developing;
  for (int k = 0; k < 15; ++k) developing.push_back((k + 0.25) / g.db.tot_player);
  const Db start = g.db;

  struct Days {
    Db db;
    std::vector<std::vector<int>> changed;  // by player column, in the order of the changes
    std::vector<uint64_t> writes;
  };
  auto play = [&](bool scripted) {
    g.db = start;
    g.rng.set_fixed_seed(7);
    Script_Accorpato(g);  // the first pass after a copy looks at every surname
    PlayerTable& p = g.db.grid_player;
    std::vector<Table::Mark> marks(PlayerTable::columns);
    std::span<const int> rows;
    for (int c = 0; c < PlayerTable::columns; ++c) p.Table::changed_rows(c, marks[c], rows);
    Days days{{}, std::vector<std::vector<int>>(PlayerTable::columns), {}};
    for (uint64_t day = 0; day < 10; ++day) {
      const uint64_t seed = 100 + day;
      for (int k = 0; k < 15; ++k) p.set(PlayerCol::inj, k, kAvailable);
      g.rng.seed(seed);  // drops what yesterday's script left
      g.rng.set_fixed_seed(seed);
      std::vector<double> units = developing;
      if (scripted) {
        // The stream the pass's second reseed gives, for every row's draws.
        Random source;
        source.set_fixed_seed(seed);
        source.reseed_from_clock();
        source.reseed_from_clock();
        for (int k = 0; k < 8000; ++k) units.push_back(source.next_unit());
      }
      g.rng.script_across_reseeds(units);
      Script_Accorpato(g);
      EXPECT_EQ(g.rng.scripted_left() > 0, scripted) << day;
      for (int c = 0; c < PlayerTable::columns; ++c) {
        EXPECT_TRUE(p.Table::changed_rows(c, marks[c], rows)) << c;
        days.changed[c].insert(days.changed[c].end(), rows.begin(), rows.end());
      }
    }
    for (int c = 0; c < PlayerTable::columns; ++c) days.writes.push_back(p.stamp(c).writes);
    days.db = g.db;
    return days;
  };
  const Days in_place = play(false), one_by_one = play(true);
  EXPECT_TRUE(in_place.db.grid_player == one_by_one.db.grid_player);
  EXPECT_TRUE(in_place.db.grid_team == one_by_one.db.grid_team);
  EXPECT_TRUE(in_place.db.grid_new == one_by_one.db.grid_new);
  EXPECT_EQ(in_place.db.tot_news, one_by_one.db.tot_news);
  EXPECT_EQ(in_place.writes, one_by_one.writes);
  for (int c = 0; c < PlayerTable::columns; ++c)
    EXPECT_EQ(in_place.changed[c], one_by_one.changed[c]) << c;
  // The world lived: these days saw injuries, declines, bans and contracts end.
  EXPECT_GT(in_place.db.tot_news, start.tot_news + 10);
  EXPECT_FALSE(in_place.db.grid_player == start.grid_player);
}

class NewInjuries : public PlayerPass {
 protected:
  // Kind 3 lasting 61 to 70 days (71 at the top), so a rumour may follow.
  void SetUp() override {
    PlayerPass::SetUp();
    g.db.grid_inj.set(InjCol::imin, 3, 61.0);
    g.db.grid_inj.set(InjCol::imax, 3, 70.0);
  }
  // Units for one row's injury: struck, kind 3, days 61 + round(10 u), condition minus 0..5.
  static std::vector<double> strike(double days_unit, double cond_unit) {
    return {0.0, 3.0 / 35, days_unit, cond_unit};
  }
};

TEST_F(NewInjuries, AnInjuryCostsDaysAndCondition) {
  const int mine = player(20);
  set(PlayerCol::cond, mine, 90);
  g.rng.script(strike(0.5, 0.99));
  Infortuni(g);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
  EXPECT_EQ(col(PlayerCol::inj, mine), 3);
  EXPECT_EQ(col(PlayerCol::dd_inj, mine), 66);
  EXPECT_EQ(col(PlayerCol::cond, mine), 19) << "90 - 66 - 5";
  ASSERT_EQ(news(), 1);
  EXPECT_EQ(title(0), "Rossi0 injured");
  EXPECT_EQ(body(0),
            "Rossi0 Mario will stay out for about 66 days because his injury: " + injury(3));
  EXPECT_EQ(rif2(0), 20);
  // Condition never falls below 1; a draw above 0 spares the player.
  SetUp();
  const int worn = player(20);
  set(PlayerCol::cond, worn, 30);
  g.rng.script(strike(1.0 - 1e-9, 0.0));
  Infortuni(g);
  EXPECT_EQ(col(PlayerCol::dd_inj, worn), 71);
  EXPECT_EQ(col(PlayerCol::cond, worn), 1);
  SetUp();
  const int spared = player(20);
  g.rng.script({0.5 / 150});
  Infortuni(g);
  EXPECT_EQ(col(PlayerCol::inj, spared), kAvailable);
}

TEST_F(NewInjuries, OtherClubsInjuriesAreTalkedAboutWhenLongOrAFavourites) {
  struct Case {
    double club, ovr, days_unit;
    bool favourite;
    bool rumour;
  };
  for (const Case& c : {Case{30, 61, 0.0, false, true}, Case{30, 60, 0.0, false, false},
                        Case{30, 61, 0.0, true, true}, Case{30, 10, 0.0, true, true},
                        Case{kNoClub, 90, 0.5, true, false}}) {
    SetUp();
    g.db.grid_inj.set(InjCol::imin, 3, c.ovr == 10 ? 2.0 : 61.0);  // a short one for a favourite
    const int id = player(c.club);
    set(PlayerCol::ovr, id, c.ovr);
    if (c.favourite) favourite(id);
    std::vector<double> units = strike(c.days_unit, 0.0);
    if (c.rumour) units.push_back(0.5);  // the middle wording
    g.rng.script(units);
    Infortuni(g);
    EXPECT_EQ(g.rng.scripted_left(), 0u);
    EXPECT_EQ(col(PlayerCol::inj, id), 3);
    ASSERT_EQ(news(), c.rumour ? 1 : 0) << c.club << " " << c.ovr;
    if (!c.rumour) continue;
    EXPECT_EQ(title(0), "Out for injury Rossi0 from Club30");
    EXPECT_EQ(body(0).rfind("Rossi0 Mario won't be able to play for about ", 0), 0u) << body(0);
    EXPECT_EQ(rif2(0), 30);
  }
}

TEST_F(NewInjuries, TheRumoursThreeWordings) {
  struct Case {
    double unit, language;
    const char* title;
  };
  for (const Case& c :
       {Case{0.0, 0, "Rossi0's injury hits Club30!"}, Case{0.99, 0, "Rossi0 injured, from Club30"},
        Case{0.0, 1, "L'infortunio di Rossi0 colpisce Club30!"},
        Case{0.99, 2, "Se lesiona Rossi0, jugador de Club30"}}) {
    SetUp();
    g.db.language = c.language;
    const int id = player(30);
    favourite(id);
    std::vector<double> units = strike(0.0, 0.0);
    units.push_back(c.unit);
    g.rng.script(units);
    Infortuni(g);
    ASSERT_EQ(news(), 1);
    EXPECT_EQ(title(0), c.title);
  }
}

}  // namespace
}  // namespace tarvolin
