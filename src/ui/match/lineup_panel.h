// The two line-up panels under the live match's header: `home_panel` in the left half lists the
// home club's ten slots, `away_panel` in the right half the away club's; each slot's row shows
// the player's condition, fouls and overall with his statistics of this match, and a black row
// ends the list. The rows scroll by the one drag-and-glide scheme in the list area, from y 320
// to the bottom of the view.
//
// The panel of the user's club takes his changes: two taps on two rows exchange their players
// (one pending pick, the live match's `attesa`, serves both panels), and a double tap on a
// starter's row makes that slot his side's offensive priority. The live match creates both and
// removes them when it ends.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class live_match;

class lineup_panel : public Object {
 public:
  static constexpr float kListTop = 320;
  static constexpr float kRowHeight = 145;
  static constexpr int kRows = 11;  // ten slots and the black row that ends the list

  void update() override;
  void draw(Canvas& c) override;

  int side() const { return side_; }
  // The panel's half: [left, right) of the view.
  float left() const;
  float right() const;
  // The panel of the user's club: the only one that takes taps.
  bool takes_changes() const;
  // The top of row 1..11 on the screen, as the list stands now.
  float row_top(int row) const { return kListTop + list_.offset() + kRowHeight * (row - 1); }
  const DragList& list() const { return list_; }
  // The slot this panel shows as the pending pick, -1 for none.
  int attesa_propria() const { return attesa_propria_; }

  // What the frame's tap on row 1..11 does: the first or the second pick of an exchange.
  void tap_row(int row);
  // What a double tap on row 1..11 does: a starter's slot becomes the side's priority.
  void double_tap_row(int row);

  // Every text of the rows on view, with its box.
  std::vector<TextSlot> text_slots() const;

 protected:
  lineup_panel(Game& g, live_match& m, int side);

 private:
  bool over_half(double x) const;
  int row_at(double y) const;
  void draw_row(Canvas& c, int row) const;
  void row_slots(std::vector<TextSlot>& out, int row) const;

  Game& g_;
  live_match& m_;
  int side_;
  DragList list_;
  int attesa_propria_ = -1;
  int last_press_row_ = -1;  // a double tap counts on the row its first tap was on
  bool doubled_ = false;     // the press held now made a double tap: its release is no tap
};

class home_panel final : public lineup_panel {
 public:
  home_panel(Game& g, live_match& m);
};

class away_panel final : public lineup_panel {
 public:
  away_panel(Game& g, live_match& m);
};

// The colours that carry meaning: the condition (orange below 70, red below 50), the fouls (red
// at 4, dark red at 5) and the overall by its band, each tested on the shown whole number.
Color condition_colour(double cond);
Color fouls_colour(double fouls);
Color overall_colour(double ovr);

}  // namespace tarvolin
