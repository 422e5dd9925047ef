// The on-screen keyboard: every typed name and number goes through it. A field opens it with
// its text; it covers the screen, slides a four-row key panel up from the bottom edge in 25
// frames, shows the text being typed, and on OK (or the back key) writes the text back into the
// field and closes. Three key pages, a one-capital shift with caps lock, a repeating backspace;
// no cancel and no validation. On a desktop the real keyboard types into it too: its text, its
// Backspace, and Enter as OK.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/modal.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class InputField;

class keyboard_obj : public ModalObject {
 public:
  static constexpr int kBackspaceTimer = 0;
  static constexpr int kKeysPerPage =
      29;  // 0..26 the grid, 27 the shift-position key, 28 the page key
  static constexpr int kCapsHoldFrames = 60;

  // Keys beyond the grid.
  enum Control : int {
    kShift = 27,
    kPage = 28,
    kComma = 29,
    kSpace = 30,
    kStop = 31,
    kBackspace = 32,
    kOk = 33,
    kKeyCount = 34
  };

  keyboard_obj(Game& g, std::string text, InputField* field);

  std::string keystroke;
  InputField* istanza;
  int shown_keys = 0;  // 0 letters, 1 digits and symbols, 2 digits and other symbols
  int mayus = 0;       // 0 off, 1 one capital, 2 caps lock
  int mayus_hold = 0;
  double fase = 0, ease_fase = 0;
  double display_w = 0, display_h = 0, panel_height = 0;
  double density = 1;

  // A key's rectangle on the screen as it stands this frame (its drawn key, its tap area);
  // false for a key the page does not show.
  struct KeyRect {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  bool key_rect(int key, KeyRect* r) const;
  // The label a key shows now (the page, the shift state).
  std::string key_label(int key) const;
  // The panel's bottom edge now.
  double panel_bottom() const;
  // The key whose bubble shows (a typing key other than the space bar being touched), or -1,
  // and the bubble's rectangle.
  int bubble_key() const;
  bool bubble_rect(KeyRect* r) const;
  // Every text the keyboard draws with the box it must stay in; the ones from *over_bubble on
  // are drawn over the bubble.
  std::vector<TextSlot> text_slots(size_t* over_bubble = nullptr) const;

  bool on_press(double x, double y) override;
  bool on_release(double x, double y) override;
  void on_back() override { back_pressed_ = true; }
  void on_timer(int k) override;
  void update() override;
  void draw(Canvas& c) override;

  // The key labels of one page: positions 0 to 28.
  static std::string_view keymap(int page, int position);

 protected:
  void opened() override;
  void closed() override;

 private:
  // -1 not touched, 0 held, 1 pressed this frame, 2 released this frame.
  int key_button(int key, bool types);
  void lay_out();
  void finish();

  bool pressed_ = false, released_ = false, back_pressed_ = false;
  bool ok_released_ = false;  // seen this frame, acted on in the next
  bool backspace_touched_ = false;
  std::array<int, kKeyCount> states_{};
};

// Opens the keyboard over everything with the text, for the field.
keyboard_obj* open_keyboard(Runtime& rt, Game& g, std::string text, InputField* field);
// The open keyboard, or null: there is at most one.
keyboard_obj* open_keyboard_of(const Runtime& rt);

}  // namespace tarvolin
