// Filling the match state: clubs, coaches, difficulty, the twenty players and their rows.
#include "match/match_state.h"

#include <gtest/gtest.h>

#include <array>

#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::SmallWorld;

// Checks how a fixture is loaded into the match state and how that state stays consistent while
// the line-up changes. The competition code alone decides the difficulty and, with the language,
// the name. The fixture tests edit the tables first and then call start(), which reads them in;
// later changes are made on the state and reach the tables through sync_match_to_tables. The last
// test exchanges players step by step and compares what is kept along the way with a copy worked
// out again.
TEST(Difficulty, FollowsTheCompetition) {
  struct Case {
    double code, difficulty;
  };
  // Codes 501 to 506 repeat the ladder of 0 to 5, and 510 to 513 that of 2 to 5: 504 and 511 both
  // give 70, as 3 does.
  for (const Case& c :
       {Case{0, 49},   Case{1, 49},    Case{2, 59},    Case{3, 70},    Case{4, 81},
        Case{5, 91},   Case{501, 49},  Case{502, 49},  Case{503, 59},  Case{504, 70},
        Case{505, 81}, Case{506, 91},  Case{510, 59},  Case{511, 70},  Case{512, 81},
        Case{513, 91}, Case{1000, 81}, Case{1001, 81}, Case{1002, 59}, Case{1003, 49}}) {
    EXPECT_EQ(difficolta_for(c.code), c.difficulty) << "code " << c.code;
  }
}

TEST(CompetitionName, InEachLanguage) {
  EXPECT_STREQ(competition_name(0, 0), "First Division Gir.A");
  EXPECT_STREQ(competition_name(1, 1), "Prima Divisione Gir.B");
  EXPECT_STREQ(competition_name(5, 2), "Liga A");
  EXPECT_STREQ(competition_name(502, 0), "Playoff First Div.Gr.B");
  EXPECT_STREQ(competition_name(510, 1), "Playout Serie D");
  EXPECT_STREQ(competition_name(1003, 2), "Inferno Cup");
  EXPECT_STREQ(competition_name(7, 0), "");
}

class MatchStateTest : public SmallWorld {};

TEST_F(MatchStateTest, StartingValuesOfTheFixture) {
  // Set before start(), since the difficulty is taken at loading: 1001 gives 81 where the
  // fixture's default code 0 would give 49.
  g.db.grid_match.set(MatchCol::champ, 0, 1001.0);  // Paradiso Cup
  start();
  EXPECT_EQ(st.match_curr, 0);
  EXPECT_EQ(st.id_c, 0);
  EXPECT_EQ(st.id_o, 1);
  EXPECT_EQ(st.difficolta, 81);
  EXPECT_DOUBLE_EQ(st.bonus_casa, 0.33);
  // Coach skills come in as hundredths: 50 and 40 at home, 60 and 30 away.
  EXPECT_DOUBLE_EQ(st.att_casa, 0.5);
  EXPECT_DOUBLE_EQ(st.dif_casa, 0.4);
  EXPECT_DOUBLE_EQ(st.att_ospiti, 0.6);
  EXPECT_DOUBLE_EQ(st.dif_ospiti, 0.3);
  EXPECT_EQ(st.durata_match, 640);
  EXPECT_EQ(st.minuti_rimanenti, 0);
  EXPECT_EQ(st.situazione, 0);
  EXPECT_EQ(st.palla, 0);
  EXPECT_EQ(st.gioc_poss, kNobody);
  EXPECT_EQ(st.gioc_pass, kNobody);
  EXPECT_EQ(st.corr, 3);
  for (int side = kHome; side <= kAway; ++side) {
    for (int slot = 1; slot <= 10; ++slot) {
      const MatchPlayer& p = st.at(side, slot);
      EXPECT_EQ(p.id, side * 10 + slot - 1);
      EXPECT_EQ(p.slot, slot);
      for (double v : p.stats) EXPECT_EQ(v, 0);
    }
  }
}

TEST_F(MatchStateTest, ClubWithoutCoachPlaysWithoutCoachTerms) {
  // The coach table has three rows, so 999 matches none and both away terms must be zero.
  g.db.grid_team.set(TeamCol::coach, 1, 999.0);
  start();
  EXPECT_EQ(st.COCO, 999);
  EXPECT_EQ(st.att_ospiti, 0);
  EXPECT_EQ(st.dif_ospiti, 0);
}

TEST_F(MatchStateTest, EmptySlotHoldsNoPlayer) {
  // Player 19 stays in the player table; being out of the line-up is enough for index_of not to
  // find him.
  g.db.grid_lineup.set(LineupCol::reserve5, 1, 999999.0);
  start();
  EXPECT_FALSE(st.at(kAway, 10).is_player());
  EXPECT_EQ(st.index_of(19), kNobody);
}

TEST_F(MatchStateTest, ConditionsAndStatusesGoBackToTheTables) {
  set(3, PlayerCol::cond, 80.0);
  start();
  EXPECT_EQ(st.cond(st.index_of(3)), 80);
  st.set_cond(st.index_of(3), 61.5);
  st.set_status(st.index_of(12), kFouledOut);
  // This changes the state only: slot 1 gets player 5 and slot 6 player 0, and the tables learn of
  // it at the sync below.
  st.exchange(kHome, 1, 6);
  sync_match_to_tables(g, st);
  EXPECT_EQ(get(3, PlayerCol::cond), 61.5);
  EXPECT_EQ(get(12, PlayerCol::inj), kFouledOut);
  EXPECT_EQ(testing::slot_of(g, 0, 1), 5);
  EXPECT_EQ(testing::slot_of(g, 0, 6), 0);
}

TEST_F(MatchStateTest, AbilityFlagsFollowTheFiveOnCourt) {
  set(7, PlayerCol::ab, kGeneralOnCourt);  // a reserve
  set(14, PlayerCol::ab, kDefensesAnchor);
  start();
  EXPECT_FALSE(st.general[kHome]);
  EXPECT_TRUE(st.anchor[kAway]);
  // Player 7 sits in home slot 8, so this exchange puts him on court and the flag must turn with
  // no further call.
  st.exchange(kHome, 3, 8);
  EXPECT_TRUE(st.general[kHome]);
}

// The substitution rules are kept with the line-up, change by change: after every exchange or
// change of availability they must be what working them out afresh gives, and so must the
// rows that move the conditions; every player keeps his condition.
TEST_F(MatchStateTest, RulesKeptWithTheLineUpAreThoseWorkedOutAfresh) {
  g.db.grid_lineup.set(LineupCol::reserve4, 0, kNoPlayer);  // home slot 9 empty
  set(6, PlayerCol::inj, kCalledUpTired);                   // home slot 7 called up tired
  set(6, PlayerCol::dd_inj, 70.0);
  // 7 and 30 share no factor, so the twenty ratings all differ, from 40 to 69, and none of them
  // tie.
  for (int id = 0; id < 20; ++id) set(id, PlayerCol::ovr, 40.0 + (id * 7) % 30);
  start();
  for (int side = kHome; side <= kAway; ++side) st.set_managed(side, true);
  const auto same_as_afresh = [this](const char* step) {
    SCOPED_TRACE(step);
    // The copy is refreshed, not st itself: a mistake in the kept rules then stays and shows
    // instead of being repaired between steps.
    MatchState afresh = st;
    for (int side = kHome; side <= kAway; ++side) afresh.refresh_rules(side);
    EXPECT_EQ(st.search, afresh.search);
    EXPECT_EQ(st.search_fit, afresh.search_fit);
    EXPECT_EQ(st.candidates, afresh.candidates);
    EXPECT_EQ(st.rows.bar_rested, afresh.rows.bar_rested);
    EXPECT_EQ(st.rows.bar_tired, afresh.rows.bar_tired);
    EXPECT_EQ(st.rows.bar_spent, afresh.rows.bar_spent);
    EXPECT_EQ(st.rows.tired_below, afresh.rows.tired_below);
    EXPECT_EQ(st.rows.searched, afresh.rows.searched);
    EXPECT_EQ(st.rows.candidate_off, afresh.rows.candidate_off);
    for (int idx = 0; idx < 20; ++idx) {
      afresh.seat(idx, afresh.players[idx].slot);
      afresh.place(idx);
      EXPECT_EQ(st.players[idx].cond_row, afresh.players[idx].cond_row) << idx;
      EXPECT_EQ(st.players[idx].marked_in, afresh.players[idx].marked_in) << idx;
    }
    EXPECT_EQ(st.rows.court_step, afresh.rows.court_step);
    EXPECT_EQ(st.rows.bench_gain, afresh.rows.bench_gain);
    EXPECT_EQ(st.rows.bench_limit, afresh.rows.bench_limit);
    EXPECT_EQ(st.rows.bench_cap, afresh.rows.bench_cap);
  };
  // Conditions 50 to 69 all differ and stay under player 6's limit of 70, so one handed to the
  // wrong player shows.
  for (int idx = 0; idx < 20; ++idx) st.set_cond(idx, 50 + idx);
  same_as_afresh("start");
  struct Change {
    const char* what;
    int side, a, b;
  };
  // Each change starts from the line-up the one before left, so the order matters: home slot 7
  // holds player 6 at the fourth change but player 4 at the eighth.
  const Change changes[] = {
      {"a starter for his backup", kHome, 1, 6},
      {"a starter for another slot's backup", kHome, 2, 8},
      {"a starter into the empty slot", kHome, 4, 9},
      {"a starter for the tired backup", kHome, 5, 7},
      {"two starters", kHome, 1, 3},
      {"two reserves", kHome, 6, 10},
      {"the away side", kAway, 3, 8},
      {"another starter for his direct backup", kHome, 2, 7},
      {"a starter for his backup, tired by the instructions", kAway, 4, 9},
  };
  for (const Change& c : changes) {
    if (c.side == kAway && c.a == 4) st.set_surcharge(kAway, 2.19);
    std::array<double, 20> conds;
    for (int idx = 0; idx < 20; ++idx) conds[idx] = st.cond(idx);
    st.exchange(c.side, c.a, c.b);
    same_as_afresh(c.what);
    for (int idx = 0; idx < 20; ++idx) EXPECT_EQ(st.cond(idx), conds[idx]) << c.what << " " << idx;
  }
  // By now this is player 0, benched in slot 6 by the first change and moved to slot 10 by the
  // sixth.
  st.set_status(st.lineup[kHome][10], kFouledOut);
  same_as_afresh("a reserve fouled out");
  st.exchange(kHome, 2, 10);
  same_as_afresh("a starter for the fouled-out reserve");
  st.set_managed(kAway, false);
  same_as_afresh("the away side left to its coach");
}

}  // namespace
}  // namespace tarvolin
