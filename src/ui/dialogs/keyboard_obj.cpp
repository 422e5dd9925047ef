/*
 * Runs the typing loop: press and release events only set flags, and update() moves the panel,
 * takes the real keyboard's text, then tests the keys against those flags and changes the text,
 * page or shift state. key_rect supplies the geometry for hit tests, drawing and labels alike, and
 * needs lay_out and ease_fase to be current. The states that update() leaves in states_ drive the
 * highlight and the bubble in draw(). Closing goes through finish(), which writes the text back
 * before it destroys the object.
 */
#include "ui/dialogs/keyboard_obj.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/dialogs/input_fields.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"
#include "ui/metrics.h"

namespace tarvolin {

namespace {

// Positions 0 to 26 the grid, 27 the shift-position key, 28 the page key.
constexpr std::string_view kKeymap[3][keyboard_obj::kKeysPerPage] = {
    {"q",     "w",   "e", "r", "t", "y", "u", "i", "o", "p",  // row 1
     "a",     "s",   "d", "f", "g", "h", "j", "k", "l", "z",  // row 2 (and z)
     "x",     "c",   "v", "b", "n", "m", " ",                 // row 3; the blank is not shown
     "SHIFT", "?123"},
    {"1", "2", "3", "4", "5", "6", "7",  "8", "9", "0", "@", "\\#", "$",    "%",  "&",
     "*", "-", "+", "(", ")", "!", "\"", "'", ":", ";", "/", "?",   "=\\<", "ABC"},
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0",  "{", "}", "Ç",   "£",  "º",
     "^", "_", "=", "[", "]", "¬", "®", "©", "¶", "\\", "<", ">", "?+%", "ABC"}};

// The slide-in: +0.04 a frame on the mirrored quartic curve, 25 frames.
constexpr double kSlideStep = 0.04;
constexpr int kSlideCurve = -3;

// Inside its cell a key stands 5 units in from the left and right, 7 from the top, 9 from the
// bottom.
constexpr float kInsetSide = 5, kInsetTop = 7, kInsetBottom = 9;

constexpr Color kPanelTop{58, 60, 66, 255};
constexpr Color kPanelBottom{0, 0, 0, 255};
constexpr Color kControl{54, 56, 62, 255};
constexpr Color kTouchTop{150, 200, 255, 255};
constexpr Color kTouchBottom{70, 140, 230, 255};

// Changes ASCII a to z only; the bytes of characters such as £ pass through untouched.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool is_grid(int key) { return key >= 0 && key < 27; }
// The keys whose label is the text they add; the shift, page, backspace and OK keys act instead.
bool types(int key) {
  return is_grid(key) || key == keyboard_obj::kComma || key == keyboard_obj::kSpace ||
         key == keyboard_obj::kStop;
}

// Steps back over UTF-8 continuation bytes, so a multi-byte character goes whole: £ is C2 A3, and
// both bytes are erased. Empty text is left alone.
void pop_last_character(std::string& s) {
  if (s.empty()) return;
  size_t at = s.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
  s.erase(at);
}

}  // namespace

std::string_view keyboard_obj::keymap(int page, int position) {
  if (page < 0 || page > 2 || position < 0 || position >= kKeysPerPage) return {};
  return kKeymap[page][position];
}

keyboard_obj::keyboard_obj(Game& g, std::string text, InputField* field)
    : ModalObject(g), keystroke(std::move(text)), istanza(field) {
  set_depth(kDepthKeyboard);
}

keyboard_obj* open_keyboard(Runtime& rt, Game& g, std::string text, InputField* field) {
  return rt.create<keyboard_obj>(g, std::move(text), field);
}

keyboard_obj* open_keyboard_of(const Runtime& rt) { return rt.find<keyboard_obj>(); }

// The sizes must be set before any key is tested or drawn. With ease_fase at 0 the panel starts
// wholly below the screen.
void keyboard_obj::opened() {
  input().consume();
  density = dpi(runtime());
  lay_out();
  fase = 0;
  ease_fase = 0;
}

void keyboard_obj::closed() { dialog_hooks().keyboard_closed(runtime()); }

// Run again in every update(), so the panel follows a change of view size. Its height is 40% of
// the longer side: a 720 by 1280 view gives 512, or four rows of 128.
void keyboard_obj::lay_out() {
  const ViewSize v = adjust_view_new(runtime());
  display_w = v.display_w;
  display_h = v.display_h;
  panel_height = 0.4 * std::max(display_w, display_h);
}

// At ease_fase 0 this is one panel height below the screen, which puts the panel's top on the
// screen's bottom edge; at 1 it is that edge itself.
double keyboard_obj::panel_bottom() const { return display_h + panel_height * (1 - ease_fase); }

// Finds the key's cell for the shown page, then scales it and applies the insets. Key 12 on page 0
// has left 0.5 + 2 = 2.5; in a view 720 wide a unit is 72, so the cell runs from 180 to 252 and
// the key from 185 to 247. On page 1 the same key has left 2.
bool keyboard_obj::key_rect(int key, KeyRect* r) const {
  // Cells in key units (a tenth of the view's width) and rows (a quarter of the panel).
  struct Cell {
    int key, row;
    double left, width;
  };
  static constexpr Cell kControls[] = {
      {kShift, 2, 0, 1.5}, {kBackspace, 2, 8.5, 1.5}, {kPage, 3, 0, 1.5}, {kComma, 3, 1.5, 1},
      {kSpace, 3, 2.5, 5}, {kStop, 3, 7.5, 1},        {kOk, 3, 8.5, 1.5}};
  const bool letters = shown_keys == 0;
  // Page 0: 0-9, 10-18 half a unit in, 19-25 after the shift key, its blank (26) not shown.
  // Pages 1 and 2: 0-9, 10-19, 20-26 after the shift key.
  const int row2_end = letters ? 18 : 19;
  Cell cell{key, 0, 0, 1};
  if (key >= 0 && key <= 9) {
    cell.left = key;
  } else if (key >= 10 && key <= row2_end) {
    cell = {key, 1, (letters ? 0.5 : 0) + (key - 10), 1};
  } else if (key > row2_end && key <= (letters ? 25 : 26)) {
    // Key 20 lands at 1.5 + (20 - 18 - 1) = 2.5 on page 0, but at 1.5 + (20 - 19 - 1) = 1.5 on the
    // other pages.
    cell = {key, 2, 1.5 + (key - row2_end - 1), 1};
  } else {
    const Cell* found = nullptr;
    for (const Cell& c : kControls)
      if (c.key == key) found = &c;
    // Position 26 of page 0 ends here: it is neither in the letter rows nor among the controls, so
    // it is not drawn and cannot be touched.
    if (found == nullptr) return false;
    cell = *found;
  }
  const double u = display_w / 10, row_h = panel_height / 4;
  const double top = panel_bottom() - panel_height;
  r->left = static_cast<float>(cell.left * u + kInsetSide);
  r->right = static_cast<float>((cell.left + cell.width) * u - kInsetSide);
  r->top = static_cast<float>(top + cell.row * row_h + kInsetTop);
  r->bottom = static_cast<float>(top + (cell.row + 1) * row_h - kInsetBottom);
  return true;
}

// This is also the text a typing key adds, so what is typed always matches the page and shift
// state shown at that moment.
std::string keyboard_obj::key_label(int key) const {
  if (key >= 0 && key < kKeysPerPage) {
    const std::string_view l = keymap(shown_keys, key);
    return is_grid(key) && mayus != 0 ? upper(l) : std::string(l);
  }
  switch (key) {
    case kComma:
      return ",";
    case kSpace:
      return " ";
    case kStop:
      return ".";
    case kBackspace:
      return "BACKSPACE";
    case kOk:
      return "OK";
    default:
      return {};
  }
}

bool keyboard_obj::on_press(double, double) {
  pressed_ = true;
  return true;  // the keyboard covers the screen: nothing beneath sees a tap
}

bool keyboard_obj::on_release(double, double) {
  released_ = true;
  return true;
}

// Tests one key against this frame's pointer and flags, records the result and, for a typing key,
// appends its label on release. Only the place of the release counts: a finger may land on one
// key, slide to the next and type that one.
int keyboard_obj::key_button(int key, bool typing) {
  KeyRect r;
  int state = -1;
  if (key_rect(key, &r) && !part_of_opening_tap() &&
      in_rectangle_at(input().x(), input().y(), r.left, r.top, r.right, r.bottom)) {
    // Release wins over press, so a tap that starts and ends within one frame still counts as
    // released.
    state = released_ ? 2 : pressed_ ? 1 : input().pointer_down() ? 0 : -1;
  }
  if (typing && state == 2) keystroke += key_label(key);
  states_[key] = state;
  return state;
}

// Deletes one character and re-arms itself while the last update() found backspace touched. When
// the touch leaves the key, the next call returns early and the chain ends, with no need to cancel
// the timer.
void keyboard_obj::on_timer(int k) {
  if (k != kBackspaceTimer || !backspace_touched_) return;
  pop_last_character(keystroke);
  set_timer(kBackspaceTimer, 8);
}

// istanza is only compared with the live fields and never followed directly, so a field destroyed
// while the keyboard was open does no harm; the typed text is then dropped.
void keyboard_obj::finish() {
  input().consume();
  // The field is written only if it is still on the screen.
  for (InputField* f : runtime().find_all<InputField>())
    if (f == istanza) f->texto = keystroke;
  destroy();
}

void keyboard_obj::update() {
  lay_out();
  if (fase < 1) {
    fase += kSlideStep;
    ease_fase = get_ease(fase, kSlideCurve);
    // Past the end both values are pinned to 1, so the panel rests exactly on the bottom edge.
    if (fase > 1) {
      fase = 1;
      ease_fase = 1;
    }
  }
  // A real keyboard types beside the keys on the screen: its text as typed, a "#" in the form
  // that draws a "#" as the on-screen key types it, its Backspace at once, and its Enter
  // closes as OK does.
  for (char ch : input().typed()) {
    if (ch == '#')
      keystroke += "\\#";
    else
      keystroke += ch;
  }
  if (input().key_pressed(Key::Backspace)) pop_last_character(keystroke);
  // ok_released_ was set by the previous update(), so OK closes one frame after its release; back
  // and Enter act at once. The real keyboard's text is added above, so characters arriving in the
  // same frame as Enter are kept.
  if (ok_released_ || back_pressed_ || input().key_pressed(Key::Enter)) {
    finish();
    return;
  }

  // The keys, rows 1 to 3, then row 4.
  for (int key = 0; key < 27; ++key) {
    // The single capital is spent by the first grid key typed; caps lock (2) stays. Comma, space
    // and stop are tested separately and do not spend it.
    if (key_button(key, true) == 2 && mayus == 1) mayus = 0;
  }
  // The results are kept and acted on only after the last key is tested. Switching the page or
  // shift in between would test the remaining keys against another layout.
  const int shift = key_button(kShift, false);
  const int backspace = key_button(kBackspace, false);
  const int page = key_button(kPage, false);
  key_button(kComma, true);
  key_button(kSpace, true);
  key_button(kStop, true);
  ok_released_ = key_button(kOk, false) == 2;

  // On the letters a tap turns 0 into 1, and both 1 and 2 into 0. On the other pages the same key
  // swaps pages 1 and 2.
  if (shift == 2) {
    if (shown_keys == 0)
      mayus = mayus == 0 ? 1 : 0;
    else
      shown_keys = shown_keys == 1 ? 2 : 1;
  }
  // This must follow the tap handling above. Releasing after a long hold first toggles 2 to 0
  // there; the count is still above 60, so caps lock is set again here. Before the toggle, the
  // release would undo the lock it had just earned.
  if (mayus_hold > kCapsHoldFrames) mayus = 2;
  mayus_hold = shift != -1 ? mayus_hold + 1 : 0;
  // From either symbol page this returns to the letters; from the letters it leads to page 1,
  // never directly to page 2.
  if (page == 2) shown_keys = shown_keys == 0 ? 1 : 0;
  // The press only starts the timer; the deleting happens in on_timer.
  if (backspace == 1) set_timer(kBackspaceTimer, 1);
  backspace_touched_ = backspace != -1;

  // Cleared last, so each press or release is seen by one update() only.
  pressed_ = released_ = back_pressed_ = false;
}

int keyboard_obj::bubble_key() const {
  for (int key = 0; key < kKeyCount; ++key)
    if (states_[key] != -1 && types(key) && key != kSpace) return key;
  return -1;
}

// Centres the bubble over its key, then shifts it sideways to stay 2 units inside the view. At
// density 1 and width 720, key 0 runs from 5 to 67: the bubble is 93 wide and its centre moves
// from 36 to 48.5, so it spans 2 to 95.
bool keyboard_obj::bubble_rect(KeyRect* out) const {
  KeyRect r;
  const int key = bubble_key();
  if (key < 0 || !key_rect(key, &r)) return false;
  const float d = static_cast<float>(density), w = static_cast<float>(display_w);
  const float bw = (r.right - r.left) * 1.5f * d, bh = (r.bottom - r.top) * 1.3f * d;
  const float cx = std::clamp((r.left + r.right) / 2, bw / 2 + 2, w - bw / 2 - 2);
  const float cy = r.top - 40 * d;  // the label stands 40 x the density above the key
  *out = {cx - bw / 2, cy - bh / 2, cx + bw / 2, cy + bh / 2};
  return true;
}

// The order of the slots is the order of drawing: key labels and hints, the bubble's label, then
// the typed text. Keys that show an icon get no slot.
std::vector<TextSlot> keyboard_obj::text_slots(size_t* over_bubble) const {
  std::vector<TextSlot> slots;
  const float a = static_cast<float>(ease_fase);
  for (int key = 0; key < kKeyCount; ++key) {
    KeyRect r;
    if (!key_rect(key, &r) || (key == kShift && shown_keys == 0) || key == kBackspace) continue;
    const TextBox box{r.left, r.top, r.right, r.bottom};
    const TextStyle label{.size = key == kShift || key == kPage ? kTextSmall : kTextMedium + 3,
                          .bold = key == kOk,
                          .color = kWhite,
                          .alpha = a,
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
    slots.push_back({key_label(key), label, (r.left + r.right) / 2, (r.top + r.bottom) / 2, box});
    if (shown_keys == 0 && key <= 9) {
      // The digit of page 1 at the same place: a hint, not typed.
      const TextStyle hint{
          .size = 17, .color = Color{200, 204, 212, 255}, .alpha = a, .halign = HAlign::Right};
      slots.push_back({std::string(keymap(1, key)), hint, r.right - 5, r.top + 3, box});
    }
  }
  // Taken before the bubble's label is added. Without a bubble it is the index of the typed text,
  // and draw() then gets no rectangle to fill there.
  if (over_bubble) *over_bubble = slots.size();
  KeyRect b;
  if (bubble_rect(&b)) {
    const TextStyle big{.size = kTextLarge * 1.3f * static_cast<float>(density),
                        .bold = true,
                        .color = kBlack,
                        .alpha = a,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
    slots.push_back({key_label(bubble_key()),
                     big,
                     (b.left + b.right) / 2,
                     (b.top + b.bottom) / 2,
                     {b.left, b.top, b.right, b.bottom}});
  }
  const float w = static_cast<float>(display_w);
  const TextStyle typed{.size = kTextLarge,
                        .color = kBlack,
                        .alpha = a,
                        .halign = HAlign::Center,
                        .wrap_width = w - 32};
  // The text's box ends at the panel's top edge, so it shrinks as the panel slides up.
  slots.push_back({keystroke,
                   typed,
                   w / 2,
                   320,
                   {0, 300, w, static_cast<float>(panel_bottom() - panel_height)}});
  return slots;
}

void keyboard_obj::draw(Canvas& c) {
  const float w = static_cast<float>(display_w), h = static_cast<float>(display_h);
  const float a = static_cast<float>(ease_fase);
  // The white ground ignores the fade and hides the screen beneath from the first frame; the keys
  // and texts fade in over it.
  c.fill_rect(0, 0, w, h, kWhite);
  const float bottom = static_cast<float>(panel_bottom());
  const float top = bottom - static_cast<float>(panel_height);
  c.vertical_gradient(0, top, w, bottom - top, kPanelTop, kPanelBottom);

  const float row_h = static_cast<float>(panel_height / 4);
  for (int key = 0; key < kKeyCount; ++key) {
    KeyRect r;
    if (!key_rect(key, &r)) continue;
    const float kw = r.right - r.left, kh = r.bottom - r.top;
    // Recovers the row from the key's top: with rows of 128, a key in row 2 starts at 256 + 7, and
    // 263 / 128 truncates to 2.
    const int row = static_cast<int>((r.top - top) / row_h);
    if (key == kOk) {
      c.fill_rect(r.left, r.top, kw, kh, kHighlightBlue, a);
    } else if (types(key)) {
      // Grey, a shade darker each row down.
      const auto t = static_cast<uint8_t>(120 - 14 * row), b = static_cast<uint8_t>(84 - 14 * row);
      c.vertical_gradient(r.left, r.top, kw, kh, Color{t, t, static_cast<uint8_t>(t + 6), 255},
                          Color{b, b, static_cast<uint8_t>(b + 6), 255}, a);
    } else {
      c.fill_rect(r.left, r.top, kw, kh, kControl, a);
    }
    const bool touched = states_[key] != -1;
    // Laid over the key's own colour at 60%, so the row's shade still shows through.
    if (touched) c.vertical_gradient(r.left, r.top, kw, kh, kTouchTop, kTouchBottom, a * 0.6f);
    c.fill_rect(r.left, r.top, kw, 1, Color{220, 224, 232, 255}, a * 0.5f);
    c.fill_rect(r.left, r.bottom - 1, kw, 1, kBlack, a * 0.5f);
    if ((key == kShift && shown_keys == 0) || key == kBackspace) {
      int icon = art::kIconBackspace;
      if (key == kShift)
        icon = touched || mayus == 0 ? art::kIconShiftOff
               : mayus == 1          ? art::kIconShiftOne
                                     : art::kIconShiftLock;
      const float side = std::min(kw, kh) * 0.7f;
      art::draw_picture(c, {art::Family::Icon, icon}, (r.left + r.right - side) / 2,
                        (r.top + r.bottom - side) / 2, side, a);
    }
  }
  size_t over_bubble = 0;
  const std::vector<TextSlot> slots = text_slots(&over_bubble);
  for (size_t i = 0; i < slots.size(); ++i) {
    // The bubble's shape goes in just before the first slot that belongs over it, so it covers the
    // key labels beneath but not its own label.
    if (i == over_bubble) {
      KeyRect b;
      if (bubble_rect(&b)) {
        const float d = static_cast<float>(density);
        const float bw = b.right - b.left, bh = b.bottom - b.top;
        c.fill_round_rect(b.left + 2, b.top + 4, bw, bh, 14 * d, kBlack, 0.35f * a);
        c.fill_round_rect(b.left, b.top, bw, bh, 14 * d, kWhite, a);
        c.outline_round_rect(b.left, b.top, bw, bh, 14 * d, kHighlightBlue, 3, a);
      }
    }
    const TextSlot& t = slots[i];
    if (!t.text.empty()) c.draw_text(t.x, t.y, t.text, t.style);
  }
}

}  // namespace tarvolin
