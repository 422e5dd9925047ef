// The commentary's chooser (the draw, the gate of the halted match, composing a line) and whole
// live matches told line by line: every report of the engine gets a line of its own pool, in
// the order the possession machine reports them.
#include "match/commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "match/call_ups.h"
#include "match/off_screen_match.h"
#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::build_generated_world;

// A world of four players whose surnames keep their stored case.
class Chooser : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = g.db;
    db.tot_player = 4;
    db.grid_player.create(4);
    const char* surnames[4] = {"McKinley", "Rossi", "de la Vega", "O'Hara"};
    for (int id = 0; id < 4; ++id) db.grid_player.set(PlayerCol::surname, id, surnames[id]);
    st.live = true;
    st.commento = "BEFORE";
  }
  const std::vector<CommentLine>& pool(int language, int code) {
    return commentary_book(language)->pools[code];
  }
  std::string line(int language, int code, int k, double p1 = -1, double p2 = -1, double made = -1,
                   double attempts = -1) {
    return compose_line(g.db, pool(language, code)[k], p1, p2, made, attempts);
  }

  Game g;
  MatchState st;
};

// A unit draw u gives k = u * (n - 1) rounded: the first and the last line each take half a
// step of [0, 1), every other line a whole step.
TEST_F(Chooser, TheDrawRoundsToTheNearestLineSoTheEndsWeighHalf) {
  for (int language = 0; language < 3; ++language) {
    g.db.language = language;
    const int n = static_cast<int>(pool(language, kTipOff).size());
    ASSERT_GE(n, 3);
    const double step = 1.0 / (n - 1);
    const double eps = 1e-9;
    struct Case {
      double u;
      int k;
    };
    const std::vector<Case> cases = {
        {0.0, 0},
        {0.5 * step - eps, 0},
        {0.5 * step + eps, 1},
        {1.5 * step - eps, 1},
        {1.5 * step + eps, 2},
        {1.0 - 0.5 * step - eps, n - 2},
        {1.0 - 0.5 * step + eps, n - 1},
        {1.0 - eps, n - 1},
    };
    for (const Case& c : cases) {
      g.rng.script({c.u});
      COMMENTATORE(g, st, kTipOff, -1, -1, -1, -1);
      EXPECT_EQ(g.rng.scripted_left(), 0u) << "one draw per call";
      EXPECT_EQ(st.commento, line(language, kTipOff, c.k))
          << "language " << language << ", u " << c.u << " wants line " << c.k;
    }
  }
}

TEST_F(Chooser, EveryLineOfAPoolCanCome) {
  g.rng.seed(17);
  for (int language = 0; language < 3; ++language) {
    g.db.language = language;
    const auto& tip = pool(language, kTipOff);
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) {
      COMMENTATORE(g, st, kTipOff, -1, -1, -1, -1);
      ++seen[st.commento];
    }
    for (std::size_t k = 0; k < tip.size(); ++k)
      EXPECT_GT(seen[line(language, kTipOff, static_cast<int>(k))], 0) << "line " << k;
  }
}

TEST_F(Chooser, APoolOfOneLineNeedsNoDraw) {
  g.db.language = 2;
  ASSERT_EQ(pool(2, kOffensiveFoul).size(), 1u);
  g.rng.script({0.99});
  for (int i = 0; i < 3; ++i) {
    COMMENTATORE(g, st, kOffensiveFoul, 0, 1, -1, -1);
    EXPECT_EQ(st.commento, line(2, kOffensiveFoul, 0, 0, 1));
  }
  EXPECT_EQ(g.rng.scripted_left(), 1u);
}

// Halted, or asked for a code or a language without pools: nothing is drawn or written.
TEST_F(Chooser, NothingIsWrittenWhileHaltedOrWithoutAPool) {
  struct Case {
    const char* what;
    double language;
    int code;
    double finequarti;
  };
  const Case cases[] = {
      {"halted", 0, kTipOff, 1},       {"code 0", 0, 0, 0},
      {"code 31", 1, 31, 0},           {"language 3", 3, kTipOff, 0},
      {"language -1", -1, kTipOff, 0},
  };
  for (const Case& c : cases) {
    g.db.language = c.language;
    st.finequarti = c.finequarti;
    g.rng.seed(1);
    g.rng.script({0.5});
    COMMENTATORE(g, st, c.code, -1, -1, -1, -1);
    EXPECT_EQ(st.commento, "BEFORE") << c.what;
    EXPECT_EQ(g.rng.scripted_left(), 1u) << c.what;
  }
}

// The surnames go in as stored, the free-throw numbers as bare digits.
TEST_F(Chooser, ALineSetsInSurnamesAsStoredAndTheNumbersAsDigits) {
  auto filled = [](std::string s, const std::map<std::string, std::string>& values) {
    for (const auto& [mark, value] : values)
      for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at))
        s.replace(at, mark.size(), value), at += value.size();
    return s;
  };
  auto written = [](const CommentLine& l) {
    std::string s;
    for (const LinePiece& p : l.pieces) {
      static const char* marks[] = {"", "{1}", "{2}", "{M}", "{A}"};
      s += p.kind == PieceKind::kText ? p.text : marks[static_cast<int>(p.kind)];
    }
    return s;
  };
  for (int language = 0; language < 3; ++language) {
    for (const auto& [code, made, attempts] :
         std::vector<std::array<int, 3>>{{kFreeThrowsMade, 1, 3}, {kFreeThrowsMissed, 0, 2}}) {
      for (const CommentLine& l : pool(language, code)) {
        const std::string got = compose_line(g.db, l, 0, -1, made, attempts);
        EXPECT_EQ(got, filled(written(l), {{"{1}", "McKinley"},
                                           {"{M}", std::to_string(made)},
                                           {"{A}", std::to_string(attempts)}}));
      }
    }
    for (const CommentLine& l : pool(language, kThreeBlocked))
      EXPECT_EQ(compose_line(g.db, l, 2, 3, -1, -1),
                filled(written(l), {{"{1}", "de la Vega"}, {"{2}", "O'Hara"}}));
  }
}

// ---------------------------------------------------------------------------------------------
// Whole live matches. Before each tick the test notes the state and the statistics; after it,
// what the tick did tells which report the engine owed and with which players, and the comment
// line must be a line of that report's pool with those players set in.

struct Expected {
  int code = 0;  // 0: no line is owed
  std::vector<double> first = {-1}, second = {-1};
  int made = -1, attempts = -1;
};

bool is_line_of(const Db& db, const std::vector<CommentLine>& pool, const Expected& e,
                const std::string& text) {
  for (const CommentLine& l : pool)
    for (double p1 : e.first)
      for (double p2 : e.second)
        if (compose_line(db, l, p1, p2, e.made, e.attempts) == text) return true;
  return false;
}

int situation_kind(int state) {
  switch (state) {
    case 2:
    case 3:
    case 19:
    case 25:
      return 'd';  // dribble
    case 4:
    case 6:
    case 7:
    case 15:
    case 16:
    case 20:
    case 21:
    case 23:
    case 28:
      return 'p';  // pass
    case 14:
    case 17:
    case 18:
    case 22:
    case 27:
      return 's';  // screen
    case 24:
    case 26:
    case 29:
      return 'o';  // post-up
    default:
      return state;
  }
}

// What the tick that ran state s0 owed the commentary.
Expected owed(const MatchState& before, const MatchState& after, int s0) {
  Expected e;
  const int h = before.gioc_poss, m = after.gioc_senza, s1 = after.situazione;
  auto id = [&](int idx) { return after.id_of(idx); };
  auto grew = [&](int idx, int kind) {
    return after.players[idx].stats[kind] - before.players[idx].stats[kind];
  };
  auto one = [&](int code, std::vector<double> first, std::vector<double> second = {-1}) {
    e.code = code;
    e.first = std::move(first);
    e.second = std::move(second);
  };
  std::vector<double> mates;  // the handler's team-mates, for the screener
  for (int i = 0; h != kNobody && i < 20; ++i)
    if (i != h && after.players[i].side == after.players[h].side) mates.push_back(id(i));
  const bool lost = s1 == 5;
  switch (situation_kind(s0)) {
    case 0:
      one(kTipOff, {-1});
      break;
    case 1:
      one(kBallBroughtUp, {id(h)});
      break;
    case 5:
      one(kBallBroughtUp, {id(after.gioc_poss)});
      break;
    case 'd':
      if (!lost)
        one(kDribbleBeatsMan, {id(h)});
      else if (grew(m, kStatSteals))
        one(kDribbleStolen, {id(h)}, {id(m)});
      else
        one(kDribbleLost, {id(h)});
      break;
    case 'p':
      if (!lost)
        one(kPassCompleted, {id(h)}, {id(after.gioc_poss)});
      else if (grew(m, kStatSteals))
        one(kPassStolen, {id(h)}, {id(m)});
      else
        one(kPassLost, {id(h)});
      break;
    case 's':
      if (!lost)
        one(kScreenWorks, {id(h)}, mates);
      else if (grew(m, kStatSteals))
        one(kScreenStolen, mates, {id(m)});
      else
        one(kScreenFails, {id(h)}, mates);
      break;
    case 'o':
      if (!lost)
        one(kPostMoveWorks, {id(h)}, {id(m)});
      else if (grew(m, kStatSteals))
        one(kPostStolen, {id(h)}, {id(m)});
      else
        one(kPostLost, {id(h)});
      break;
    case 8: {
      const int d = before.distanza;
      if (s1 == 5) {
        one(d == 2 ? kThreeMade : d == 0 ? kInsideMade : kMidrangeMade, {id(h)});
      } else if (s1 == 9 && grew(m, kStatBlocks)) {
        one(d == 2 ? kThreeBlocked : d == 0 ? kInsideBlocked : kMidrangeBlocked, {id(h)}, {id(m)});
      } else if (s1 == 9) {
        one(d == 2 ? kThreeMissed : d == 0 ? kInsideMissed : kMidrangeMissed, {id(h)});
      } else if (after.players[m].stats[kStatFouls] == 5 && grew(m, kStatFouls)) {
        one(kFifthFoul, {-1}, {id(m)});  // it replaces the foul line of the same step
      } else {
        one(kDefensiveFoul, {id(h)}, {id(m)});
      }
      break;
    }
    case 9:
      if (s1 == 10)
        one(kOffensiveRebound, {id(after.gioc_poss)});
      else
        one(kDefensiveRebound, {id(after.gioc_poss)}, {id(h)});
      break;
    case 10:
      break;  // the put-back's distance: nothing to tell
    case 11:
      for (int fouler : {h, m}) {
        if (!grew(fouler, kStatFouls)) continue;
        if (after.players[fouler].stats[kStatFouls] == 5)
          one(kFifthFoul, {-1}, {id(fouler)});
        else
          one(fouler == m ? kDefensiveFoul : kOffensiveFoul, {id(h)}, {id(m)});
      }
      break;  // a fouler on four without a reserve: no count and no line
    case 12:
    case 13: {
      const int made = static_cast<int>(grew(h, kStatFreeMade));
      one(made > 0 ? kFreeThrowsMade : kFreeThrowsMissed, {id(h)});
      e.made = made;
      e.attempts = s0 == 12 ? 2 : 3;
      break;
    }
  }
  return e;
}

class LiveMatches : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new Game;
    build_generated_world(*world_, 20170701);
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }
  static Game* world_;
};
Game* LiveMatches::world_ = nullptr;

TEST_F(LiveMatches, EveryReportGetsALineOfItsPoolInTheOrderOfPlay) {
  Game& g = *world_;
  Db& db = g.db;
  const std::string kNoLine = "(no line)";
  std::array<int, kSituationCount + 1> told{};
  int matches = 0;
  for (int language = 0; language < 3; ++language) {
    db.language = language;
    for (int n = 0; n < 9; ++n, ++matches) {
      NewFixture f;
      f.casa = (matches * 29 + 3) % 92;
      f.ospiti = (matches * 29 + 50) % 92;
      f.champ = 5;
      const int row = append_fixture(g, f);
      Convoca_Entrambe(g, f.casa, f.ospiti);
      MatchState st;
      init_match_state(g, st, row);
      st.live = true;
      int tip_offs = 0;
      while (true) {
        while (st.minuti_rimanenti < st.durata_match) {
          const MatchState before = st;
          const int s0 = st.situazione;
          st.commento = kNoLine;
          Gioca_Tick(g, st);
          SCOPED_TRACE("language " + std::to_string(language) + ", match " + std::to_string(n) +
                       ", tick " + std::to_string(static_cast<int>(before.minuti_rimanenti)) +
                       ", state " + std::to_string(s0));
          if (st.finequarti != 0) {
            // The computer's time-out came before the step: its text stays, the step is untold.
            EXPECT_EQ(st.commento.rfind("TIME OUT: ", 0), 0u) << st.commento;
            st.finequarti = 0;
            continue;
          }
          const Expected e = owed(before, st, s0);
          if (e.code == 0) {
            EXPECT_EQ(st.commento, kNoLine);
            continue;
          }
          ++told[e.code];
          tip_offs += e.code == kTipOff;
          EXPECT_TRUE(is_line_of(db, commentary_book(language)->pools[e.code], e, st.commento))
              << "code " << e.code << " " << situation_name(e.code) << ": " << st.commento;
        }
        if (st.pti_casa != st.pti_ospiti) break;
        st.durata_match += kOvertimeTicks;
      }
      EXPECT_EQ(tip_offs, 1);
    }
  }
  // Every situation came up somewhere but the rarest: the fifth foul with a fit reserve, and
  // the outcomes of a one-point margin (a stolen dribble or post-up, a failed screen).
  for (int code = 1; code <= kSituationCount; ++code) {
    if (code != kFifthFoul && code != kDribbleStolen && code != kPostStolen &&
        code != kScreenFails) {
      EXPECT_GT(told[code], 0) << situation_name(code);
    }
  }
}

// Off screen nothing is told.
TEST_F(LiveMatches, AnOffScreenMatchWritesNoLine) {
  Game& g = *world_;
  NewFixture f;
  f.casa = 7;
  f.ospiti = 8;
  f.champ = 5;
  const int row = append_fixture(g, f);
  MatchState st;
  play_off_screen_fixture(g, row, st, nullptr);
  EXPECT_EQ(st.minuti_rimanenti, st.durata_match);
  EXPECT_EQ(st.commento, "");
}

}  // namespace
}  // namespace tarvolin
