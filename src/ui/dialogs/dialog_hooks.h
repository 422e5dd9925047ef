// What the dialogs start that belongs to screens and routines built apart from them: the cards
// a message's links open, the news screens a link closes, the diamond purchases a question
// confirms and the player search the keyboard tells when it closes. One interface, and its
// default does the least there is (nothing) until those screens install their own.
#pragma once

#include "core/game.h"
#include "platform/runtime.h"

namespace tarvolin {

enum class LinkCard { Player, Coach, Team };

class DialogHooks {
 public:
  virtual ~DialogHooks() = default;
  // Whether a card of this kind is showing; opening one reads its selection slot
  // (selected[2], [13] or [1]), which the link writes first.
  virtual bool card_showing(Runtime&, LinkCard) { return false; }
  virtual void open_card(Runtime&, Game&, LinkCard) {}
  // Closes every news screen that is open.
  virtual void close_news_screens(Runtime&) {}
  // The question's left button in situations 2 to 8: Quest_Change40 (2), Quest_Change41 (3),
  // Quest_Change421 to Quest_Change425 (4 to 8), with the question's parameters.
  virtual void buy_with_diamonds(Runtime&, Game&, int /*situation*/, int /*parametro*/,
                                 int /*parametro1*/) {}
  // The keyboard closed: an open player search filters its list again.
  virtual void keyboard_closed(Runtime&) {}
};

// The hooks in use: the default ones unless a screen module installed its own.
DialogHooks& dialog_hooks();
// Null puts the default back.
void install_dialog_hooks(DialogHooks* hooks);

}  // namespace tarvolin
