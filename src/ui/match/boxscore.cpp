/*
 * Shows one played match as a full-view table of ten slots a side with each player's figures.
 * opened() copies the fixture's clubs and points, while text_slots() looks up the players in the
 * db and their figures in the temp_score object each time it runs. draw() paints the panels and
 * then those texts over them. The temp_score object therefore has to live as long as the box score
 * is open, and it is destroyed on closing.
 */
#include "ui/match/boxscore.h"

#include <string>

#include "platform/canvas.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"
#include "ui/match/match_kit.h"
#include "ui/match/temp_score.h"

namespace tarvolin {

namespace {

constexpr Text3 kTitle{"BOX SCORE", "BOX SCORE", "BOX SCORE"};
constexpr Text3 kRows[] = {kTitle};

constexpr float kW = kViewWidth;
constexpr float kHalf = kW / 2;
constexpr float kCloseSide = 92;
// A square of 92, set 8 in from the top and the right edge. Its last flag lets it answer under the
// modal lock, which the box score itself holds; on_press() passes true for the lock to go with it.
constexpr TapArea kAreas[] = {{boxscore::kClose, kW - kCloseSide - 8, 8, kW - 8, 8 + kCloseSide,
                               When::Press, Edge::Strict, true}};

constexpr Color kPaper{248, 246, 240, 255};
constexpr Color kNavy{28, 40, 66, 255};
constexpr Color kStarterTop{238, 243, 251, 255}, kStarterBottom{214, 225, 241, 255};
constexpr Color kReserveTop{242, 239, 232, 255}, kReserveBottom{224, 218, 206, 255};
constexpr Color kRule{150, 158, 172, 255};

constexpr float kLabelX = 6, kLabelY = 8, kLabelW = 44, kLabelH = 28, kNameX = 58;

}  // namespace

TextTable boxscore_texts() { return {"box score", kRows}; }

std::span<const TapArea> boxscore::areas() { return kAreas; }

boxscore::boxscore(Game& g) : ModalObject(g) { set_depth(kDepthDialog); }

// Clubs and points are copied here because close_box_score() sets match_score to -1, after which
// the fixture's row can no longer be found from it.
void boxscore::opened() {
  input().consume();
  const Db& db = g_.db;
  const int row = row_of(db.match_score);
  home = db.grid_match.num(MatchCol::casa, row);
  away = db.grid_match.num(MatchCol::ospiti, row);
  pti_casa = db.grid_match.num(MatchCol::pti_casa, row);
  pti_ospiti = db.grid_match.num(MatchCol::pti_ospiti, row);
}

void boxscore::closed() {
  // Dropping the snapshot here as well covers a box score that is closed without
  // close_box_score().
  if (temp_score* t = runtime().find<temp_score>()) t->destroy();
}

bool boxscore::on_press(double x, double y) {
  if (hit(kAreas, When::Press, x, y, true) != nullptr) close_box_score(runtime(), g_);
  return true;  // nothing beneath sees a press while it is open
}

boxscore* open_boxscore(Runtime& rt, Game& g) {
  if (boxscore* open = rt.find<boxscore>()) return open;
  return rt.create<boxscore>(g);
}

// Works with no box score open too: match_score is still reset and a leftover snapshot still
// dropped. Each object is looked up just before its destroy() and skipped when absent.
void close_box_score(Runtime& rt, Game& g) {
  g.db.match_score = -1;
  if (boxscore* b = rt.find<boxscore>()) b->destroy();
  if (temp_score* t = rt.find<temp_score>()) t->destroy();
}

// Each entry holds a text, its style, its anchor point and the box around it as left, top, right,
// bottom. Title and club lines come first, then for each slot the home side before the away side.
std::vector<TextSlot> boxscore::text_slots() const {
  const Db& db = g_.db;
  const double lang = db.language;
  std::vector<TextSlot> out;
  out.push_back({std::string(pick(kTitle, lang)),
                 TextStyle{.size = 44,
                           .bold = true,
                           .color = kNavy,
                           .halign = HAlign::Center,
                           .valign = VAlign::Middle},
                 kW / 2 - 40,
                 52,
                 {60, 16, kW - kCloseSide - 12, 88}});
  const std::string lines[2] = {db.name_from_team(home) + " :" + number_text(pti_casa),
                                db.name_from_team(away) + " : " + number_text(pti_ospiti)};
  out.push_back({lines[0],
                 TextStyle{.size = 28, .bold = true, .color = kHomeRed, .valign = VAlign::Middle},
                 16,
                 118,
                 {8, 98, kW - 8, 138}});
  out.push_back({lines[1],
                 TextStyle{.size = 28,
                           .bold = true,
                           .color = kAwayBlue,
                           .halign = HAlign::Right,
                           .valign = VAlign::Middle},
                 kW - 16,
                 150,
                 {8, 130, kW - 8, 170}});

  const temp_score* snap = runtime().find<temp_score>();
  for (int slot = 1; slot <= 10; ++slot) {
    // Slots count from 1: slot 3 starts at 172 + 110 * 2 = 392 and slot 10 ends at 172 + 1100 =
    // 1272. draw() repeats this formula for the panels, so the two must change together.
    const float top = kRowsTop + kRowHeight * (slot - 1);
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? 0 : kHalf;
      const double p = slot_player(db, side == 0 ? home : away, slot);
      out.push_back({std::string(slot_label(slot, lang)),
                     TextStyle{.size = 18,
                               .bold = true,
                               .color = kWhite,
                               .halign = HAlign::Center,
                               .valign = VAlign::Middle},
                     x + kLabelX + kLabelW / 2,
                     top + kLabelY + kLabelH / 2,
                     {x + kLabelX, top + kLabelY, x + kLabelX + kLabelW, top + kLabelY + kLabelH}});
      // A slot without a player keeps its label and gets an empty name, so the grid holds its
      // shape.
      out.push_back({p == kNoPlayer ? std::string() : short_name(db, p),
                     TextStyle{.size = 21,
                               .bold = true,
                               .color = Color{20, 26, 38, 255},
                               .wrap_width = kHalf - kNameX - 8},
                     x + kNameX,
                     top + 6,
                     {x + kNameX - 2, top + 4, x + kHalf - 4, top + 58}});
      // Kinds 2 to 14 are stored under their own number, so entries 0 and 1 stay zero. With no
      // snapshot a player's figures are all zero, whereas a slot without a player gets the empty
      // values.
      std::array<double, 15> kinds{};
      if (snap != nullptr)
        for (int k = 2; k <= 14; ++k) kinds[k] = snap->snapshot.get(k, p);
      stat_line_slots(out, lang, p == kNoPlayer ? empty_stat_values() : stat_values(kinds), x + 4,
                      kHalf - 8, top + 70, top + 93,
                      StatLineLook{.caption_size = 15, .value_size = 20});
    }
  }
  return out;
}

void boxscore::draw(Canvas& c) {
  c.fill_rect(0, 0, kW, kViewHeight, kPaper);
  c.vertical_gradient(0, 0, kW, kRowsTop, kWhite, kPaper);
  c.fill_rect(0, kRowsTop - 3, kW, 3, kNavy);
  for (int slot = 1; slot <= 10; ++slot) {
    const float top = kRowsTop + kRowHeight * (slot - 1);
    // Slots 1 to 5 are the starters and 6 to 10 the reserves; only the colours differ.
    const bool starter = slot <= 5;
    c.vertical_gradient(0, top, kW, kRowHeight, starter ? kStarterTop : kReserveTop,
                        starter ? kStarterBottom : kReserveBottom);
    c.fill_rect(0, top + kRowHeight - 2, kW, 2, kRule);
    for (float x : {0.0f, kHalf})
      c.fill_round_rect(x + kLabelX, top + kLabelY, kLabelW, kLabelH, 6,
                        starter ? kNavy : Color{92, 100, 116, 255});
  }
  c.fill_rect(kHalf - 1, kRowsTop, 2, kViewHeight - kRowsTop, kNavy);
  const TapArea& close = kAreas[0];
  art::draw_picture(c, {art::Family::Icon, art::kIconClose}, close.left + 6, close.top + 6,
                    close.right - close.left - 12);
  // Last, since the gradients and label plates would cover the texts.
  draw_slots(c, text_slots());
}

}  // namespace tarvolin
