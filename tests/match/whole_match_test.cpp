// Whole off-screen matches between seed clubs: what must hold after every booking.
#include <gtest/gtest.h>

#include <cmath>

#include "core/experience.h"
#include "core/table.h"
#include "match/call_ups.h"
#include "match/fatigue.h"
#include "match/off_screen_match.h"
#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::build_generated_world;
using testing::build_seed_world;
using testing::slot_of;

constexpr int kCodes[] = {0, 1, 2, 3, 4, 5, 501, 506, 510, 513, 1000, 1001, 1002, 1003};

class WholeMatches : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new Game;
    build_seed_world(*world_, 20170701);
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }
  static Game* world_;
};
Game* WholeMatches::world_ = nullptr;

TEST_F(WholeMatches, EveryMatchEndsDecidedWithConsistentStatistics) {
  Game& g = *world_;
  Db& db = g.db;
  int overtimes = 0;
  double total_points = 0;
  const int kMatches = 300;
  for (int n = 0; n < kMatches; ++n) {
    const int home = static_cast<int>(g.rng.random_round_in(91, 0, 91));
    int away = home;
    while (away == home) away = static_cast<int>(g.rng.random_round_in(91, 0, 91));
    NewFixture f;
    f.casa = home;
    f.ospiti = away;
    f.champ = kCodes[n % std::size(kCodes)];
    const int row = append_fixture(g, f);

    MatchState st;
    BoxScoreSnapshot snapshot;
    play_off_screen_fixture(g, row, st, &snapshot);
    SCOPED_TRACE("match " + std::to_string(n));

    const double hp = db.grid_match.num(MatchCol::pti_casa, row);
    const double ap = db.grid_match.num(MatchCol::pti_ospiti, row);
    ASSERT_NE(hp, ap);
    EXPECT_EQ(db.grid_match.num(MatchCol::svolta, row), 1);
    total_points += hp + ap;
    const double extra = st.durata_match - kRegulationTicks;
    EXPECT_EQ(std::fmod(extra, kOvertimeTicks), 0);
    EXPECT_EQ(db.grid_match.num(MatchCol::overtime, row), extra > 0 ? 1 : 0);
    if (extra > 0) ++overtimes;

    for (int side = kHome; side <= kAway; ++side) {
      double points = 0, minutes = 0;
      for (int slot = 1; slot <= 10; ++slot) {
        const MatchPlayer& p = st.at(side, slot);
        if (!p.is_player()) {  // a short roster leaves reserve slots empty, never a starter's
          EXPECT_GT(slot, 5);
          continue;
        }
        const auto& s = p.stats;
        EXPECT_EQ(s[kStatPoints], 2 * s[kStatTwoMade] + 3 * s[kStatThreeMade] + s[kStatFreeMade]);
        EXPECT_LE(s[kStatTwoMade], s[kStatTwoTried]);
        EXPECT_LE(s[kStatThreeMade], s[kStatThreeTried]);
        EXPECT_LE(s[kStatFreeMade], s[kStatFreeTried]);
        EXPECT_LE(s[kStatFouls], 5);
        points += s[kStatPoints];
        minutes += st.minutes(st.lineup[side][slot]);
        const double inj = db.inj_from_player(p.id);
        EXPECT_EQ(inj, kAvailable) << "player " << p.id;
        EXPECT_EQ(db.grid_player.num(PlayerCol::dd_inj, row_of(p.id)), 0);
        EXPECT_EQ(db.team_from_player(p.id), st.club(side));
        EXPECT_EQ(slot_of(g, static_cast<int>(st.club(side)), slot), p.id);
      }
      EXPECT_EQ(points, side == kHome ? hp : ap);
      EXPECT_DOUBLE_EQ(minutes, 5 * 40 + 5 * extra / 16);
    }
  }
  // Plausible basketball, not a rule: guards against an engine that stops scoring.
  EXPECT_GT(total_points / kMatches, 60);
  EXPECT_LT(overtimes, kMatches / 4);
  for (int id = 0; id < static_cast<int>(db.tot_player); ++id) {
    const double inj = db.inj_from_player(id);
    EXPECT_TRUE(inj == kAvailable) << "player " << id << " status " << inj;
  }
}

// The worlds the off-screen loop is checked in: full squads, or clubs of five to nine players,
// whose empty reserve slots send the starters' rules to the bench search, as late in a long
// career.
void build_fast_loop_world(Game& g, bool short_squads) {
  build_generated_world(g, 99);
  if (!short_squads) return;
  for (int id = 0; id < static_cast<int>(g.db.tot_player); ++id) {
    const double club = g.db.team_from_player(id);
    if (club != kNoClub && id % 12 >= 5 + static_cast<int>(club) % 5)
      g.db.grid_player.set(PlayerCol::team, id, kNoClub);
  }
}

// Fixture n of those worlds; now and then the clubs come in tired, so the benches work hard.
NewFixture fast_loop_fixture(Game& g, int n) {
  NewFixture f;
  f.casa = (n * 13) % 92;
  f.ospiti = (n * 13 + 5) % 92;
  f.champ = kCodes[n % std::size(kCodes)];
  if (n % 4 == 0)
    for (int id = 0; id < static_cast<int>(g.db.tot_player); ++id)
      g.db.grid_player.set(PlayerCol::cond, id, 30.0 + (id * 17 + n) % 71);
  return f;
}

// The off-screen loop looks at the substitutions only when one could happen; every routine on
// every tick must give the very same matches, draw for draw.
TEST(FastLoop, SameMatchesAsEveryRoutineEveryTick) {
  for (const bool short_squads : {false, true}) {
    SCOPED_TRACE(short_squads ? "short squads" : "full squads");
    Game fast, slow;
    build_fast_loop_world(fast, short_squads);
    build_fast_loop_world(slow, short_squads);
    for (int n = 0; n < 60; ++n) {
      const NewFixture f = fast_loop_fixture(fast, n);
      fast_loop_fixture(slow, n);
      const int row = append_fixture(fast, f);
      append_fixture(slow, f);

      play_off_screen_fixture(fast, row);

      Convoca_Entrambe(slow, f.casa, f.ospiti);
      MatchState st;
      init_match_state(slow, st, row);
      while (true) {
        while (st.minuti_rimanenti < st.durata_match) Gioca_Tick(slow, st);
        if (st.pti_casa != st.pti_ospiti) break;
        st.durata_match += kOvertimeTicks;
        slow.db.grid_match.set(MatchCol::overtime, row, 1.0);
        Aumenta_Esperienza(slow, st.COCC, 2);
        Aumenta_Esperienza(slow, st.COCO, 2);
      }
      Chiudi_Partita_Altra(slow, st, nullptr);
    }
    EXPECT_TRUE(fast.db.grid_player == slow.db.grid_player);
    EXPECT_TRUE(fast.db.grid_stat == slow.db.grid_stat);
    EXPECT_TRUE(fast.db.grid_lineup == slow.db.grid_lineup);
    EXPECT_TRUE(fast.db.grid_match == slow.db.grid_match);
    EXPECT_TRUE(fast.db.grid_team == slow.db.grid_team);
    EXPECT_TRUE(fast.db.grid_coach == slow.db.grid_coach);
    EXPECT_TRUE(fast.db.grid_new == slow.db.grid_new);
    EXPECT_EQ(fast.rng.next_unit(), slow.rng.next_unit());
  }
}

// Tick by tick, the off-screen tick leaves the state every routine every tick leaves: the same
// conditions, line-ups, scores and statistics, through the stretches where it knows no rule
// can hold and leaves the rules out, and through the breaks and fouls that end them.
TEST(FastLoop, SameTicksAsEveryRoutineEveryTick) {
  for (const bool short_squads : {false, true}) {
    SCOPED_TRACE(short_squads ? "short squads" : "full squads");
    Game fast, slow;
    build_fast_loop_world(fast, short_squads);
    build_fast_loop_world(slow, short_squads);
    int ticks = 0, quiet = 0, still = 0, futile = 0, substitutions = 0;
    for (int n = 0; n < 24; ++n) {
      const NewFixture f = fast_loop_fixture(fast, n);
      fast_loop_fixture(slow, n);
      const int row = append_fixture(fast, f);
      append_fixture(slow, f);
      for (Game* g : {&fast, &slow}) Convoca_Entrambe(*g, f.casa, f.ospiti);
      MatchState a, b;
      init_match_state(fast, a, row);
      init_match_state(slow, b, row);
      while (true) {
        while (b.minuti_rimanenti < b.durata_match) {
          const auto lineup = b.lineup;
          Gioca_Tick_Rapido(fast, a);
          Gioca_Tick(slow, b);
          ++ticks;
          quiet += a.rows.quiet > 0;
          still += a.rows.quiet > 0 && a.rows.bench_still;
          futile += a.rows.futile_ticks > 0;
          substitutions += lineup != b.lineup;
          ASSERT_EQ(a.rows.cond, b.rows.cond) << "match " << n << " tick " << b.minuti_rimanenti;
          ASSERT_EQ(a.lineup, b.lineup) << "match " << n << " tick " << b.minuti_rimanenti;
          ASSERT_EQ(a.pti_casa, b.pti_casa);
          ASSERT_EQ(a.pti_ospiti, b.pti_ospiti);
          for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(a.players[i].stats, b.players[i].stats);
            ASSERT_EQ(a.players[i].inj, b.players[i].inj);
          }
        }
        if (b.pti_casa != b.pti_ospiti) break;
        add_overtime(fast, a);
        add_overtime(slow, b);
      }
    }
    EXPECT_EQ(fast.rng.next_unit(), slow.rng.next_unit());
    // Both kinds of tick were met many times over.
    EXPECT_GT(quiet, ticks / 4);
    EXPECT_GT(still, 0);  // some with a bench whose conditions stand still
    // Short squads send rules to bench searches, some of which find nobody for a while.
    if (short_squads) {
      EXPECT_GT(futile, 0);
    }
    EXPECT_GT(substitutions, 24 * 10);
  }
}

class Runner : public testing::SmallWorld {};

TEST_F(Runner, LevelScoreAddsAnOvertime) {
  start();
  st.minuti_rimanenti = kRegulationTicks;
  st.pti_casa = st.pti_ospiti = 70;
  EXPECT_FALSE(Gioca_Fino_Al_Termine(g, st));
  EXPECT_EQ(st.durata_match, 720);
  EXPECT_EQ(g.db.grid_match.num(MatchCol::overtime, 0), 1);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 0), 2);
  EXPECT_EQ(g.db.grid_coach.num(CoachCol::esperienza, 1), 2);
  st.minuti_rimanenti = 720;
  st.pti_casa = 72;
  EXPECT_TRUE(Gioca_Fino_Al_Termine(g, st));
  EXPECT_EQ(st.durata_match, 720);
}

TEST_F(Runner, AHaltedLiveMatchPlaysNoTick) {
  start();
  st.live = true;
  st.minuti_rimanenti = 100;
  for (auto halt : {+[](MatchState&s, Db&) { s.finequarti = 1; },
                    +[](MatchState&s, Db&db) { s.finequarti = 0, db.pause = 1; }}) {
    halt(st, g.db);
    EXPECT_FALSE(Gioca_Fino_Al_Termine(g, st));
    EXPECT_EQ(st.minuti_rimanenti, 100);
    EXPECT_EQ(st.durata_match, kRegulationTicks) << "no overtime for a halted clock";
  }
  g.db.pause = 0;
  st.time_c = st.time_o = 0;  // no computer time-out halts it again
  Gioca_Fino_Al_Termine(g, st);
  EXPECT_GE(st.minuti_rimanenti, kRegulationTicks) << "running again once the user taps on";
}

TEST_F(Runner, BreakLiftsAfterTicks160And320And480Only) {
  g.db.squadra_id = 0;  // the home bench stays as it is: the user's club, not simulated
  set(0, PlayerCol::resistenza, 50.0);
  set(0, PlayerCol::cond, 50.0);
  start();
  const int p = st.index_of(0);
  const double step = 9.09 / 50;
  for (double t : {159.0, 319.0, 479.0, 160.0, 639.0, 719.0}) {
    st.set_cond(p, 50);
    st.minuti_rimanenti = t;
    Gioca_Tick_Rapido(g, st);
    const double lift = t == 319 ? 12.5 : 4.5;
    const bool breaks = t == 159 || t == 319 || t == 479;
    EXPECT_NEAR(st.cond(p), 50 - step + (breaks ? lift : 0), 1e-9) << t;
    EXPECT_EQ(st.minuti_rimanenti, t + 1);
  }
}

TEST_F(Runner, OvertimeMarkInThePanel) {
  g.db.grid_match.set(MatchCol::champ, 0, 5.0);
  g.db.grid_match.set(MatchCol::overtime, 0, 1.0);
  g.db.risultati_off = 1;
  start();
  st.pti_casa = 99;
  st.pti_ospiti = 97;
  Chiudi_Partita_Altra(g, st, nullptr);
  EXPECT_EQ(g.db.risultati2, "League A#########OT");
  EXPECT_EQ(g.db.risultati_n1, "#Home Club#99");
  EXPECT_EQ(g.db.risultati_n2, "######Away Club#97");
  EXPECT_EQ(g.db.risultati_c1, 0);
  EXPECT_EQ(g.db.risultati_c2, 1);
  g.db.language = 2;
  g.db.grid_match.set(MatchCol::svolta, 0, 0.0);
  Chiudi_Partita_Altra(g, st, nullptr);
  EXPECT_EQ(g.db.risultati2, "Liga A#########dts");
  g.db.grid_match.set(MatchCol::overtime, 0, 0.0);
  Chiudi_Partita_Altra(g, st, nullptr);
  EXPECT_EQ(g.db.risultati2, "Liga A######### ");
}

}  // namespace
}  // namespace tarvolin
