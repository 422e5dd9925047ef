// The currency screen's panel: the exchange of the coach's coin money into diamonds, 5,000 for
// one at each press on the arrow, and the day's rewarded video as a second way to earn. OK and
// the back key leave for the diamond spending screen when the code is one of its lists (40 to
// 44), for the hub otherwise.
#pragma once

#include <span>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class currency_panel : public Object {
 public:
  static constexpr int kArrowTimer = 0, kLeaveTimer = 1;
  static constexpr int kFlashFrames = 10;
  static constexpr double kRate = 5000;
  static constexpr double kArrowRed = 255, kArrowOrange = 4235519;

  enum Area : int { kArrow, kOk };

  explicit currency_panel(Game& g) : g_(g) {}

  double arrow_colour = kArrowRed;

  void on_create() override;
  void on_timer(int k) override;
  void on_back() override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  Game& g_;
};

// One press of the arrow: 5,000 coin money for a diamond, when the coach has them.
void exchange_coins(Game& g);

TextTable currency_panel_texts();

}  // namespace tarvolin
