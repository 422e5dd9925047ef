// The market's dialogs that the player card opens over itself: the manage dialogs of one of the
// user's players, of a free agent and of another club's player, and the transfer state. They
// belong to the market's screens and plug in here; until they are installed, nothing opens.
// Each reads its player from selected[2] and holds the modal lock while it is up.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

enum class CardDialog : uint8_t {
  RosterMioPlayer,    // release, offer on the market, prolong
  RosterFreePlayer,   // sign
  RosterAltriPlayer,  // buy, trade
  TransferState,      // not on sale, on sale, not declared
};

class CardDialogs {
 public:
  virtual ~CardDialogs() = default;
  // Whether a dialog of this kind is up.
  virtual bool showing(const Runtime&, CardDialog) const { return false; }
  // Opens it over the card; the card stays open beneath.
  virtual void open(Runtime&, Game&, CardDialog) {}
};

// The dialogs in use: nothing until the market's screens install theirs.
CardDialogs& card_dialogs();
// Null puts the default back.
void install_card_dialogs(CardDialogs* dialogs);

}  // namespace tarvolin
