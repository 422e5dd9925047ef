// The loading screen between the new-coach form and the championship choice: a panel that greets
// the new coach by his surname, says what the game offers, warns that saving will overwrite the
// saved career and asks for patience, then, 20 frames after it opens, has the career built and
// the championship choice opened. It takes no tap and no key.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class loading : public Object {
 public:
  static constexpr int kBuildTimer = 0;
  static constexpr int kBuildFrames = 20;

  explicit loading(Game& g) : g_(g) {}

  // Chosen once, when the screen opens, in the language of that moment.
  std::string benvenuto, benvenuto1, benvenuto2, benvenuto3, benvenuto4, caption;

  void on_create() override;
  void on_timer(int k) override;
  void draw(Canvas& c) override;

  std::vector<TextSlot> text_slots(Canvas& c) const;

 private:
  Game& g_;
};

TextTable loading_texts();

}  // namespace tarvolin
