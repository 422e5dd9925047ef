// The save-or-exit dialog of the hub's menu: SAVE the career, BACK TO MENU (the program starts
// again from its beginning) or EXIT (the program ends, after the rating questions when they are
// due). The window's close button opens it too, while the career has unsaved progress.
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

// The window's close button: on a screen of a career with unsaved progress the save-or-exit
// dialog opens (one at a time) and true says the program goes on; false when it may end now
// (nothing unsaved, no career under way, or EXIT chosen already and its rating prompt up).
bool ask_before_closing(Runtime& rt, Game& g);

TextTable questionsave_texts();

}  // namespace tarvolin
