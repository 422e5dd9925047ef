// The level-up screen, a room of its own that the daily tick opens when the user's coach gains
// a level: five points to spread over his five skills, one per tap on a skill's row, with no
// way out before the last; 16 frames after it the game goes back to the hub.
#pragma once

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class level_up : public Object {
 public:
  static constexpr int kReturnTimer = 0;
  static constexpr int kReturnFrames = 16;
  static constexpr int kPoints = 5;
  static constexpr float kBarTop = 60, kBarBottom = 250;
  static constexpr float kListTop = 290, kRowHeight = 172;

  explicit level_up(Game& g);

  int points = kPoints;  // left to spend

  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  void on_create() override;
  void on_timer(int k) override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  Game& g_;
  DragList list_;
};

TextTable level_up_texts();

}  // namespace tarvolin
