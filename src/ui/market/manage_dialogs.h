// The four manage dialogs of the player card, one form each, all for the player the card shows
// (selected[2], read when the dialog opens): one of the user's own players (release, put on the
// market, prolong), another club's player (buy, trade), a free agent (sign), and the transfer
// state of one of the user's players. They hold the market's entry rules (the transfer window,
// the roster sizes, a renewal's earliest day), run the operations, open the offer screens and
// start the trade request; each closes with the first tap it handles. At most one of a kind.
#pragma once

#include "ui/cards/card_dialogs.h"
#include "ui/kit/dialog_form.h"
#include "ui/kit/texts.h"

namespace tarvolin {

// The base of the four: the player, read at opening.
class ManageDialog : public DialogForm {
 public:
  double player() const { return player_; }

 protected:
  ManageDialog(Game& g, When acts_on, QuestionAt at = QuestionAt::Top130);
  // The player's face, in the box's free space: under the question, or above it where the
  // question stands in the middle.
  void draw_body(Canvas& c) const override;

 private:
  double player_;
  QuestionAt at_;
};

// Acts on releases.
class roster_mio_player : public ManageDialog {
 public:
  explicit roster_mio_player(Game& g);

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
};

class roster_altri_player : public ManageDialog {
 public:
  explicit roster_altri_player(Game& g);

 protected:
  void opened() override;
  void on_choice(int area) override;
};

class roster_free_player : public ManageDialog {
 public:
  explicit roster_free_player(Game& g);

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
};

class transfer_state_dialog : public ManageDialog {
 public:
  explicit transfer_state_dialog(Game& g);

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
};

// The player card's MANAGE press, for the player it shows: the own-player dialog for one of
// the user's players, else the free-agent or the other-club dialog, or the pending-offer
// message when the user already waits for an answer about him. Nothing while the lock is up or
// a dialog of that kind is open; true when it acted (the card consumes the press).
bool open_manage_dialog(Runtime& rt, Game& g, int player);
// The INFO tab's Transfer State row: the transfer-state dialog for one of the user's players;
// nothing for any other player, while the lock is up or while one is open.
bool open_transfer_state_dialog(Runtime& rt, Game& g, int player);

// These dialogs as the player card opens them, by kind.
CardDialogs& market_card_dialogs();

TextTable manage_dialog_texts();

}  // namespace tarvolin
