// The live match through the runtime: the engine's own ticks at the chosen pace, the quarter
// breaks, overtime, the booking and the way back to the hub; its controls by taps; the footer and
// the clock.
#include "ui/match/live_match.h"

#include <gtest/gtest.h>

#include <string>

#include "core/startup.h"
#include "match/fatigue.h"
#include "match/off_screen_match.h"
#include "season/fixtures.h"
#include "ui/dialogs/message.h"
#include "ui/match/lineup_panel.h"
#include "ui/match/match_day.h"
#include "ui/match/match_kit.h"
#include "ui/match/temp_score.h"
#include "ui/promo/reward_toast.h"

namespace tarvolin {
namespace {

using testing::MatchDay;

// Whether the news holds an item whose title starts so.
bool news_titled(const Db& db, const std::string& start) {
  for (int r = 0; r < count_of(db.tot_news); ++r)
    if (db.grid_new.str(NewCol::title, r).rfind(start, 0) == 0) return true;
  return false;
}

// Played to its end at the fastest speed, every halt resumed at once, the live match gives what
// the engine's tick gives on the same draws; it is booked once, with nothing played after; its
// CONTINUE goes to the hub with the daily tick armed.
TEST(LiveMatch, PlaysTheEnginesTicksAndBooksOnceThenReturnsToTheHub) {
  MatchDay m;
  Db& db = m.d.g.db;
  live_match* lm = m.open_live_match();
  ASSERT_NE(lm, nullptr);
  ASSERT_EQ(m.d.rt.find_all<lineup_panel>().size(), 2u);
  EXPECT_EQ(lm->st.corr, 15);
  EXPECT_EQ(lm->st.commento, " ");
  EXPECT_TRUE(lm->st.live);
  const MatchState start = lm->st;
  const Random draws = m.d.g.rng;
  m.fastest();
  EXPECT_EQ(lm->st.corr, 1);
  EXPECT_EQ(lm->st.minuti_rimanenti, 0) << "no tick before the clock check has run once";
  m.play_to_end(lm);
  const MatchState played = lm->st;
  EXPECT_EQ(lm->quarto1 + lm->meta + lm->quarto3, 3);

  // Booked: the fixture, the snapshot, the news; the match-only statuses are gone.
  EXPECT_EQ(db.grid_match.num(MatchCol::svolta, m.row), 1);
  EXPECT_EQ(db.grid_match.num(MatchCol::pti_casa, m.row), played.pti_casa);
  EXPECT_EQ(db.grid_match.num(MatchCol::pti_ospiti, m.row), played.pti_ospiti);
  EXPECT_EQ(db.match_score, m.row);
  EXPECT_TRUE(db.risultati2.empty()) << "the other-courts header is emptied, never written";
  temp_score* snap = m.d.rt.find<temp_score>();
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->snapshot.match_row, m.row);
  const bool user_home = m.home() == db.squadra_id;
  const bool won = user_home == (played.pti_casa > played.pti_ospiti);
  EXPECT_TRUE(news_titled(db, won ? "Win versus " : "Defeat versus "));
  EXPECT_FALSE(news_titled(db, "Amazing game for ")) << "no outstanding-game news when watched";
  for (double club : {m.home(), m.away()})
    for (int slot = 1; slot <= 10; ++slot) {
      const double p = slot_player(db, club, slot);
      if (p == kNoPlayer) continue;
      EXPECT_NE(db.inj_from_player(p), kCalledUpTired);
      EXPECT_NE(db.inj_from_player(p), kFouledOut);
    }
  EXPECT_LT(lm->timer_left(live_match::kTickTimer), 0);
  EXPECT_LT(lm->timer_left(live_match::kClockTimer), 0);
  m.d.frames(60);
  EXPECT_EQ(lm->st.minuti_rimanenti, played.minuti_rimanenti) << "nothing is played after";

  // The engine alone on the same draws: its tick, the breaks' lifts, a halt resumed at once.
  m.d.g.rng = draws;
  MatchState ref = start;
  for (;;) {
    while (ref.minuti_rimanenti < ref.durata_match) {
      play_tick(m.d.g, ref);
      const double t = ref.minuti_rimanenti;
      if (t == 160 || t == 480) Fine_1Quarto(m.d.g, ref);
      if (t == 320) Fine_2Quarto(m.d.g, ref);
      ref.finequarti = 0;
    }
    if (ref.pti_casa != ref.pti_ospiti) break;
    add_overtime(m.d.g, ref);
  }
  EXPECT_EQ(ref.pti_casa, played.pti_casa);
  EXPECT_EQ(ref.pti_ospiti, played.pti_ospiti);
  EXPECT_EQ(ref.durata_match, played.durata_match);
  EXPECT_EQ(ref.commento, played.commento);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ref.players[i].stats, played.players[i].stats) << i;
    EXPECT_EQ(ref.cond(i), played.cond(i)) << i;
  }

  // CONTINUE: the hub, and the state object's timer 4 runs the tick in the next frame.
  m.d.tap_area(live_match::areas(), live_match::kContinue);
  EXPECT_FALSE(m.d.live(lm));
  EXPECT_EQ(m.d.rt.current_room(), kRoomHub);
  EXPECT_EQ(m.state->timer_left(StateObject::kDailyTickTimer), 1);
  EXPECT_EQ(db.pause, 0);
}

TEST(LiveMatch, SpeedSlidersTogglesPauseAndTimeOutsByTaps) {
  struct Step {
    double corr, slower, faster;
  };
  for (const Step& s : {Step{1, 6, 1}, Step{6, 10, 1}, Step{10, 16, 6}, Step{15, 27, 10},
                        Step{16, 27, 10}, Step{27, 27, 16}}) {
    EXPECT_EQ(slower_corr(s.corr), s.slower) << s.corr;
    EXPECT_EQ(faster_corr(s.corr), s.faster) << s.corr;
  }
  MatchDay m;
  live_match* lm = m.open_live_match();
  ASSERT_NE(lm, nullptr);
  MatchState& st = lm->st;
  auto tap = [&](int area) { m.d.tap_area(live_match::areas(), area); };
  tap(live_match::kSlower);
  EXPECT_EQ(st.corr, 27);
  tap(live_match::kSlower);
  EXPECT_EQ(st.corr, 27);
  tap(live_match::kFaster);
  EXPECT_EQ(st.corr, 16) << "the start value 15 is never seen again";

  const TapArea& shot = testing::area_of(live_match::areas(), live_match::kShotRange);
  const TapArea& play = testing::area_of(live_match::areas(), live_match::kPlayType);
  m.d.tap(216, (shot.top + shot.bottom) / 2);
  EXPECT_EQ(st.istruzione3, 0);
  m.d.tap(1, (shot.top + shot.bottom) / 2);
  EXPECT_NEAR(st.istruzione3, -2 * 215.0 / 216, 1e-9);
  m.d.tap(431, (play.top + play.bottom) / 2);
  EXPECT_NEAR(st.istruzione4, 10 * 215.0 / 216, 1e-9);
  tap(live_match::kRebound);
  tap(live_match::kPress);
  EXPECT_EQ(st.istruzione1, 1);
  EXPECT_EQ(st.istruzione2, 1);
  tap(live_match::kPress);
  EXPECT_EQ(st.istruzione2, 0);

  // The pause halts without a lift; a release anywhere on it resumes.
  tap(live_match::kPause);
  EXPECT_EQ(st.finequarti, 1);
  EXPECT_EQ(st.commento, "PAUSE#Click here to continue...");
  m.d.tap(5, 245);
  EXPECT_EQ(st.finequarti, 0);

  // Five time-outs, each resumed from the commentary box; the button is idle during a halt and
  // after the fifth. The text tells the count left.
  const int side = lm->user_side();
  double& left = side == kHome ? st.time_c : st.time_o;
  const std::string club = m.d.g.db.name_from_team(m.d.g.db.squadra_id);
  for (int k = 1; k <= 5; ++k) {
    const double before = left;
    EXPECT_TRUE(lm->time_out_live()) << k;
    tap(live_match::kTimeOut);
    EXPECT_EQ(left, before - 1);
    EXPECT_EQ(st.finequarti, 1);
    EXPECT_FALSE(lm->time_out_live()) << "drawn idle while halted";
    tap(live_match::kTimeOut);
    EXPECT_EQ(left, before - 1) << "not while halted";
    if (k == 1) {
      EXPECT_EQ(st.commento, "TIME OUT: " + club + "#(LEFT: " + number_text(before - 1) +
                                 ") - Click here to continue...");
    }
    m.tap_commentary();
    EXPECT_EQ(st.finequarti, 0);
    if (left == 0) break;
  }
  const std::string last = st.commento;
  EXPECT_FALSE(lm->time_out_live()) << "drawn idle with the five used";
  tap(live_match::kTimeOut);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(st.finequarti, 0);
  EXPECT_EQ(st.commento, last);

  // CONTINUE does nothing before the match is decided, and under a dialog nothing acts.
  tap(live_match::kContinue);
  EXPECT_TRUE(m.d.live(lm));
  open_message(m.d.rt, m.d.g, "over the match");
  m.d.frames(1);
  tap(live_match::kPause);
  EXPECT_EQ(st.finequarti, 0);
}

// The first quarter's break waits for no halt; the others are taken during one and replace its
// text. Level at the end of time: 80 ticks more, the overtime mark and 2 points to each coach.
TEST(LiveMatch, QuarterBreaksAndOvertime) {
  MatchDay m;
  Db& db = m.d.g.db;
  live_match* lm = m.open_live_match();
  ASSERT_NE(lm, nullptr);
  MatchState& st = lm->st;
  auto until_armed = [&](int timer) {
    for (int n = 0; n < 100 && lm->timer_left(timer) < 0; ++n) m.d.frames(1);
    ASSERT_GE(lm->timer_left(timer), 0);
  };
  // Halted when the clock check finds 160: no break; resumed while the check is armed: taken.
  until_armed(live_match::kTickTimer);
  st.minuti_rimanenti = 160;
  st.finequarti = 1;
  until_armed(live_match::kClockTimer);
  until_armed(live_match::kTickTimer);
  EXPECT_EQ(lm->quarto1, 0);
  until_armed(live_match::kClockTimer);
  st.finequarti = 0;
  until_armed(live_match::kTickTimer);
  EXPECT_EQ(lm->quarto1, 1);
  EXPECT_EQ(st.finequarti, 1);
  EXPECT_EQ(st.commento, "End of First Quarter.#CLICK HERE TO CONTINUE...");

  // Half-time during a pause: its text replaces the pause's.
  st.minuti_rimanenti = 320;
  st.commento = "PAUSE#Click here to continue...";
  until_armed(live_match::kClockTimer);
  until_armed(live_match::kTickTimer);
  EXPECT_EQ(lm->meta, 1);
  EXPECT_EQ(st.commento, "End of Second Quarter.#CLICK HERE TO CONTINUE...");

  // Resumed while a tick is due: the clock passes 160 and that break never comes.
  MatchDay m2;
  live_match* lm2 = m2.open_live_match();
  ASSERT_NE(lm2, nullptr);
  for (int n = 0; n < 100 && lm2->timer_left(live_match::kClockTimer) < 0; ++n) m2.d.frames(1);
  lm2->st.minuti_rimanenti = 160;
  lm2->st.finequarti = 1;
  for (int n = 0; n < 100 && lm2->timer_left(live_match::kTickTimer) < 0; ++n) m2.d.frames(1);
  lm2->st.finequarti = 0;
  for (int n = 0; n < 200 && lm2->st.minuti_rimanenti < 162; ++n) m2.d.frames(1);
  EXPECT_EQ(lm2->quarto1, 0);

  // Overtime.
  const double coach = db.coach_from_team(m.opponent());
  const double before = db.grid_coach.num(CoachCol::esperienza, row_of(coach));
  const int cards = m.d.rt.count<reward_toast>();
  st.finequarti = 0;
  st.minuti_rimanenti = 640;
  st.pti_ospiti = st.pti_casa;
  until_armed(live_match::kClockTimer);
  until_armed(live_match::kTickTimer);
  EXPECT_EQ(st.durata_match, 720);
  EXPECT_EQ(db.grid_match.num(MatchCol::overtime, m.row), 1);
  if (coach != kNoClub) {
    EXPECT_EQ(db.grid_coach.num(CoachCol::esperienza, row_of(coach)), before + 2);
  }
  EXPECT_EQ(m.d.rt.count<reward_toast>(), cards + 1)
      << "the user's coach's points wait for the hub";
  EXPECT_FALSE(lm->booked());
}

// At the start every called-up player below full condition is marked tired with his condition
// as his cap; one at 100 is not, and an injured one keeps his injury.
TEST(LiveMatch, MarksTheTiredCalledUpPlayersAtTheStart) {
  MatchDay m;
  Db& db = m.d.g.db;
  db.selected[4] = m.row;
  Auto_Convocazioni(m.d.g, row_of(m.opponent()));
  const int club = row_of(db.squadra_id);
  Svuota_Lineup(m.d.g, club);
  std::vector<double> squad;
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (db.team_from_player(id) == db.squadra_id && db.inj_from_player(id) == kAvailable)
      squad.push_back(id);
  ASSERT_GE(squad.size(), 7u);
  for (int k = 0; k < 7; ++k) ASSERT_TRUE(Convoca_Giocatore(m.d.g, club, squad[k]));
  db.grid_player.set(PlayerCol::cond, row_of(squad[0]), 99.5);
  db.grid_player.set(PlayerCol::cond, row_of(squad[1]), 100.0);
  db.grid_player.set(PlayerCol::cond, row_of(squad[6]), 80.0);
  db.grid_player.set(PlayerCol::inj, row_of(squad[6]), 3.0);  // hurt since the call-up
  m.d.rt.goto_room(kRoomLiveMatch);
  m.d.frames(1);
  ASSERT_NE(m.d.rt.find<live_match>(), nullptr);
  EXPECT_EQ(db.inj_from_player(squad[0]), kCalledUpTired);
  EXPECT_EQ(db.grid_player.num(PlayerCol::dd_inj, row_of(squad[0])), 99.5);
  EXPECT_EQ(db.inj_from_player(squad[1]), kAvailable);
  EXPECT_EQ(db.inj_from_player(squad[6]), 3);
}

// However quickly CONTINUE comes after the final tick, the match is booked, once, before the
// screen is left.
TEST(LiveMatch, AContinueRightAfterTheFinalTickBooksTheMatchOnce) {
  MatchDay m;
  Db& db = m.d.g.db;
  live_match* lm = m.open_live_match();
  ASSERT_NE(lm, nullptr);
  for (int n = 0; n < 100 && lm->timer_left(live_match::kTickTimer) < 0; ++n) m.d.frames(1);
  lm->st.minuti_rimanenti = 639;
  lm->st.pti_casa = lm->st.pti_ospiti + 10;
  for (int n = 0; n < 100 && lm->st.minuti_rimanenti < 640; ++n) m.d.frames(1);
  ASSERT_TRUE(lm->decided());
  ASSERT_FALSE(lm->booked());
  ASSERT_GT(lm->timer_left(live_match::kClockTimer), 2);
  const double games = db.wins_from_team(m.home()) + db.loses_from_team(m.home());
  m.d.tap_area(live_match::areas(), live_match::kContinue);
  EXPECT_FALSE(m.d.live(lm));
  EXPECT_EQ(db.grid_match.num(MatchCol::svolta, m.row), 1);
  const bool league = db.champ_from_match(m.row) <= 5;
  const double knock = db.grid_team.num(TeamCol::ptiplayoff, row_of(m.home()));
  m.d.frames(1);
  EXPECT_EQ(db.wins_from_team(m.home()) + db.loses_from_team(m.home()), games + (league ? 1 : 0));
  EXPECT_EQ(db.grid_team.num(TeamCol::ptiplayoff, row_of(m.home())), knock);
  EXPECT_EQ(m.d.rt.current_room(), kRoomHub);
}

TEST(LiveMatch, ClockAndFooterLabel) {
  struct Clock {
    double ticks;
    const char* text;
  };
  for (const Clock& c :
       {Clock{0, "0'"}, Clock{8, "0.30'"}, Clock{24, "1.30'"}, Clock{40, "2.30'"},
        Clock{1, "0.04'"}, Clock{160, "10'"}, Clock{640, "40'"}, Clock{720, "45'"}})
    EXPECT_EQ(match_clock(c.ticks), c.text) << c.ticks;

  MatchDay m;
  Db& db = m.d.g.db;
  struct Label {
    int code, round;
    double language;
    const char* text;
  };
  for (const Label& l :
       {Label{5, 12, 0, "League A(12° round)"}, Label{5, 12, 1, "Serie A(12^ giornata)"},
        Label{1000, 5, 0, "Universal Cup (Semifinals)"},
        Label{1000, 1, 1, "Universal Cup (Trentaduesimi)"},
        Label{1001, 4, 2, "Paradiso Cup (Final)"}, Label{1003, 1, 0, "Inferno Cup (Eight-finals)"},
        Label{506, 3, 0, "Playoff League A(3° round)"},
        Label{506, 3, 1, "Playoff Serie A(3° turno)"},
        Label{501, 2, 1, "Playoff 1^ Div. Gir.A(2° turno)"},
        Label{512, 1, 2, "Playout Liga B(1° round)"}}) {
    db.language = l.language;
    Relabel_Reference_Tables(m.d.g);
    NewFixture f;
    f.gior = 0;
    f.casa = 0;
    f.ospiti = 1;
    f.champ = l.code;
    const int row = append_fixture(m.d.g, f);
    db.grid_gior.set(GiorCol::giornata, 0, static_cast<double>(l.round));
    EXPECT_EQ(footer_label(db, row), l.text);
  }
}

}  // namespace
}  // namespace tarvolin
