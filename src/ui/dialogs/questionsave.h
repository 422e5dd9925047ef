// The save-or-exit dialog of the hub's menu: SAVE the career, BACK TO MENU (the program starts
// again from its beginning) or EXIT (the program ends, after the rating questions when they are
// due).
#pragma once

#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class questionsave : public DialogForm {
 public:
  explicit questionsave(Game& g, float x = kDialogX, float y = kDialogY) : DialogForm(g, x, y) {}

  // Where SAVE writes the slot; the game's own file unless a test says otherwise.
  std::string save_path = "save.ini";

 protected:
  void opened() override;
  void on_choice(int area) override;
};

TextTable questionsave_texts();

}  // namespace tarvolin
