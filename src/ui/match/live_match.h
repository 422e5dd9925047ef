// The live match screen's own object: the record of the user's watched fixture, played through
// the engine one tick every two timer periods of `corr` frames, with its quarter breaks, its
// overtimes and its booking; and above the two line-up panels it places below its header, the
// clock, the speed control, the score, the tactics, the commentary with the pause and time-out
// buttons, the final panel with CONTINUE and the footer.
//
// Timers: 0 runs once after the creation and arms 2; 2 is the clock check (breaks, overtime or
// the booking) and arms 1 while the match goes on; 1 plays a tick when neither the modal lock
// nor a halt holds the clock and arms 2. So exactly one of 1 and 2 is armed until the booking,
// which arms neither.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "match/match_state.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class lineup_panel;

class live_match : public Object {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kTickTimer = 1;
  static constexpr int kClockTimer = 2;
  // The upper part (header, tactics, commentary) and the footer; the panels fill between.
  static constexpr float kUpperHeight = 320;
  static constexpr float kFooterHeight = 40;
  static constexpr double kStartSpeed = 15;  // scorrimento

  // In the order a release is tested: the pause and time-out buttons take theirs before the
  // commentary box that reaches under them; CONTINUE lies over the toggles, and the two are
  // never active together.
  enum Area : int {
    kTimeOut = 1,
    kPause,
    kCommentary,
    kSlower,
    kFaster,
    kContinue,
    kShotRange,
    kPlayType,
    kRebound,
    kPress,
  };
  static std::span<const TapArea> areas();

  explicit live_match(Game& g) : g_(g) {}

  void on_create() override;
  void on_timer(int k) override;
  bool on_release(double x, double y) override;
  void draw(Canvas& c) override;
  // The end: back to the hub, the daily tick armed for the next frame (only once booked).
  void on_destroy() override;

  // The record. The engine's fields live in the match state (its `live` on): the clock, the
  // score, the halt `finequarti`, the time-outs `time_c`/`time_o`, the priorities `pr_off_c`/
  // `pr_off_o`, the instructions, `corr` and the commentary `commento`.
  MatchState st;
  double quarto1 = 0, meta = 0, quarto3 = 0;  // the three quarter breaks taken
  double attesa = 0;  // the pending first pick of a substitution, a slot 1..10; 0 for none
  double giornata = 0;
  std::string nomechamp, casa_nome, ospiti_nome, rema;

  // The clock has reached the match's length.
  bool over() const { return st.minuti_rimanenti >= st.durata_match; }
  // Over with a winner: the final panel shows.
  bool decided() const { return over() && st.pti_casa != st.pti_ospiti; }
  bool booked() const { return booked_; }
  // The side of the user's club, kHome or kAway; -1 when he plays in neither.
  int user_side() const;
  // The time-out button can call one now (it is drawn lit only then): the match runs, and the
  // user's club has one of its five left.
  bool time_out_live() const;
  lineup_panel* panel(int side) const { return panels_[side]; }

  // Minutes played as the clock shows them, the apostrophe included.
  std::string clock_text() const;
  // Every text of the upper part, the footer and the final panel as drawn now, with its box.
  std::vector<TextSlot> text_slots(Canvas& c) const;

 private:
  void check_clock();
  void tick();
  void book();
  bool active(int area) const;
  void act(int area, double x);
  void time_out();
  void pause_or_resume();
  // The texts under the final panel (or all of them, before it shows), and the panel's own.
  std::vector<TextSlot> upper_slots(Canvas& c) const;
  std::vector<TextSlot> final_slots(Canvas& c) const;
  void draw_controls(Canvas& c) const;
  void draw_final_panel(Canvas& c) const;

  Game& g_;
  bool booked_ = false;
  std::array<lineup_panel*, 2> panels_{};
};

// The speed steps of the "-" (slower) and "+" (faster) buttons, by the period `corr`.
double slower_corr(double corr);
double faster_corr(double corr);

// The footer label of the fixture in grid_match row `row`: the competition and its round, in
// the language of the moment.
std::string footer_label(const Db& db, int row);

// The clock of a count of ticks: minutes, and seconds as two decimals when there are any.
std::string match_clock(double ticks);

TextTable live_match_texts();

}  // namespace tarvolin
