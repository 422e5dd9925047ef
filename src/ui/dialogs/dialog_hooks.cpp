/*
 * Holds one unowned pointer to the installed hooks and falls back to a do-nothing object while it
 * is null.
 */
#include "ui/dialogs/dialog_hooks.h"

namespace tarvolin {

namespace {

DialogHooks* g_installed = nullptr;

}  // namespace

DialogHooks& dialog_hooks() {
  static DialogHooks none;
  return g_installed ? *g_installed : none;
}

void install_dialog_hooks(DialogHooks* hooks) { g_installed = hooks; }

}  // namespace tarvolin
