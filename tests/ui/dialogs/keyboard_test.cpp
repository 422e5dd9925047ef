// The on-screen keyboard and the fields that open it, typed on through taps at the keys' own
// positions: the pages, shift and caps lock, backspace's repeat, the slide-in, OK a frame after
// its release, the back key, and the fields' rules.
#include <gtest/gtest.h>

#include <limits>

#include "ui/dialogs/input_fields.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/dialogs/message.h"
#include "ui/keyboard_typing.h"
#include "ui/metrics.h"
#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;
using K = keyboard_obj;

// Counts the closings, so that a test can tell one notice from none or two.
class Refilter : public DialogHooks {
 public:
  void keyboard_closed(Runtime&) override { ++closed; }
  int closed = 0;
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { install_dialog_hooks(&hooks); }
  // The hooks object is a member of the fixture, so it is uninstalled here, before it is destroyed
  // and the installed pointer would be left dangling.
  void TearDown() override { install_dialog_hooks(nullptr); }

  // The text is in place before the frame runs and before any tap, because the keyboard takes its
  // starting text from the field when it opens.
  template <class Field>
  Field* field(float y, std::string text = "") {
    Field* f = d.rt.create<Field>(d.g, 40, y);
    f->texto = std::move(text);
    f->textodefault = "Type here";
    d.frames(1);
    return f;
  }
  // Opens the keyboard from the field and lets it come to rest.
  K* open_from(InputField* f) {
    // The point lies well inside the field. Thirty frames outlast the 25 of the slide, so the taps
    // that follow aim at keys in their final places.
    d.tap(f->x() + 300, f->y() + 37);
    K* k = open_keyboard_of(d.rt);
    EXPECT_NE(k, nullptr);
    d.frames(30);
    return k;
  }
  std::pair<double, double> centre(K* k, int key) { return testing::key_centre(k, key); }
  void tap_key(K* k, int key) { testing::tap_key(d, k, key); }
  int key_of(K* k, std::string_view label) { return testing::key_of(k, label); }
  void type(K* k, std::string_view letters) { testing::type_keys(d, k, letters); }

  ScreenDriver d;
  Refilter hooks;
};

TEST_F(KeyboardTest, SlidesInOverTwentyFiveFramesOnTheQuarticEaseOut) {
  auto* f = field<input_text>(300);
  d.tap(f->x() + 10, f->y() + 10);
  K* k = open_keyboard_of(d.rt);
  ASSERT_NE(k, nullptr);
  // The panel is 512 units high. Its bottom edge therefore starts at 1792, with its top edge on
  // the view's lower border, and ends at 1280.
  EXPECT_EQ(k->panel_height, 0.4 * 1280);
  EXPECT_EQ(k->panel_bottom(), 1280 + k->panel_height) << "just below the view at opening";
  // The phase grows by 0.04 a frame: 0.4 after ten frames and 1 after 25. The 26th frame shows
  // that it stops there. From frame 25 on, the eased value is compared with a plain 1, so rounding
  // in the product cannot matter.
  for (int n = 1; n <= 26; ++n) {
    d.frames(1);
    const double fase = std::min(1.0, 0.04 * n);
    EXPECT_NEAR(k->fase, fase, 1e-9) << n;
    EXPECT_NEAR(k->ease_fase, n >= 25 ? 1.0 : get_ease(0.04 * n, -3), 1e-9) << n;
  }
  EXPECT_EQ(k->panel_bottom(), 1280);
  EXPECT_EQ(d.g.db.pause, 1);
}

TEST_F(KeyboardTest, EveryPageLaysItsKeysInsideTheViewWithoutOverlap) {
  K* k = open_from(field<input_text>(300));
  for (int page = 0; page < 3; ++page) {
    k->shown_keys = page;
    std::vector<K::KeyRect> rects;
    for (int key = 0; key < K::kKeyCount; ++key) {
      K::KeyRect r;
      const bool shown = k->key_rect(key, &r);
      // Key 26 has no place on the letters page, which leaves 33 of the 34 keys there; both other
      // pages show all of them.
      EXPECT_EQ(shown, !(page == 0 && key == 26)) << page << ":" << key;
      if (!shown) continue;
      EXPECT_GE(r.left, 0);
      EXPECT_LE(r.right, 720);
      EXPECT_GE(r.top, 1280 - k->panel_height);
      EXPECT_LE(r.bottom, 1280);
      // Two keys are apart when one ends where the other begins, or before, on either axis, so
      // touching edges are allowed. Comparing with the earlier keys only still covers every pair.
      for (const K::KeyRect& o : rects)
        EXPECT_TRUE(r.right <= o.left || o.right <= r.left || r.bottom <= o.top ||
                    o.bottom <= r.top)
            << page << ":" << key;
      rects.push_back(r);
    }
    EXPECT_EQ(rects.size(), page == 0 ? 33u : 34u);
  }
  // A tap in the gap between two keys hits nothing.
  k->shown_keys = 0;
  // The point halfway between the right edge of key 0 and the left edge of key 1, at the height of
  // their row, belongs to neither key.
  K::KeyRect q, w;
  k->key_rect(0, &q);
  k->key_rect(1, &w);
  d.tap((q.right + w.left) / 2, (q.top + q.bottom) / 2);
  EXPECT_EQ(k->keystroke, "");
}

TEST_F(KeyboardTest, TypesACoachNameWithShiftDigitsAndSymbols) {
  auto* f = field<input_text>(300, "");
  K* k = open_from(f);
  EXPECT_EQ(k->shown_keys, 0) << "a text field opens on the letters";
  // One shift capitalises one letter, so it is tapped again before the "L" and the "R" of the
  // name, while "c" and "eod" stay small.
  tap_key(k, K::kShift);
  type(k, "m");
  type(k, "c");
  tap_key(k, K::kShift);
  type(k, "leod");
  tap_key(k, K::kPage);  // ?123
  type(k, "-");
  tap_key(k, K::kPage);  // ABC
  tap_key(k, K::kShift);
  type(k, "ray ");
  tap_key(k, K::kPage);
  type(k, "2");
  tap_key(k, key_of(k, "\\#"));
  // On the digits page the shift key leads to the other symbols instead of asking for a capital.
  tap_key(k, K::kShift);  // page 2
  tap_key(k, key_of(k, "Ç"));
  tap_key(k, K::kComma);
  tap_key(k, K::kStop);
  EXPECT_EQ(k->keystroke, "McLeod-Ray 2\\#Ç,.");
  auto [ox, oy] = centre(k, K::kOk);
  // No frame runs after this release, so the keyboard can be seen still alive with the field
  // unwritten. The next frame writes the text, lowers the lock, calls the hook once and removes
  // the keyboard.
  d.press(ox, oy);
  d.release(ox, oy);
  EXPECT_TRUE(d.live(k)) << "OK acts in the frame after its release";
  EXPECT_EQ(f->texto, "");
  d.frames(1);
  EXPECT_FALSE(d.live(k));
  EXPECT_EQ(f->texto, "McLeod-Ray 2\\#Ç,.");
  EXPECT_EQ(d.g.db.pause, 0);
  EXPECT_EQ(hooks.closed, 1);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
}

TEST_F(KeyboardTest, ShiftTypesOneCapitalTwiceIsOffAndAHeldTouchLocksCapitals) {
  K* k = open_from(field<input_text>(300));
  tap_key(k, K::kShift);
  EXPECT_EQ(k->mayus, 1);
  EXPECT_EQ(k->key_label(key_of(k, "a")), "A");
  tap_key(k, K::kShift);
  EXPECT_EQ(k->mayus, 0);
  type(k, "a");
  tap_key(k, K::kShift);
  // The capital is spent on the "a"; the "b" after it is small again.
  type(k, "ab");
  EXPECT_EQ(k->keystroke, "aAb");
  // The comma, the blank and the full stop keep the one capital waiting.
  tap_key(k, K::kShift);
  tap_key(k, K::kSpace);
  tap_key(k, K::kComma);
  EXPECT_EQ(k->mayus, 1);
  type(k, "c");
  EXPECT_EQ(k->keystroke, "aAb ,C");
  // Held for more than 60 frames: caps lock, which the same release does not undo.
  auto [sx, sy] = centre(k, K::kShift);
  // 61 frames is the first count above the limit of 60. The release is an ordinary end of a touch
  // on shift, and if it counted as a tap it would switch the capitals off again, so a frame is run
  // after it before the state is read.
  d.press(sx, sy);
  d.frames(61);
  d.release(sx, sy);
  d.frames(1);
  EXPECT_EQ(k->mayus, 2);
  type(k, "de");
  EXPECT_EQ(k->mayus, 2);
  // From caps lock a single tap goes straight to small letters, without passing through the
  // one-capital state.
  tap_key(k, K::kShift);
  EXPECT_EQ(k->mayus, 0);
  type(k, "f");
  EXPECT_EQ(k->keystroke, "aAb ,CDEf");
}

TEST_F(KeyboardTest, ANumberFieldOpensOnThePageOfDigitsAndOtherSymbols) {
  auto* f = field<input_number>(300, "10");
  K* k = open_from(f);
  EXPECT_EQ(k->shown_keys, 2);
  EXPECT_EQ(k->keystroke, "10");
  tap_key(k, K::kPage);  // ABC
  EXPECT_EQ(k->shown_keys, 0);
  // The page key always enters the symbols at page 1, wherever the keyboard opened; page 2 is then
  // reached with the shift key, which also leads back.
  tap_key(k, K::kPage);  // ?123
  EXPECT_EQ(k->shown_keys, 1) << "not back to page 2";
  tap_key(k, K::kShift);
  EXPECT_EQ(k->shown_keys, 2);
  tap_key(k, K::kShift);
  EXPECT_EQ(k->shown_keys, 1);
  EXPECT_EQ(k->key_label(K::kShift), "=\\<");
  EXPECT_EQ(k->key_label(K::kPage), "ABC");
}

TEST_F(KeyboardTest, TheKeyPagesHoldTheirLabels) {
  const std::string_view page2[] = {"{", "}", "Ç", "£", "º", "^",  "_", "=", "[",
                                    "]", "¬", "®", "©", "¶", "\\", "<", ">"};
  // The 17 labels stand at keys 10 to 26 of the page, so "Ç", third in the list, is key 12.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(K::keymap(2, 10 + i), page2[i]);
  EXPECT_EQ(K::keymap(0, 19), "z");
  EXPECT_EQ(K::keymap(0, 25), "m");
  EXPECT_EQ(K::keymap(1, 11), "\\#");
  EXPECT_EQ(K::keymap(1, 21), "\"");
  EXPECT_EQ(K::keymap(1, 26), "?");
  EXPECT_EQ(K::keymap(0, 28), "?123");
  EXPECT_EQ(K::keymap(2, 27), "?+%");
  // A page number past the last one gives an empty label.
  EXPECT_EQ(K::keymap(3, 0), "");
}

TEST_F(KeyboardTest, BackspaceRemovesAFrameLaterThenEveryEighthFrameWhileHeld) {
  K* k = open_from(field<input_text>(300, "abcdefgh"));
  auto [bx, by] = centre(k, K::kBackspace);
  // Counted from the press, characters go in frames 1, 9 and 17: "h", then "g" after seven idle
  // frames, then "f" eight frames later. The 20 frames after the release would have held two more
  // removals had the repeat gone on.
  d.press(bx, by);
  EXPECT_EQ(k->keystroke, "abcdefgh") << "not in the frame of the press";
  d.frames(1);
  EXPECT_EQ(k->keystroke, "abcdefg");
  d.frames(7);
  EXPECT_EQ(k->keystroke, "abcdefg");
  d.frames(1);
  EXPECT_EQ(k->keystroke, "abcdef");
  d.frames(8);
  EXPECT_EQ(k->keystroke, "abcde");
  d.release(bx, by);
  d.frames(20);
  EXPECT_EQ(k->keystroke, "abcde") << "let go: no more";
  // "\#" is two characters; an empty text loses nothing; a character of two bytes goes whole.
  k->keystroke = "Ç\\#";
  tap_key(k, K::kBackspace);
  d.frames(1);
  EXPECT_EQ(k->keystroke, "Ç\\");
  // Of these four taps the first takes the backslash, the second both bytes of "Ç", and the last
  // two fall on an empty text.
  for (int n = 0; n < 4; ++n) {
    tap_key(k, K::kBackspace);
    d.frames(1);
  }
  EXPECT_EQ(k->keystroke, "");
}

TEST_F(KeyboardTest, TheBackKeyClosesOnlyTheKeyboardAndWritesTheText) {
  auto* f = field<input_text>(300, "Rossi");
  K* k = open_from(f);
  type(k, "ni");
  // No frame is run after the back key: unlike OK, it closes the keyboard and writes the field at
  // once.
  d.back();
  EXPECT_FALSE(d.live(k));
  EXPECT_EQ(f->texto, "Rossini");
  EXPECT_TRUE(d.live(f));
  EXPECT_EQ(d.g.db.pause, 0);
}

// A real keyboard types beside the keys on the screen: letters as the system composes them,
// "#" as the on-screen key types it, Backspace once a press and again while the system repeats
// it, and Enter writes the text into the field as OK does.
TEST_F(KeyboardTest, ARealKeyboardTypesBackspacesAndEntersBesideTheKeys) {
  auto* f = field<input_text>(300, "De");
  K* k = open_from(f);
  // The accented letter arrives as two bytes and is kept as they are, while the plain "#" is
  // stored with a backslash before it, as two characters.
  d.rt.inject_text("l \xc3\x81lvaro#");
  d.frames(1);
  EXPECT_EQ(k->keystroke, "Del \xc3\x81lvaro\\#");
  tap_key(k, key_of(k, "x"));
  EXPECT_EQ(k->keystroke, "Del \xc3\x81lvaro\\#x") << "the keys on the screen still type";
  d.rt.inject_key_down(Key::Backspace);
  d.frames(1);
  EXPECT_EQ(k->keystroke, "Del \xc3\x81lvaro\\#");
  d.frames(3);
  EXPECT_EQ(k->keystroke, "Del \xc3\x81lvaro\\#") << "a held key removes only when repeated";
  // Seven repeats remove "#", the backslash and then "o", "r", "a", "v" and "l", one in each
  // frame, which leaves the accented letter last for the repeat after them.
  for (int n = 0; n < 7; ++n) {
    d.rt.inject_key_repeat(Key::Backspace);
    d.frames(1);
  }
  EXPECT_EQ(k->keystroke, "Del \xc3\x81");
  d.rt.inject_key_repeat(Key::Backspace);
  d.frames(1);
  EXPECT_EQ(k->keystroke, "Del ") << "a letter of two bytes goes whole";
  d.rt.inject_key_up(Key::Backspace);
  // The text and Enter are both queued before a single frame runs, so this fails if Enter closes
  // the keyboard before the waiting text is added.
  d.rt.inject_text("Bo");
  d.rt.inject_key_down(Key::Enter);
  d.frames(1);
  d.rt.inject_key_up(Key::Enter);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
  EXPECT_EQ(f->texto, "Del Bo") << "with the text typed in Enter's own frame";
  EXPECT_EQ(d.g.db.pause, 0);
  EXPECT_EQ(hooks.closed, 1);
}

TEST_F(KeyboardTest, NumberFieldsClearALoneZeroAndNothingElse) {
  struct Case {
    const char* before;
    const char* opened_with;
  };
  for (const Case& c : {Case{"0", ""}, Case{"00", "00"}, Case{"10", "10"}, Case{"", ""}}) {
    auto* f = field<input_number2>(300, c.before);
    K* k = open_from(f);
    EXPECT_EQ(k->keystroke, c.opened_with) << c.before;
    // Closing writes the keyboard's text back even when nothing was typed, so a field that held
    // "0" ends up empty.
    d.back();
    EXPECT_EQ(f->texto, c.opened_with);
    f->destroy();
  }
  // A text field keeps a "0".
  auto* t = field<input_txt2>(300, "0");
  EXPECT_EQ(open_from(t)->keystroke, "0");
}

TEST_F(KeyboardTest, FieldsAreIdleWhileTheLockIsUpOrAKeyboardIsOpen) {
  auto* first = field<input_text>(200);
  auto* second = field<input_text>(400);
  message* m = open_message(d.rt, d.g, "Welcome");
  d.frames(1);
  d.tap(first->x() + 10, first->y() + 10);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
  // Destroying the message lowers the lock; without that the first field would stay idle and no
  // keyboard would open.
  m->destroy();
  open_from(first);
  // The tap on the second field neither opens another keyboard nor moves the open one to a new
  // field.
  d.tap(second->x() + 10, second->y() + 10);
  EXPECT_EQ(d.rt.count<K>(), 1);
  EXPECT_EQ(open_keyboard_of(d.rt)->istanza, first);
}

// A form like the new coach's: it raises the lock at opening with its welcome message, and its
// own controls act only while the lock is down.
class Form : public Object {
 public:
  explicit Form(Game& g) : g_(g) {}
  void on_create() override {
    surname = runtime().create<input_text>(g_, 40, 200);
    message_box(g_, "A new game is starting!");
  }
  // Under the lock the press is refused and left uncounted. Below y 1000 the form takes it, and
  // that band also lies under the keys, whose panel covers y 768 to 1280.
  bool on_press(double, double y) override {
    if (g_.db.pause != 0 || y < 1000) return false;
    ++oks;
    return true;
  }
  void on_back() override {
    if (g_.db.pause == 0) ++backs;
  }
  Game& g_;
  input_text* surname = nullptr;
  int oks = 0, backs = 0;
};

TEST_F(KeyboardTest, TheKeyboardOverAFormHoldsTheFormIdle) {
  auto* form = d.rt.create<Form>(d.g);
  d.frames(1);
  EXPECT_EQ(d.g.db.pause, 1) << "the welcome message is up";
  // This is the OK button of the welcome message. The lock has to come down first, as the surname
  // field ignores taps until then.
  d.tap(kDialogX + 352, kDialogY + 655);
  EXPECT_EQ(d.g.db.pause, 0);
  K* k = open_from(form->surname);
  EXPECT_EQ(d.g.db.pause, 1);
  d.tap(360, 1100);  // on the keys, where the form's OK would be
  EXPECT_EQ(form->oks, 0);
  d.back();  // closes the keyboard only
  EXPECT_FALSE(d.live(k));
  EXPECT_EQ(form->backs, 0) << "the form's back key waits for the lock";
  EXPECT_EQ(d.g.db.pause, 0);
  // The same point now counts, which shows that it was the open keyboard, and not the position,
  // that kept the form from acting before.
  d.press(360, 1100);
  EXPECT_EQ(form->oks, 1);
}

// The second argument is the answer when no digit was typed: "" and "abc" give 40, but "0" gives
// 0. Other characters are dropped, so "4a2" is 42, and a value past the largest 64-bit number
// stays at that number instead of wrapping round.
TEST(TypedNumbers, DigitsOnlyWithSaturation) {
  struct Case {
    const char* typed;
    int64_t value;
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  for (const Case& c :
       {Case{"", 40}, Case{"4a2", 42}, Case{"abc", 40}, Case{"0", 0}, Case{"150", 150},
        Case{"007", 7}, Case{"9223372036854775807", kMax}, Case{"9223372036854775808", kMax},
        Case{"99999999999999999999999999999999", kMax}}) {
    EXPECT_EQ(typed_number(c.typed, 40), c.value) << c.typed;
  }
  EXPECT_EQ(digits_of("1 2\\#3"), "123");
}

}  // namespace
}  // namespace tarvolin
