// The play-or-simulate dialog the call-up screen opens: PLAY MATCH (the user sets his line-up)
// or SIMULATE (the match is played off screen from the hub).
#pragma once

#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class questionsimula : public DialogForm {
 public:
  explicit questionsimula(Game& g, float x = kDialogX, float y = kDialogY) : DialogForm(g, x, y) {}

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
};

TextTable questionsimula_texts();

}  // namespace tarvolin
