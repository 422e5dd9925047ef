// The club choice of a new career: the clubs of the championship in selected[0], in id order,
// one 120-unit row each with its badge and name, in the one drag-and-glide list. A tap on a row
// makes that club the user's (squadra_id) and opens its preview in the question dialog: the
// average overall, the finances as "$", the likely goal and the star player; YES starts the
// career and opens the hub. While a dialog is up the list is neither drawn nor tapped. The back
// key returns to the championship choice.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class question;

class choose_team_menu : public Object {
 public:
  static constexpr float kRowHeight = 120;
  static constexpr float kListTop = 190;

  explicit choose_team_menu(Game& g);

  void on_create() override;
  void update() override;
  void on_back() override;
  void draw(Canvas& c) override;

  const std::vector<int>& clubs() const { return clubs_; }
  const DragList& list() const { return list_; }
  // The row's top on the screen, as it stands now.
  float row_top(int k) const { return kListTop + list_.offset() + kRowHeight * k; }
  std::vector<TextSlot> text_slots() const;

 private:
  Game& g_;
  DragList list_;
  std::vector<int> clubs_;
};

// The preview's four texts for a club, in the language of the moment.
struct ClubPreviewTexts {
  std::string qsd0, qs1, qd1, qsd1;
};
ClubPreviewTexts club_preview_texts(const Game& g, double club);

// Makes the club the user's and opens its preview (the question's situation 1).
question* open_club_preview(Runtime& rt, Game& g, int club);

TextTable choose_team_texts();

}  // namespace tarvolin
