// The poll box, in the dialog form: an invitation to a poll on the sister game's social page,
// where 100 diamonds can be won; the game itself credits nothing. It speaks the language of the
// last saved game (English when none is saved). Its middle button opens the page and closes it,
// its close box only closes it; it answers whatever the lock holds. The main menu shows it once
// at every program start, when the page is set.
#pragma once

#include <string>

#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class poll_box : public DialogForm {
 public:
  explicit poll_box(Game& g, std::string save_path = "save.ini", float x = kDialogX,
                    float y = kDialogY);

  int language = 0;  // read from the save file at creation
  std::string text;
  std::string& ok = opt2;

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
  bool shows_button(int area) const override { return area == kMiddle; }
  void draw_body(Canvas& c) const override;
  void body_slots(Canvas& c, std::vector<TextSlot>& slots) const override;

 private:
  std::string save_path_;
};

// The language of the game saved at path: the saved "lang" when a game is saved there, else 0.
int saved_game_language(const std::string& path);

TextTable poll_box_texts();

}  // namespace tarvolin
