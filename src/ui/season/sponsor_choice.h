// The sponsor choice of 3 July: the free sponsors of the club's league whose minimum objective
// is within one of the club's, in id order, each with its amount and minimum target; a tap
// signs one. There is no way back but signing.
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class sponsor_choice : public Object {
 public:
  static constexpr float kTop = 117, kRowHeight = 160, kDragRight = 650;

  explicit sponsor_choice(Game& g);

  const std::vector<int>& listed() const { return listed_; }
  const DragList& list() const { return list_; }
  float row_top(int k) const { return kTop + list_.offset() + k * kRowHeight; }

  void on_create() override;
  void update() override;
  void draw(Canvas& c) override;

 private:
  Game& g_;
  DragList list_;
  std::vector<int> listed_;
};

TextTable sponsor_choice_texts();

}  // namespace tarvolin
