// The offer dialog: a club's bid for one of the user's players (a computer club's, or the one
// the user asked for by putting him on the market), answered at once. REJECT and the close box
// close it, ACCEPT sells the player and closes it, the right button has no label and does
// nothing. It acts on releases, shows the player's face and the bidding club's badge over the
// bid, and removes the rewarded-video offer when it opens; while it stands the news screen
// makes no video offer and holds back its tip. There is never a second one.
#pragma once

#include "core/offers.h"
#include "ui/kit/dialog_form.h"
#include "ui/kit/offer_dialog.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class offerta : public DialogForm, public OfferDialog {
 public:
  explicit offerta(Game& g, float x = kDialogX, float y = kDialogY)
      : DialogForm(g, x, y, When::Release, QuestionAt::Top130) {}

  // The bid the dialog stands for, as its opener fills it right after creating the dialog;
  // its text becomes the dialog's question text.
  void fill(const Offerta& bid);
  const Offerta& bid() const { return bid_; }

 protected:
  void opened() override;
  void on_choice(int area) override;
  void draw_body(Canvas& c) const override;

 private:
  Offerta bid_;
};

// Opens the dialog with the bid over whatever shows; null, and the bid dropped, while one
// already stands.
offerta* open_offerta(Runtime& rt, Game& g, const Offerta& bid);

TextTable offerta_texts();

}  // namespace tarvolin
