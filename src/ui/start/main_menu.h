// The main menu, the first screen of the program: NEW GAME, CONTINUE and GAMES, the ball, the
// round buttons (the game's information page, the credits, the two social pages, quit) and the
// three language flags; a button whose page the build leaves empty is not there. Buttons act when
// the finger is lifted on them and only while nothing holds the lock; the flags act on the press,
// whatever is open. Each button keeps its opacity: its base value, a middle one while the pointer
// is over it, a last one after a release.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

class main_menu : public Object {
 public:
  enum Area : int {
    kNewGame,
    kContinue,
    kGames,
    kBall,
    kInfo,
    kCredits,
    kSocialPage,
    kSocialAccount,
    kExit,
    kButtonCount,
    kLang0 = kButtonCount,
    kLang1,
    kLang2,
  };

  explicit main_menu(Game& g);

  void on_create() override;
  void update() override;
  bool on_press(double x, double y) override;
  bool on_release(double x, double y) override;
  void draw(Canvas& c) override;

  float opacity(int button) const { return opacity_[button]; }
  // Whether a button stands on the menu: one whose page (or the credits' names) the build
  // leaves empty could do nothing, and is neither drawn nor tapped.
  bool shown(int button) const;
  // The three labels over their buttons, in the language showing now.
  std::vector<TextSlot> text_slots() const;

  static std::span<const TapArea> areas();

 private:
  void act(int button);

  Game& g_;
  std::array<float, kButtonCount> opacity_{};
  std::array<bool, kButtonCount> over_{};
};

// CONTINUE: the saved career is loaded and its screen opens, the reference tables relabelled
// on the next frame. With no save, or a damaged one, the game's message shows and the menu
// stays; false then.
bool continue_saved_career(Runtime& rt, Game& g, const std::string& path = "save.ini");

// The credits message: its title, the creator and the thanked names ("A;B" as the build gives
// them), in a language; empty when the build names nobody.
std::string credits_text(double language, std::string_view creator, std::string_view thanks);

TextTable main_menu_texts();

}  // namespace tarvolin
