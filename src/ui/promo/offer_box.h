// The shirt offer of 8 June, in the dialog form: the shirt of the sister game's club brand that
// goes with the user's club (or its clubs' shirts in general) with 10% off. Its middle button
// opens the shirt shop and closes it, its close box only closes it; the two other places do
// nothing. It answers whatever the lock holds, and grants and records nothing.
#pragma once

#include <string>

#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class offer_box : public DialogForm {
 public:
  offer_box(Game& g, int mode, float x = kDialogX, float y = kDialogY);

  int cosasitratta;      // the shirt mode 1..8: the brand and its shirt picture
  std::string text;      // the offer, by mode and language at creation
  std::string prodotto;  // the shirt shop page of that language
  std::string& ok = opt2;

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
  bool shows_button(int area) const override { return area == kMiddle; }
  void draw_body(Canvas& c) const override;
  void body_slots(Canvas& c, std::vector<TextSlot>& slots) const override;
};

// The shirt mode of a club: 1 to 7 for the seven clubs of the sister game's brands, else 8.
int shirt_mode(double club);
// The offer text of a mode in a language.
std::string shirt_offer_text(int mode, double language);
// Opens the offer for the user's club, unless the shop page of the language is not set.
void open_shirt_offer(Runtime& rt, Game& g);

TextTable offer_box_texts();

}  // namespace tarvolin
