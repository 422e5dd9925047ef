/*
 * Puts a copy of a trade proposal on a dialog form, where option() maps each button area to the
 * player offered there and so decides both which buttons show and which player a press gives in
 * the swap.
 */
#include "ui/market/scambio.h"

#include "market/trades.h"
#include "ui/dialogs/message.h"
#include "ui/kit/style.h"

namespace tarvolin {

scambio::scambio(Game& g, const TradeProposal& proposal)
    : DialogForm(g, kDialogX, kDialogY, When::Press, QuestionAt::Top130), proposal_(proposal) {}

void scambio::opened() {
  question_text = proposal_.question_text;
  opt1 = proposal_.opt1;
  opt2 = proposal_.opt2;
  opt3 = proposal_.opt3;
}

double scambio::option(int area) const {
  switch (area) {
    case kLeft:
      return proposal_.opt01;
    case kMiddle:
      return proposal_.opt02;
    case kRight:
      return proposal_.opt03;
    default:
      return kNoPlayer;
  }
}

bool scambio::shows_button(int area) const { return option(area) != kNoPlayer; }

// Up to three players of two lines each: the message's sizes, by the text's length.
float scambio::question_size() const { return message_text_size(question_text); }

void scambio::on_choice(int area) {
  if (area == kCloseBox) {
    close();
    return;
  }
  const double offered = option(area);
  if (offered == kNoPlayer) return;  // a button without an option does nothing
  // selected[2] is read at the press, not kept from the opening.
  Esegui_Scambio(g_, offered, g_.db.selected[2]);
  close();
}

scambio* open_scambio(Runtime& rt, Game& g, const TradeProposal& proposal) {
  // With a dialog already open the new proposal is dropped and the caller gets null, not the open
  // dialog.
  if (rt.find<scambio>() != nullptr) return nullptr;
  return rt.create<scambio>(g, proposal);
}

}  // namespace tarvolin
