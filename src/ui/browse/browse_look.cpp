/*
 * Shared drawing helpers for the list screens, with no state of their own: whatever they show
 * comes in through the arguments or is read from the game. draw_player_row is composed of the
 * others, a plate first and then the emblem, number, name, role and three figures over it. Each
 * helper paints its background before its text, so a caller must draw the backdrop before the
 * rows.
 */
#include "ui/browse/browse_look.h"

#include <algorithm>

#include "platform/rounding.h"
#include "ui/art/badges.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Color kPlateA{244, 246, 250, 255};
constexpr Color kPlateB{226, 232, 242, 255};
constexpr Color kPlateEdge{180, 190, 206, 255};
constexpr Color kDisc{30, 38, 56, 255};

}  // namespace

void draw_backdrop(Canvas& c, float top, float bottom) {
  c.vertical_gradient(0, top, kViewWidth, bottom - top, kHubBackTop, kHubBackBottom);
}

void draw_title_bar(Canvas& c, float top, float height, std::string_view text) {
  c.fill_rect(0, top, kViewWidth, height, kTitleBar);
  c.fill_rect(0, top + height - 2, kViewWidth, 2, kShadow, 0.5f);
  // The wrap width leaves a margin of 20 at each end of the bar.
  const TextStyle s{.size = kTextMedium,
                    .bold = true,
                    .color = kWhite,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle,
                    .wrap_width = kViewWidth - 40};
  c.draw_text(kViewWidth / 2.0f, top + height / 2, text, s);
}

void draw_row_plate(Canvas& c, float left, float top, float right, float bottom, int index,
                    bool pressed) {
  const float w = right - left, h = bottom - top;
  c.fill_round_rect(left + 2, top + 4, w, h, 12, kShadow, 0.3f);
  // The pressed colour wins over the alternation, so a held row looks the same at odd and even
  // places.
  c.fill_round_rect(left, top, w, h, 12, pressed ? kPressed : index % 2 ? kPlateB : kPlateA);
  c.outline_round_rect(left, top, w, h, 12, kPlateEdge, 1);
}

void draw_figure(Canvas& c, float x, float label_y, float figure_y, std::string_view label,
                 std::string_view figure, float figure_size) {
  // The label is 0.6 of the figure's size: a figure of 30 has a label of 18.
  const TextStyle l{.size = figure_size * 0.6f,
                    .bold = true,
                    .color = kRowSubtle,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle};
  const TextStyle f{.size = figure_size,
                    .bold = true,
                    .color = kRowText,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle};
  c.draw_text(x, label_y, label, l);
  c.draw_text(x, figure_y, figure, f);
}

void draw_player_row(Canvas& c, const Game& g, int player, float top, float height, float right,
                     int index, bool pressed) {
  const Db& db = g.db;
  const double lang = db.language;
  // The plate is 5 shorter than the row at top and bottom, which leaves a gap of 10 between
  // neighbouring plates.
  draw_row_plate(c, 10, top + 5, right, top + height - 5, index, pressed);
  const float mid = top + height / 2, emblem = 70;
  // A player who is not available shows the injury icon instead of his club, so the club is looked
  // up only in the other branch.
  if (db.inj_from_player(player) != kAvailable) {
    art::draw_picture(c, {art::Family::Icon, art::kIconInjury}, 22, mid - emblem / 2, emblem);
  } else {
    const double club = db.team_from_player(player);
    art::draw_badge(c, db, club == kNoClub ? art::kFreeAgentsBadge : club, 22, mid - emblem / 2,
                    emblem);
  }
  c.fill_circle(132, mid, 27, kDisc);
  const TextStyle number{.size = 24,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
  c.draw_text(132, mid, db.numero_from_player(player),
              fitted(c, db.numero_from_player(player), number, 46));
  // The three columns take the last 250 units. With `right` at 700 they start at 450 and are
  // centred on 495, 575 and 655, and the name, which begins at 174, may be 266 wide and so ends 10
  // before them.
  const float figures = right - 250;
  const std::string name = short_name(db.surname_from_player(player), db.name_from_player(player));
  const TextStyle name_style{.size = 30, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  c.draw_text(174, mid - 17, name, fitted(c, name, name_style, figures - 184));
  // The clamp keeps the index within 0 to 4 even when the stored role is out of range.
  const int role = std::clamp(to_int(db.ruolo_from_player(player)), 1, 5);
  const TextStyle role_style{.size = 23, .color = kRowSubtle, .valign = VAlign::Middle};
  c.draw_text(174, mid + 20, pick(kRoleNames[role - 1], lang), role_style);
  const Text3* labels[] = {&kOvr, &kCond, &kAge};
  // Overall and condition are rounded for display, while the age is shown as stored.
  const double values[] = {game_round(db.ovr_from_player(player)),
                           game_round(db.cond_from_player(player)), db.age_from_player(player)};
  for (int k = 0; k < 3; ++k)
    draw_figure(c, figures + 45 + k * 80, mid - 20, mid + 16, pick(*labels[k], lang),
                number_text(values[k]), 32);
}

}  // namespace tarvolin
