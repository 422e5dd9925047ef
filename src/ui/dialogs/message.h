// The message dialog: a text, an optional date line, an OK button and up to two links drawn in
// the bottom corners (a face or a cup's trophy on the left, a club's badge on the right). A press
// on a face or a club badge opens that card and closes the message. Several can stand at once,
// each closed by its own OK; all open at the same point.
#pragma once

#include <string>

#include "ui/dialogs/dialog_hooks.h"
#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class message : public DialogForm {
 public:
  static constexpr int kLeadTimer = 0;  // one frame after opening: the short text's line break

  explicit message(Game& g, float x = kDialogX, float y = kDialogY) : DialogForm(g, x, y) {}

  std::string text;     // "#" starts a new line
  std::string datanew;  // the date line; empty draws nothing
  double ref1 = 999999;
  double ref2 = -1;
  std::string& ok = opt2;  // the middle button's label, "OK" in every language

  void on_timer(int k) override;

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
  void on_box_press(double rx, double ry) override;
  bool shows_button(int area) const override { return area == kMiddle; }
  void draw_body(Canvas& c) const override;
  void body_slots(Canvas& c, std::vector<TextSlot>& slots) const override;
};

// What a link shows and opens. A link to a record the tables no longer hold (a player id
// beyond the player table, a removed player, a coach or club past its table) shows nothing.
struct MessageLink {
  enum class Kind { None, Coach, Player, Trophy, FreeAgents, Club };
  Kind kind = Kind::None;
  long long id = 0;  // the coach, player or club; the cup code 1000 to 1003
  int picture = 0;   // the face, trophy or badge number
  std::string caption;
  bool opens_card() const {
    return kind == Kind::Coach || kind == Kind::Player || kind == Kind::Club;
  }
};
MessageLink link1_of(const Game& g, double ref1);
MessageLink link2_of(const Game& g, double ref2);

// Opens a message with its four fields; the runtime side of the game's message_box.
message* open_message(Runtime& rt, Game& g, std::string_view text, std::string_view date_text = {},
                      double link1 = 999999, double link2 = -1);

// The text size a message's text is drawn at, by its length (the added line break included).
float message_text_size(std::string_view text);

}  // namespace tarvolin
