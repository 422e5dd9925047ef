/*
 * Keeps one global pointer to the installed dialogs and lends out a shared do-nothing set while it
 * is null.
 */
#include "ui/cards/card_dialogs.h"

namespace tarvolin {

namespace {

CardDialogs* g_installed = nullptr;

}  // namespace

CardDialogs& card_dialogs() {
  static CardDialogs none;
  return g_installed ? *g_installed : none;
}

void install_card_dialogs(CardDialogs* dialogs) { g_installed = dialogs; }

}  // namespace tarvolin
