/*
 * Lays out, paints and answers the six-row championship picker. One constant table, kAreas, feeds
 * the press test, the panels and the names, so a row's touch area and its picture move together. A
 * row's id is also its row in grid_champ, and on_press hands it to the next room through
 * selected[0]. Text slots are built anew on each draw, so the heading follows the current
 * language.
 */
#include "ui/start/choose_champ_menu.h"

#include "core/rooms.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

constexpr Text3 kHeading{"CHOOSE YOUR#CHAMPIONSHIP", "SCEGLI IL TUO#CAMPIONATO", "ELIGE TU LIGA"};
constexpr Text3 kRows[] = {kHeading};

constexpr float kLeft = 40, kRight = 680, kTop = 250, kRowH = 150, kStep = 166;
// The id and the place are independent: row(5, 0) is championship 5 at 250 to 400, row(0, 5) is
// championship 0 at 1080 to 1230. The step of 166 against a height of 150 leaves a gap of 16
// between rows.
constexpr TapArea row(int champ, int k) {
  return {champ, kLeft, kTop + kStep * k, kRight, kTop + kStep * k + kRowH};
}
// League A first, down to First Division Gr.A.
constexpr TapArea kAreas[] = {row(5, 0), row(4, 1), row(3, 2), row(2, 3), row(1, 4), row(0, 5)};

constexpr Color kRowTop{44, 62, 100, 255};
constexpr Color kRowBottom{26, 36, 62, 255};
constexpr Color kTopLeagueTop{120, 86, 24, 255};
constexpr Color kTopLeagueBottom{70, 48, 12, 255};

// League A five stars, down to one for the First Division.
int stars(int champ) { return champ >= 2 ? champ : 1; }

}  // namespace

TextTable choose_champ_texts() { return {"championship choice", kRows}; }
std::span<const TapArea> choose_champ_menu::areas() { return kAreas; }

bool choose_champ_menu::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  // Stored before the room changes, because the club choice filters its clubs by selected[0] when
  // it is created.
  g_.db.selected[0] = a->id;
  runtime().goto_room(kRoomTeamChoice);
  return true;
}

std::vector<TextSlot> choose_champ_menu::text_slots() const {
  std::vector<TextSlot> slots;
  const TextStyle heading{.size = 52,
                          .bold = true,
                          .color = Color{255, 214, 120, 255},
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
  slots.push_back({std::string(pick(kHeading, g_.db.language)),
                   heading,
                   kViewWidth / 2.0f,
                   125,
                   {20, 20, 700, 230}});
  for (const TapArea& a : kAreas) {
    const TextStyle name{.size = kTextLarge,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
    slots.push_back({g_.db.grid_champ.str(ChampCol::name, a.id),
                     name,
                     (a.left + a.right) / 2,
                     a.top + 58,
                     {a.left + 10, a.top + 10, a.right - 10, a.top + 100}});
  }
  return slots;
}

void choose_champ_menu::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.6f);
  for (const TapArea& a : kAreas) {
    const float w = a.right - a.left, h = a.bottom - a.top;
    const bool top = a.id == 5;
    c.fill_round_rect(a.left + 4, a.top + 8, w, h, 26, kShadow, 0.4f);
    art::draw_panel(c, a.left, a.top, w, h, 26, top ? kTopLeagueTop : kRowTop,
                    top ? kTopLeagueBottom : kRowBottom);
    c.outline_round_rect(a.left, a.top, w, h, 26, kDialogEdge, 2, top ? 1 : 0.5f);
    const int n = stars(a.id);
    // Centres n stars of 34 with gaps of 6. Five stars take 5 * 34 + 4 * 6 = 194, so they start at
    // 360 - 97 = 263.
    const float side = 34, x0 = (a.left + a.right) / 2 - (n * side + (n - 1) * 6) / 2;
    for (int k = 0; k < n; ++k)
      art::draw_picture(c, {art::Family::Icon, art::kIconStar}, x0 + k * (side + 6), a.top + 100,
                        side);
  }
  draw_slots(c, text_slots());
}

}  // namespace tarvolin
