/*
 * Shows one side of the running match as a scrolling list and turns the user's taps into changes
 * of the match state. update() tells a double tap, acted on at the press, from a single tap, acted
 * on at the release, and passes them to double_tap_row() and tap_row(). Both write straight into
 * the live match's `st` and `attesa`, and the next draw reads the rows back from there. The panel
 * itself remembers just the pick to highlight and the last pressed row.
 */
#include "ui/match/lineup_panel.h"

#include <cmath>
#include <string>

#include "match/match_state.h"
#include "platform/canvas.h"
#include "platform/rounding.h"
#include "platform/view.h"
#include "ui/art/icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/sprite_book.h"
#include "ui/match/live_match.h"
#include "ui/match/match_kit.h"

namespace tarvolin {

namespace {

constexpr float kHalf = kViewWidth / 2.0f;

constexpr Color kRed{230, 0, 0, 255};
constexpr Color kOrange{255, 160, 64, 255};
constexpr Color kDarkRed{128, 0, 0, 255};
constexpr Color kNavy{28, 40, 66, 255};
constexpr Color kStarterTop{238, 243, 251, 255}, kStarterBottom{212, 224, 241, 255};
constexpr Color kReserveTop{242, 239, 232, 255}, kReserveBottom{222, 216, 204, 255};
constexpr Color kRule{150, 158, 172, 255};

// Row parts, from the row's top left.
constexpr float kLabelX = 6, kLabelY = 8, kLabelW = 44, kLabelH = 28;
constexpr float kNameX = 58, kStarSide = 26;
constexpr float kValueY = 62, kValueH = 30, kValueW = 94, kValueGap = 4;
constexpr float kCaptionY = 110, kStatY = 131;

// A player who may be picked or take a pick's place: available or called up tired.
bool movable(const MatchPlayer& p) {
  return p.is_player() && (p.inj == kAvailable || p.inj == kCalledUpTired);
}

}  // namespace

// The colour follows the rounded number the row prints, not the raw value: 49.6 is shown as 50 and
// is therefore orange, not red.
Color condition_colour(double cond) {
  const double shown = game_round(cond);
  return shown < 50 ? kRed : shown < 70 ? kOrange : kBlack;
}

Color fouls_colour(double fouls) { return fouls >= 5 ? kDarkRed : fouls >= 4 ? kRed : kBlack; }

// Rounding comes before the bands for the same reason: 16.4 prints as 16 and is red, 16.6 prints
// as 17 and falls in the next band.
Color overall_colour(double ovr) {
  const double shown = game_round(ovr);
  if (shown <= 16) return kRed;
  if (shown <= 34) return Color{255, 80, 32, 255};  // orange and red, half and half
  if (shown <= 51) return Color{255, 128, 0, 255};  // yellow and red, half and half
  if (shown <= 68) return Color{0, 128, 0, 255};
  if (shown <= 85) return Color{0, 0, 255, 255};
  return Color{128, 0, 128, 255};
}

lineup_panel::lineup_panel(Game& g, live_match& m, int side)
    : g_(g),
      m_(m),
      side_(side),
      list_(DragList::Area{kListTop, static_cast<float>(kViewHeight),
                           side == kHome ? 0.0f : kHalf + 1,
                           side == kHome ? kHalf : static_cast<float>(kViewWidth)}) {
  // The closing black row counts too: 11 * 145 = 1595 units.
  list_.set_content_height(kRowHeight * kRows);
}

home_panel::home_panel(Game& g, live_match& m) : lineup_panel(g, m, kHome) {}
away_panel::away_panel(Game& g, live_match& m) : lineup_panel(g, m, kAway) {}

float lineup_panel::left() const { return side_ == kHome ? 0 : kHalf; }
float lineup_panel::right() const { return side_ == kHome ? kHalf : kViewWidth; }

bool lineup_panel::takes_changes() const { return m_.user_side() == side_; }

// The strip less than one unit either side of the middle belongs to neither panel, so a press on
// the dividing line is taken by none.
bool lineup_panel::over_half(double x) const {
  return side_ == kHome ? x <= kHalf - 1 : x >= kHalf + 1;
}

// The inverse of row_top(): the scroll offset is taken off before dividing. With the list scrolled
// by -145, y 330 gives (10 + 145) / 145, floored to 1, so row 2. The result is -1 above the list
// or past its last row.
int lineup_panel::row_at(double y) const {
  if (y < kListTop) return -1;
  const double k = std::floor((y - kListTop - list_.offset()) / kRowHeight);
  return k >= 0 && k < kRows ? to_int(k) + 1 : -1;
}

void lineup_panel::update() {
  const Input& in = input();
  const bool unlocked = g_.db.pause == 0;
  if (in.pressed() && over_half(in.x())) {
    const int row = row_at(in.y());
    // The `row > 0` test matters because -1 stands both for a press off the rows and for no
    // earlier press, and two of those must not pair up.
    doubled_ = unlocked && row > 0 && in.double_pressed() && row == last_press_row_;
    // A double tap forgets its row, so a quick third press starts a new sequence instead of making
    // a second double tap.
    last_press_row_ = doubled_ ? -1 : row;
    if (doubled_) double_tap_row(row);
  }
  list_.step(in, unlocked);
  const int tapped = list_.tapped_row(kRowHeight);
  if (in.released()) {
    // The release that ends a double tap is skipped here; otherwise it would count as a single tap
    // and start a new pick. The flag is cleared on any release, even one over the other half or
    // while the game is locked.
    if (unlocked && tapped >= 0 && !doubled_) tap_row(tapped + 1);
    doubled_ = false;
  }
}

void lineup_panel::tap_row(int row) {
  if (row < 1 || row > 10 || !takes_changes() || m_.over()) return;
  MatchState& st = m_.st;
  // An empty row or a player who is not movable is ignored, and a pick already pending stays
  // pending.
  if (!movable(st.at(side_, row))) return;
  if (m_.attesa == 0) {
    m_.attesa = row;
    attesa_propria_ = row;
    return;
  }
  // The pick is a slot: whoever stands there now moves, unless the engine has since put a
  // fouled-out player there, and then the pick ends without a change.
  const int first = to_int(m_.attesa);
  // Tapping the picked row again fails the first test, so the pick is dropped without an exchange.
  if (first != row && first >= 1 && first <= 10 && movable(st.at(side_, first))) {
    st.exchange(side_, first, row);
    // Written to the tables at once: the live match syncs them only after a played tick, so an
    // exchange made during a halt would otherwise wait until play resumes.
    sync_match_to_tables(g_, st);
  }
  m_.attesa = 0;
  attesa_propria_ = -1;
}

void lineup_panel::double_tap_row(int row) {
  if (row < 1 || row > 5 || !takes_changes()) return;
  (side_ == kHome ? m_.st.pr_off_c : m_.st.pr_off_o) = row;
  // The first tap of the pair has already gone through tap_row() and may have left this row
  // pending, so the pick is cleared. On rows 6 to 10 the early return leaves that pick standing.
  m_.attesa = 0;
  attesa_propria_ = -1;
}

void lineup_panel::row_slots(std::vector<TextSlot>& out, int row) const {
  const double lang = g_.db.language;
  const float x = left(), top = row_top(row);
  const MatchState& st = m_.st;
  const MatchPlayer& p = st.at(side_, row);
  auto add = [&](std::string text, float size, Color colour, HAlign h, float ax, float ay,
                 TextBox box, float wrap = 0, VAlign v = VAlign::Middle) {
    out.push_back({std::move(text),
                   TextStyle{.size = size,
                             .bold = true,
                             .color = colour,
                             .halign = h,
                             .valign = v,
                             .wrap_width = wrap},
                   ax, ay, box});
  };
  add(std::string(slot_label(row, lang)), 18, kWhite, HAlign::Center, x + kLabelX + kLabelW / 2,
      top + kLabelY + kLabelH / 2,
      {x + kLabelX, top + kLabelY, x + kLabelX + kLabelW, top + kLabelY + kLabelH});
  const bool filled = p.is_player();
  add(filled ? std::string(role_label(p.ruolo, lang)) : std::string(), 17, kRed, HAlign::Center,
      x + kLabelX + kLabelW / 2, top + 54, {x + 2, top + 40, x + kNameX - 2, top + 68});
  // The name stops short of the corner where draw_row() puts the priority star, whether or not
  // this row has it.
  const float name_right = x + kHalf - kStarSide - 8;
  add(filled ? short_name(g_.db, p.id) : std::string(), 21, Color{20, 26, 38, 255}, HAlign::Left,
      x + kNameX, top + 6, {x + kNameX - 2, top + 4, name_right, top + kValueY - 2},
      name_right - x - kNameX, VAlign::Top);
  const int idx = st.lineup[side_][row];
  const double values[3] = {st.cond(idx), p.stats[kStatFouls], p.ovr};
  const Color colours[3] = {condition_colour(values[0]), fouls_colour(values[1]),
                            overall_colour(values[2])};
  // The three boxes start 58, 156 and 254 units into the row. Each text box begins 30 units in,
  // clear of the icon, and stays empty when the slot has no player.
  for (int k = 0; k < 3; ++k) {
    const float bx = x + kNameX + k * (kValueW + kValueGap);
    add(filled ? number_text(game_round(values[k])) : std::string(), 20, colours[k], HAlign::Center,
        bx + 58, top + kValueY + kValueH / 2,
        {bx + 30, top + kValueY, bx + kValueW, top + kValueY + kValueH});
  }
  stat_line_slots(out, lang, filled ? stat_values(p.stats) : empty_stat_values(), x + 4, kHalf - 8,
                  top + kCaptionY, top + kStatY,
                  StatLineLook{.caption_size = 15, .value_size = 19});
}

std::vector<TextSlot> lineup_panel::text_slots() const {
  std::vector<TextSlot> out;
  for (int row = 1; row <= 10; ++row) {
    const float top = row_top(row);
    // A row partly in view is kept whole. Scrolled by -145, row 1 ends exactly at 320 and is
    // skipped. Row 11 is left out of the loop, as it has no text.
    if (top + kRowHeight > kListTop && top < kViewHeight) row_slots(out, row);
  }
  return out;
}

void lineup_panel::draw_row(Canvas& c, int row) const {
  const float x = left(), top = row_top(row);
  if (row == kRows) {
    c.fill_rect(x, top, kHalf, kRowHeight, kBlack);
    return;
  }
  // The highlight goes by the panel's own copy of the pick, since `attesa` holds a slot number
  // without saying which side it belongs to.
  if (attesa_propria_ == row) {
    // The pending pick: red into white into yellow.
    c.vertical_gradient(x, top, kHalf, kRowHeight / 2, Color{236, 70, 60, 255}, kWhite);
    c.vertical_gradient(x, top + kRowHeight / 2, kHalf, kRowHeight / 2, kWhite,
                        Color{255, 222, 70, 255});
  } else if (row <= 5) {
    c.vertical_gradient(x, top, kHalf, kRowHeight, kStarterTop, kStarterBottom);
  } else {
    c.vertical_gradient(x, top, kHalf, kRowHeight, kReserveTop, kReserveBottom);
  }
  c.fill_rect(x, top + kRowHeight - 2, kHalf, 2, kRule);
  c.fill_round_rect(x + kLabelX, top + kLabelY, kLabelW, kLabelH, 6,
                    row <= 5 ? kNavy : Color{92, 100, 116, 255});
  static constexpr int kIcons[3] = {art::kIconCondition, art::kIconFouls, art::kIconOverall};
  for (int k = 0; k < 3; ++k) {
    const float bx = x + kNameX + k * (kValueW + kValueGap);
    c.fill_round_rect(bx, top + kValueY, kValueW, kValueH, 8, kWhite, 0.9f);
    c.outline_round_rect(bx, top + kValueY, kValueW, kValueH, 8, kRule, 1);
    art::draw_picture(c, {art::Family::Icon, kIcons[k]}, bx + 4, top + kValueY + 3, 24);
  }
  const double priority = side_ == kHome ? m_.st.pr_off_c : m_.st.pr_off_o;
  if (priority == row)
    art::draw_picture(c, {art::Family::Icon, art::kIconStar}, x + kHalf - kStarSide - 4, top + 4,
                      kStarSide);
}

void lineup_panel::draw(Canvas& c) {
  for (int row = 1; row <= kRows; ++row) {
    const float top = row_top(row);
    if (top + kRowHeight > kListTop && top < kViewHeight) draw_row(c, row);
  }
  draw_slots(c, text_slots());
  // One panel draws the line between the halves for both, over its own rows and texts.
  if (side_ == kAway) c.fill_rect(kHalf - 1, kListTop, 2, kViewHeight - kListTop, kNavy);
  list_.draw_bar(c, right() - DragList::kBarWidth);
}

}  // namespace tarvolin
