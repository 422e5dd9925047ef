// The possession machine: tip-off, play choice, new possession, distance draws and the passer.
#include "match/possession.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match_test_support.h"

namespace tarvolin {
namespace {

using testing::script_rounded;

// Drives the possession machine one Azione_Altra call at a time. A test puts the state number, the
// ball holder and the scripted draws in place, makes the call, and checks the next state and who
// has the ball. Tip-off (0) leads to 1 or 5; 1 picks a play for the side that keeps the ball,
// while 5 hands it over first; passes lead on to the shot (8), and a made shot or a foul returns
// to 5. Draws are used in the order scripted, so a leftover one means the machine took a different
// path.
class Machine : public testing::SmallWorld {
 protected:
  void SetUp() override {
    SmallWorld::SetUp();
    start();
  }
  void holder(int id) {
    st.gioc_poss = st.index_of(id);
    st.palla = id < 10 ? 1 : 2;
  }
};

TEST_F(Machine, TipOff) {
  struct Case {
    double side_draw, carrier_draw, coin;
    double carrier;
    int next;
  };
  // Side draws 0 and 1 give the ball to the home side, 2 and 3 to the away side; the carrier draw
  // counts from slot 1, so {3, 1} is player 11, marked by player 1. A coin above 0.5 leads to
  // state 1, and exactly 0.5 to state 5.
  for (const Case& c : {Case{0, 0, 0.51, 0, 1}, Case{1, 4, 0.5, 4, 5}, Case{2, 2, 0.9, 12, 1},
                        Case{3, 1, 0.1, 11, 5}}) {
    start();
    script_rounded(g.rng, {{c.side_draw, 3}, {c.carrier_draw, 4}});
    g.rng.script({c.coin});
    Azione_Altra(g, st);
    EXPECT_EQ(st.id_of(st.gioc_poss), c.carrier);
    EXPECT_EQ(st.palla, c.carrier < 10 ? 1 : 2);
    EXPECT_EQ(st.id_of(st.gioc_senza), c.carrier < 10 ? c.carrier + 10 : c.carrier - 10);
    EXPECT_EQ(st.situazione, c.next);
    EXPECT_EQ(g.rng.scripted_left(), 0u);
  }
}

TEST_F(Machine, TablesOfPlays) {
  // Indexed by the draw. It differs from the new possession's table at draw 3 (2 instead of 3) and
  // in its length: the foul, 11, fills three entries here and one there.
  const int keeping[18] = {2, 3, 6, 2, 14, 16, 18, 20, 23, 25, 27, 16, 14, 23, 27, 11, 11, 11};
  for (int v = 0; v <= 17; ++v) {
    holder(2);
    st.situazione = 1;
    st.gioc_pass = st.index_of(1);
    script_rounded(g.rng, {{double(v), 17}});
    Azione_Altra(g, st);
    EXPECT_EQ(st.situazione, keeping[v]) << v;
    EXPECT_EQ(st.id_of(st.gioc_poss), 2) << "the holder keeps the ball";
    EXPECT_EQ(st.gioc_pass, kNobody);
  }
  const int fresh[16] = {2, 3, 6, 3, 14, 16, 18, 20, 23, 25, 27, 16, 14, 23, 27, 11};
  for (int v = 0; v <= 15; ++v) {
    holder(2);
    st.situazione = 5;
    // The first draw picks the new holder's slot on the other side, 2 being slot 3 and so player
    // 12; the second picks the play.
    script_rounded(g.rng, {{2, 4}, {double(v), 15}});
    Azione_Altra(g, st);
    EXPECT_EQ(st.situazione, fresh[v]) << v;
    EXPECT_EQ(st.palla, 2) << "the ball goes over";
    EXPECT_EQ(st.id_of(st.gioc_poss), 12);
    EXPECT_EQ(st.id_of(st.gioc_senza), 2);
  }
}

TEST_F(Machine, PlayTypeSliderTurnsPlaysOfTheSideThatKeepsTheBall) {
  struct Case {
    double slider, play_draw, turn_draw;  // turn_draw < 0: no second draw
    int next;
  };
  // 8 draws a 23 (post), 5 draws a 16 (pick). n = round(1 + |slider|).
  for (const Case& c :
       {Case{-10, 8, 2, 16}, Case{-10, 8, 1, 23}, Case{-0.4, 8, 1, 23}, Case{0, 8, -1, 23},
        Case{10, 5, 11, 23}, Case{10, 8, -1, 23}, Case{-3, 5, -1, 16}, Case{2, 6, 3, 25}}) {
    holder(0);
    st.situazione = 1;
    st.istruzione4 = c.slider;
    // A turn needs a draw of at least 2. A slider of -10 gives n = 11, so 2 turns the 23 into a 16
    // and 1 does not; -0.4 gives n = 1, which can never turn a play.
    const double n = std::floor(1 + std::fabs(c.slider) + 0.5);
    script_rounded(g.rng, {{c.play_draw, 17}});
    if (c.turn_draw >= 0) script_rounded(g.rng, {{c.turn_draw, n}});
    Azione_Altra(g, st);
    EXPECT_EQ(st.situazione, c.next) << c.slider << " " << c.play_draw;
    EXPECT_EQ(g.rng.scripted_left(), 0u) << c.slider << " " << c.play_draw;
  }
  // The new possession's play is never turned.
  holder(0);
  st.situazione = 5;
  st.istruzione4 = -10;
  script_rounded(g.rng, {{0, 4}, {8, 15}});
  Azione_Altra(g, st);
  EXPECT_EQ(st.situazione, 23);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST_F(Machine, DistanceDraws) {
  struct Case {
    int state;
    double u, slider;
    int cls;
  };
  // d = round(u - slider); states 4 and 10: <= 1 three, <= 3 mid-range; 7: <= 3 three, else mid.
  for (const Case& c :
       {Case{10, 1.49, 0, 2}, Case{10, 1.5, 0, 1}, Case{10, 3.49, 0, 1}, Case{10, 3.5, 0, 0},
        Case{10, 0.2, -2, 1}, Case{10, 8.9, 2, 0}, Case{10, 3.2, 2, 2}}) {
    holder(0);
    st.situazione = c.state;
    st.istruzione3 = c.slider;
    st.gioc_pass = st.index_of(1);
    // The slider is subtracted before rounding, so the draw is scripted unrounded: 3.2 alone
    // rounds to 3, a mid-range shot, but with slider 2 it becomes 1.2, rounds to 1 and is a
    // three-pointer.
    g.rng.script({c.u / 9});
    Azione_Altra(g, st);
    EXPECT_EQ(st.distanza, c.cls) << c.u << " " << c.slider;
    EXPECT_EQ(st.situazione, 8);
    EXPECT_EQ(st.gioc_pass, kNobody) << "a put-back never carries an assist";
  }
}

TEST_F(Machine, TwoPassesKeepTheLastPasserForTheShot) {
  // State 6: a pass from 0 completes (weak defence), to 1; state 7 keeps the passer, fixes the
  // distance (u 0.5: three-pointer) and passes on to 2; the shot of 2 credits 1.
  for (int id = 10; id < 15; ++id) {
    set(id, PlayerCol::difesa, 1.0);
    set(id, PlayerCol::intuito, 1.0);
  }
  // SetUp has already loaded the old skills, so the weakened defenders count only after a second
  // start().
  start();
  holder(0);
  st.situazione = 6;
  // The last draw of a pass picks the receiver: 4 gives player 1 here, and 8 gives player 2 in the
  // next pass.
  script_rounded(g.rng, {{0, 60}, {0, 60}, {0, 49}, {4, 19}});
  Azione_Altra(g, st);
  ASSERT_EQ(st.situazione, 7);
  EXPECT_EQ(st.id_of(st.gioc_pass), 0);
  EXPECT_EQ(st.id_of(st.gioc_poss), 1);
  // The distance is drawn before the pass, so this must be scripted first: 0.5 rounds up to 1,
  // within the three-point range of state 7.
  g.rng.script({0.5 / 9});
  script_rounded(g.rng, {{0, 60}, {0, 60}, {0, 49}, {8, 19}});
  Azione_Altra(g, st);
  ASSERT_EQ(st.situazione, 8);
  EXPECT_EQ(st.distanza, 2);
  EXPECT_EQ(st.id_of(st.gioc_pass), 1);
  EXPECT_EQ(st.id_of(st.gioc_poss), 2);
  // No foul; e1 61, e2 1, threshold draw 0: made; assist 1 and 1.
  script_rounded(g.rng, {{0, 10}, {0, 25}, {0, 9}, {60, 60}, {0, 60}, {0, 49}, {0, 20}, {0, 30}});
  // The last two scripted draws belong to the assist: player 1's vision gives 50 x 1.99 + 1 =
  // 100.5, well over the 49 needed.
  Azione_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  EXPECT_EQ(st.id_of(st.gioc_senza), 12) << "the shot's own marker";
  EXPECT_EQ(st.pti_casa, 3);
  EXPECT_EQ(stat(1, kStatAssists), 1);
  EXPECT_EQ(stat(0, kStatAssists), 0);
  EXPECT_EQ(g.rng.scripted_left(), 0u);
}

TEST_F(Machine, FoulTurnsPossessionOverThroughANewPossession) {
  holder(0);
  st.situazione = 11;
  st.gioc_pass = st.index_of(1);
  script_rounded(g.rng, {{25, 25}, {0, 20}, {0, 55}, {0, 55}});  // a defensive foul
  Azione_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
  // The ball is put on the fouler's side because state 5 flips it; the next call therefore returns
  // it to the home side.
  EXPECT_EQ(st.palla, 2);
  EXPECT_EQ(st.gioc_pass, kNobody);
  script_rounded(g.rng, {{0, 4}, {0, 15}});
  Azione_Altra(g, st);
  EXPECT_EQ(st.palla, 1) << "the fouled side has the ball again";
}

TEST_F(Machine, UnknownStateTurnsTheBallOver) {
  holder(0);
  // 31 appears in neither table of plays, so it stands for a state the machine has no rule for;
  // going to 5 keeps the match moving.
  st.situazione = 31;
  Azione_Altra(g, st);
  EXPECT_EQ(st.situazione, 5);
}

}  // namespace
}  // namespace tarvolin
