// Typing on the on-screen keyboard through taps at the keys' own positions, as a person would.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "ui/dialogs/keyboard_obj.h"
#include "ui/screen_driver.h"

namespace tarvolin::testing {

inline std::pair<double, double> key_centre(keyboard_obj* k, int key) {
  keyboard_obj::KeyRect r;
  EXPECT_TRUE(k->key_rect(key, &r)) << key;
  return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0};
}

inline void tap_key(ScreenDriver& d, keyboard_obj* k, int key) {
  auto [x, y] = key_centre(k, key);
  d.tap(x, y);
}

// The grid key that shows this label on the page showing now.
inline int key_of(keyboard_obj* k, std::string_view label) {
  for (int key = 0; key < 27; ++key)
    if (keyboard_obj::keymap(k->shown_keys, key) == label) return key;
  ADD_FAILURE() << "no key " << label << " on page " << k->shown_keys;
  return -1;
}

// Types what the page showing now holds, and blanks.
inline void type_keys(ScreenDriver& d, keyboard_obj* k, std::string_view keys) {
  for (char ch : keys) {
    if (ch == ' ') {
      tap_key(d, k, keyboard_obj::kSpace);
      continue;
    }
    tap_key(d, k, key_of(k, std::string_view(&ch, 1)));
  }
}

// Types letters (a capital through the shift key), digits and blanks, turning the page as it
// goes, and leaves the keyboard on its letters.
inline void type_text(ScreenDriver& d, keyboard_obj* k, std::string_view text) {
  for (char ch : text) {
    const bool digit = ch >= '0' && ch <= '9';
    if (digit != (k->shown_keys != 0)) tap_key(d, k, keyboard_obj::kPage);
    if (ch >= 'A' && ch <= 'Z') {
      tap_key(d, k, keyboard_obj::kShift);
      ch = static_cast<char>(ch - 'A' + 'a');
    }
    type_keys(d, k, std::string_view(&ch, 1));
  }
}

}  // namespace tarvolin::testing
