/*
 * Turns taps on the slot column into changes of the user's line-up row and draws that row back
 * from the game tables. The object keeps no line-up of its own: update() frees a slot in the
 * tables, and text_slots() reads them afresh for the next draw. Backgrounds and texts both take
 * their place from row_top(), so they scroll together.
 */
#include "ui/match/call_up_slots.h"

#include <string>

#include "match/call_ups.h"
#include "platform/canvas.h"
#include "platform/rounding.h"
#include "ui/art/backdrops.h"
#include "ui/kit/style.h"
#include "ui/match/call_up_list.h"
#include "ui/match/match_kit.h"

namespace tarvolin {

namespace {

constexpr float kLeft = call_up_list::kWidth;
constexpr float kTop = call_up_list::kBannerHeight;
constexpr float kLabelW = 64, kLabelH = 32;

constexpr Color kStarterTop{246, 242, 230, 255}, kStarterBottom{228, 220, 200, 255};
constexpr Color kReserveTop{226, 230, 238, 255}, kReserveBottom{204, 210, 222, 255};
constexpr Color kNavy{28, 40, 66, 255};

}  // namespace

call_up_slots::call_up_slots(Game& g)
    : g_(g),
      list_(DragList::Area{kTop, static_cast<float>(kViewHeight), kLeft,
                           static_cast<float>(kViewWidth)}) {
  // Ten rows of 111 make 1110 units of content, which the list scrolls in the area between the
  // banner and the bottom of the view.
  list_.set_content_height(kRowHeight * 10);
}

void call_up_slots::on_create() { Svuota_Lineup(g_, row_of(g_.db.squadra_id)); }

// Slots count from 1: with no scroll slot 1 starts at 170, and slot 3 at 170 + 2 * 111 = 392.
float call_up_slots::row_top(int slot) const {
  return kTop + list_.offset() + kRowHeight * (slot - 1);
}

void call_up_slots::update() {
  const bool unlocked = g_.db.pause == 0;
  list_.step(input(), unlocked);
  // Read after step(), which has taken in this frame's input. Rows count from 0 here and line-up
  // slots from 1, hence k + 1 below; the range test drops a frame without a tap.
  const int k = list_.tapped_row(kRowHeight);
  if (unlocked && k >= 0 && k < 10) Libera_Posto(g_, row_of(g_.db.squadra_id), k + 1);
}

std::vector<TextSlot> call_up_slots::text_slots() const {
  const Db& db = g_.db;
  std::vector<TextSlot> out;
  for (int slot = 1; slot <= 10; ++slot) {
    const float top = row_top(slot);
    out.push_back({std::string(slot_label(slot, db.language)),
                   TextStyle{.size = 22,
                             .bold = true,
                             .color = kWhite,
                             .halign = HAlign::Center,
                             .valign = VAlign::Middle},
                   kLeft + 14 + kLabelW / 2,
                   top + 12 + kLabelH / 2,
                   {kLeft + 14, top + 12, kLeft + 14 + kLabelW, top + 12 + kLabelH}});
    const double p = slot_player(db, db.squadra_id, slot);
    // An empty slot still adds an entry, with no text, so the result holds a label and a name for
    // each slot in order: slot 3's are entries 4 and 5.
    out.push_back({p == kNoPlayer ? std::string() : short_name(db, p),
                   TextStyle{.size = 24,
                             .bold = true,
                             .color = Color{24, 30, 48, 255},
                             .valign = VAlign::Middle,
                             .wrap_width = kViewWidth - kLeft - 28},
                   kLeft + 14,
                   top + 76,
                   {kLeft + 10, top + 48, kViewWidth - 8, top + kRowHeight - 4}});
  }
  return out;
}

void call_up_slots::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.4f);
  for (int slot = 1; slot <= 10; ++slot) {
    const float top = row_top(slot);
    const bool starter = slot <= 5;
    c.vertical_gradient(kLeft, top, kViewWidth - kLeft, kRowHeight,
                        starter ? kStarterTop : kReserveTop,
                        starter ? kStarterBottom : kReserveBottom);
    c.fill_rect(kLeft, top + kRowHeight - 2, kViewWidth - kLeft, 2, Color{150, 140, 120, 255});
    c.fill_round_rect(kLeft + 14, top + 12, kLabelW, kLabelH, 8,
                      starter ? kNavy : Color{92, 100, 116, 255});
  }
  c.fill_rect(kLeft - 2, kTop, 4, kViewHeight - kTop, kDialogEdge);
  draw_slots(c, text_slots());
  list_.draw_bar(c, kViewWidth - DragList::kBarWidth);
}

}  // namespace tarvolin
