// The box score: a pop-up over the hub at the end of a day on which the user's club played,
// the two call-ups of that match slot by slot (home on the left in red, away on the right in
// blue) with each player's points, rebounds, assists, steals, blocks, turnovers and two- and
// three-point shooting from the snapshot the booking left. It holds the modal lock while it is
// open; only its close box acts, on the press and whatever the lock says, and closing it drops
// the snapshot.
#pragma once

#include <span>
#include <vector>

#include "core/game.h"
#include "ui/kit/modal.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class boxscore : public ModalObject {
 public:
  static constexpr float kRowsTop = 172;
  static constexpr float kRowHeight = 110;

  enum Area : int { kClose = 1 };
  static std::span<const TapArea> areas();

  explicit boxscore(Game& g);

  bool on_press(double x, double y) override;
  bool on_release(double, double) override { return true; }
  void draw(Canvas& c) override;

  // The fixture's clubs and final points, read when it opens.
  double home = 999, away = 999, pti_casa = 0, pti_ospiti = 0;

  std::vector<TextSlot> text_slots() const;

 protected:
  void opened() override;
  void closed() override;
};

// The tick's box score: opened over whatever shows, never a second one.
boxscore* open_boxscore(Runtime& rt, Game& g);
// What the close box does: no box score pending any more, the snapshot dropped and the box
// score (when one is open) closed. The headless autopilot closes it the same way.
void close_box_score(Runtime& rt, Game& g);

TextTable boxscore_texts();

}  // namespace tarvolin
