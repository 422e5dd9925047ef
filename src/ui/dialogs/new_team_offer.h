// The job-offer dialog: one club after a dismissal (taken, or the career ends), or the two June
// offers (one taken, or the close square keeps the user where he is). Its taps act on the press
// and go to the coach career's take_offer and close_offer; it closes itself. One at a time.
#pragma once

#include "core/screen_seam.h"
#include "ui/kit/dialog_form.h"
#include "ui/kit/offer_dialog.h"

namespace tarvolin {

class new_team_offer : public DialogForm, public OfferDialog {
 public:
  static constexpr float kX = 10, kY = 300;

  new_team_offer(Game& g, const NewTeamOffer& offer);

  const NewTeamOffer& offer() const { return offer_; }

 protected:
  void opened() override;
  void on_choice(int area) override;
  void draw_body(Canvas& c) const override;
  float question_size() const override;
  // Only the options that hold an offer show a button.
  bool shows_button(int area) const override;

 private:
  NewTeamOffer offer_;
};

// Opens the dialog in place of one that stands.
new_team_offer* open_new_team_offer(Runtime& rt, Game& g, const NewTeamOffer& offer);

}  // namespace tarvolin
