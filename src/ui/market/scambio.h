// The trade dialog: the club's answer to a one-for-one request, up to three of the user's
// players it would take for the one he asked for (selected[2]). A press on an option's button
// swaps the two players; the close box drops the proposal. It holds the lock all its life, so
// nothing beneath it changes the wanted player. One at a time.
#pragma once

#include "core/offers.h"
#include "ui/kit/dialog_form.h"

namespace tarvolin {

class scambio : public DialogForm {
 public:
  scambio(Game& g, const TradeProposal& proposal);

  const TradeProposal& proposal() const { return proposal_; }

 protected:
  void opened() override;
  void on_choice(int area) override;
  float question_size() const override;
  // Only the options the club names show a button; the others do nothing.
  bool shows_button(int area) const override;

 private:
  double option(int area) const;

  TradeProposal proposal_;
};

// Opens the dialog, unless one is open.
scambio* open_scambio(Runtime& rt, Game& g, const TradeProposal& proposal);

}  // namespace tarvolin
