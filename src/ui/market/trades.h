// The Trades screen of the hub: FIND TRADE OFFERS asks the computer clubs in turn for an
// exchange of players with the user's club, the proposal shows the user's side above and the
// club's below, ACCEPT carries it out at once. A player's row opens his card and the screen
// remembers the proposal (db.mem_trad) for when the card's back key brings it back. Every month,
// no money, no news.
#pragma once

#include <span>

#include "market/trades.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class trades : public HubScreen {
 public:
  enum Area : int { kFindBar, kAcceptBar };
  static constexpr float kTop = 117;
  static constexpr float kRowHeight = 110;
  static constexpr float kUserCaption = 128, kUserRows = 186;
  static constexpr float kFindTop = 562, kFindBottom = 652;
  static constexpr float kAcceptTop = 666, kAcceptBottom = 756;
  static constexpr float kClubCaption = 772, kClubRows = 830;
  static constexpr float kCaptionHeight = 52;

  explicit trades(Game& g);
  nav::Screen kind() const override { return nav::Screen::Trades; }

  // The proposal on show (situazioo 5: none), the club asked last, both sides.
  MultiTrade proposal;

  // The top of row k of a side (0 the user's, 1 the club's), and the player in it or -1.
  static float row_top(int side, int k);
  int row_player(double x, double y) const;

  void on_create() override;
  bool on_press(double x, double y) override;
  bool on_release(double x, double y) override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  Game& g_;
  double press_y_ = 0;
  bool pressed_on_row_ = false;
};

TextTable trades_texts();

}  // namespace tarvolin
