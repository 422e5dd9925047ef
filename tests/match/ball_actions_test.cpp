// Pass, screen, dribble and post-up: the terms, the frame's outcome and what it writes.
#include "match/ball_actions.h"

#include <gtest/gtest.h>

#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::script_rounded;

// Home player 0 holds the ball, marked by away player 10; every skill 50, D = 49.
class Action : public testing::SmallWorld {
 protected:
  void hold(int state) {
    start();
    st.gioc_poss = st.index_of(0);
    st.gioc_senza = st.index_of(10);
    st.situazione = state;
  }
  void weak_holder() {
    for (PlayerCol c :
         {PlayerCol::passaggio, PlayerCol::visione, PlayerCol::palleggio, PlayerCol::velocita})
      set(0, c, 10.0);
  }
};

TEST(NextState, ChainsMoveOneStateOn) {
  const int from[] = {2,  3,  4,  6,  7,  14, 15, 16, 17, 18, 19,
                      20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  const int to[] = {8, 4, 8, 7, 8, 15, 8, 17, 8, 19, 8, 21, 22, 8, 24, 8, 26, 8, 28, 29, 8};
  for (size_t k = 0; k < std::size(from); ++k)
    EXPECT_EQ(next_state_after(from[k]), to[k]) << from[k];
}

TEST_F(Action, PassCompletedStolenOrLost) {
  // A = 10 + 0.33 + 0.5 + 10 + e1 (1) = 21.83; T = t + (50.3 + 50) / 2 / 3 cut (16) + e2 (1).
  weak_holder();
  hold(16);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {4, 49}, {4, 19}});
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 17);
  EXPECT_EQ(st.id_of(st.gioc_poss), 1) << "the receiver";
  EXPECT_EQ(st.id_of(st.gioc_pass), 0);
  EXPECT_EQ(st.palla, 1);

  hold(16);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {5, 49}});  // T 22: within one of A, lost
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(stat(0, kStatTurnovers), 0);
  EXPECT_EQ(stat(10, kStatSteals), 0);
  EXPECT_EQ(st.id_of(st.gioc_poss), 0);

  hold(4);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {6, 49}});  // T 23: stolen
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(stat(0, kStatTurnovers), 1);
  EXPECT_EQ(stat(10, kStatSteals), 1);
}

TEST_F(Action, PressDefenceHelpsTheUsersMarker) {
  weak_holder();
  g.db.squadra_id = 1;  // the user's club defends, watched
  hold(4);
  st.istruzione2 = 1;
  // B1 = 50 x 1.1 = 55, then x 0.94 (the user's handicap): the threshold gains one.
  script_rounded(g.rng, {{0, 60}, {0, 60}, {5, 49}});
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  hold(4);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {5, 49}, {4, 19}});
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 8) << "without the press the same draws complete the pass";
}

TEST_F(Action, DribbleStolenOnlyOnTheNarrowestMiss) {
  weak_holder();
  struct Case {
    double t;
    int state;
    bool steal;
  };
  for (const Case& c : {Case{4, 4, false}, Case{5, 5, true}, Case{6, 5, false}}) {
    hold(3);
    script_rounded(g.rng, {{0, 60}, {0, 60}, {c.t, 49}});
    Palleggio_Altra(g, st);
    EXPECT_EQ(st.situazione, c.state) << c.t;
    EXPECT_EQ(stat(10, kStatSteals), c.steal ? 1 : 0) << c.t;
    EXPECT_EQ(stat(0, kStatTurnovers), c.steal ? 1 : 0) << c.t;
  }
}

TEST_F(Action, TenaciousDefenderAgainstADribble) {
  weak_holder();
  set(10, PlayerCol::ab, 4.0);  // defence and speed x 1.11: 55.5 and 55.5 round to 56
  hold(2);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {3, 49}});  // T = 3 + 18 + 1 = 22 > 21.83
  Palleggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  set(10, PlayerCol::ab, 0.0);
  hold(2);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {3, 49}});
  Palleggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 8);
}

TEST_F(Action, TenaciousDefenderAgainstAPass) {
  weak_holder();
  set(10, PlayerCol::ab, 4.0);  // defence x 1.18: 59
  hold(16);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {3, 49}});  // T = 3 + 18 + 1 = 22 > 21.83
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  set(10, PlayerCol::ab, 0.0);
  hold(16);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {3, 49}, {4, 19}});  // T = 3 + 16 + 1 = 20
  Passaggio_Altra(g, st);
  EXPECT_EQ(st.situazione, 17);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST_F(Action, ScreenWithTheScreenersBodyAndReading) {
  // The handler and his screener bring nothing: A = 0.83 + e1; the marker's side gives
  // (54.6 + 0.3 + 50) + (50 + 50) halved, cut, a third, cut: 34.
  for (PlayerCol c :
       {PlayerCol::palleggio, PlayerCol::velocita, PlayerCol::visione, PlayerCol::intuito})
    set(0, c, 0.0);
  for (PlayerCol c : {PlayerCol::peso, PlayerCol::intelligenza, PlayerCol::intuito}) set(1, c, 0.0);
  struct Case {
    double e1;
    int state;
    bool steal;
  };
  for (const Case& c : {Case{35, 15, false}, Case{34, 5, false}, Case{33, 5, true}}) {
    hold(14);
    // The screener first (value 5: slot 2, player 1), then e1, e2 = 1 and t = 0: T = 35.
    script_rounded(g.rng, {{4, 19}, {c.e1 - 1, 60}, {0, 60}, {0, 49}});
    Blocco_Altra(g, st);
    EXPECT_EQ(st.situazione, c.state) << c.e1;
    EXPECT_EQ(stat(10, kStatSteals), c.steal ? 1 : 0);
    EXPECT_EQ(stat(0, kStatTurnovers), c.steal ? 1 : 0);
    EXPECT_EQ(st.id_of(st.gioc_poss), 0) << "the handler keeps the ball";
  }
}

TEST_F(Action, PostUpBodiesIgnoreCondition) {
  // Handling 0: A = 0.83 + body (200/2.5/3 + 100/1.5/2 = 60) + e1; B = 50.3 + 60: T = t + 18 + 1.
  set(0, PlayerCol::palleggio, 0.0);
  for (double cond : {100.0, 20.0}) {
    set(0, PlayerCol::cond, cond);
    hold(24);
    script_rounded(g.rng, {{0, 60}, {0, 60}, {42, 49}});
    Post_Basso_Altra(g, st);
    EXPECT_EQ(st.situazione, 8) << cond;
  }
  hold(26);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {43, 49}});
  Post_Basso_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(stat(10, kStatSteals), 1) << "T 62 is the whole number right above 61.83";
  hold(29);
  script_rounded(g.rng, {{0, 60}, {0, 60}, {44, 49}});
  Post_Basso_Altra(g, st);
  EXPECT_EQ(stat(10, kStatSteals), 0);
  EXPECT_EQ(st.situazione, 5);
}

}  // namespace
}  // namespace tarvolin
