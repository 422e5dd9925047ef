/*
 * Spreads a club's training hours over the fifteen skills of the card's order, with a minus and a
 * plus button on each row of a draggable list. The hours live in db.trainin and the total in
 * db.tot_ore, and drawing reads both again on every call, so a tap needs no refresh. on_press
 * handles the bar that leads to the extra training, while update moves the list and hands a tapped
 * row to tap_row. Both the plus button and the totals panel rely on Ore_Disponibili, whose result
 * is used here as the hours already spent, despite its name.
 */
#include "ui/cards/training.h"

#include <algorithm>
#include <cmath>

#include "platform/rounding.h"
#include "season/training.h"
#include "ui/art/icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/cards/card_look.h"
#include "ui/cards/skill_names.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kTotal{"TOTAL HOURS", "ORE TOTALI", "TOTAL DE HORAS"};
constexpr Text3 kUsed{"USED HOURS", "ORE SPESE", "HORAS USADAS"};
constexpr Text3 kAvailableHours{"AVAILABLE HOURS", "ORE DISPONIBILI", "HORAS DISPONIBLES"};
constexpr Text3 kExtra{"EXTRA TRAINING", "ALLENAMENTO EXTRA", "ENTRENAMIENTO EXTRA"};
// The planner names the three-point shot its own way in Spanish.
constexpr Text3 kThreePoint{"3-point Shot", "Tiro da 3", "Tiro de 3"};
// Holds the planner's own captions only; the other fourteen row names come from kPlayerSkills and
// are not listed here.
constexpr Text3 kRows[] = {kTotal, kUsed, kAvailableHours, kExtra, kThreePoint};

constexpr TapArea kAreas[] = {
    {training::kExtraBar, 0, training::kBarTop, kViewWidth, training::kBarBottom, When::Press,
     Edge::Strict, false, &kExtra},
};
// The vertical bounds count from the top of a row, not of the screen: tap_row subtracts the row's
// top before testing, and draw adds it.
constexpr TapArea kRowAreas[] = {{training::kMinus, 304, 14, 364, 78, When::Release},
                                 {training::kPlus, 534, 14, 594, 78, When::Release}};
// These two names depend on the order of kRowAreas. Taps and drawing both go through them, so a
// button moved in the table moves in both.
constexpr const TapArea& kMinusArea = kRowAreas[0];
constexpr const TapArea& kPlusArea = kRowAreas[1];
// clang-format on

constexpr Color kPanelFill{40, 52, 78, 255};
constexpr Color kBarFill{52, 120, 200, 255};
constexpr Color kBarTopColour{92, 160, 236, 255};
constexpr Color kFrame{150, 160, 176, 255};
constexpr Color kHours{70, 150, 90, 255};

// The training entry of row k (0 to 14): entries 1 to 15 in the card's order.
double& hours_of(Db& db, int k) { return db.trainin[static_cast<size_t>(k + 1)]; }
double hours_at(const Db& db, int k) { return db.trainin[static_cast<size_t>(k + 1)]; }

std::string_view row_name(int k, double lang) {
  // Index 3 is the three-point entry of kPlayerSkills; if that list is reordered, this number must
  // follow.
  return pick(k == 3 ? kThreePoint : kPlayerSkills[k].name, lang);
}

}  // namespace

TextTable training_texts() { return {"training", kRows}; }

std::span<const TapArea> training::areas() { return kAreas; }
std::span<const TapArea> training::row_areas() { return kRowAreas; }

float training::hour_width(double tot_ore) {
  // Rounding up makes the full total reach at least the frame's end instead of stopping short of
  // it. A total of zero or less gives the whole frame's width and avoids the division.
  return tot_ore > 0 ? static_cast<float>(std::ceil(kFrameWidth / tot_ore)) : kFrameWidth;
}

training::training(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

bool training::on_press(double x, double y) {
  if (hit(kAreas, When::Press, x, y, g_.db.pause != 0) == nullptr) return false;
  // Off the hub to the club's boosts; the hub reopens the planner on the way back.
  input().consume();
  follow(runtime(), g_, nav::Control::TrainingExtra);
  return true;
}

void training::tap_row(int row, double x, double y) {
  Db& db = g_.db;
  // A reference into the table, so the changes below are stored at once.
  double& hours = hours_of(db, row);
  const double top = row_top(row);
  if (inside(kMinusArea, x, y - top)) {
    if (hours > 0) hours -= 1;
  } else if (inside(kPlusArea, x, y - top)) {
    // The test comes before the hour is added: with a total of 40, 39 spent hours allow one more,
    // and at 40 the tap does nothing.
    if (Ore_Disponibili(g_) < db.tot_ore) hours += 1;
  }
}

void training::update() {
  const bool unlocked = g_.db.pause == 0;
  list_.set_content_height(15 * kRowHeight);
  // The list is stepped even while paused, with the flag telling it so; taps are read only after
  // the return below.
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  // The range check keeps a result that is no row away from the table.
  if (k >= 0 && k < 15) tap_row(k, input().x(), input().y());
}

void training::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);

  const float per_hour = hour_width(db.tot_ore);
  // The same condition as in tap_row, worked out once for all the plus buttons; minus depends on
  // its own row's hours.
  const bool room = Ore_Disponibili(g_) < db.tot_ore;
  const TextStyle label{
      .size = 26, .bold = true, .color = kRowText, .valign = VAlign::Middle, .wrap_width = 270};
  const TextStyle hours_style{.size = 30,
                              .bold = true,
                              .color = kRowText,
                              .halign = HAlign::Center,
                              .valign = VAlign::Middle};
  for (int k = 0; k < 15; ++k) {
    const float y = row_top(k);
    // Skips rows wholly outside the list; one partly above it is still drawn, and the header
    // painted later covers the overlap.
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_row_plate(c, 10, y + 5, kViewWidth - 20, y + kRowHeight - 5, k);
    const float mid = y + kRowHeight / 2;
    const std::string_view name = row_name(k, lang);
    c.draw_text(26, mid, name, fitted(c, name, label, 270, 17, kRowHeight - 14));
    const double hours = hours_at(db, k);
    draw_sign_button(c, kMinusArea.left, y + kMinusArea.top, kMinusArea.right - kMinusArea.left,
                     kMinusArea.bottom - kMinusArea.top, "-", hours > 0);
    c.fill_round_rect(kFrameLeft, mid - 14, kFrameWidth, 28, 8, kWhite);
    c.outline_round_rect(kFrameLeft, mid - 14, kFrameWidth, 28, 8, kFrame, 1.5f);
    // Each hour draws its share of the frame; more hours than the total run past it.
    const float w =
        std::min(per_hour * static_cast<float>(std::max(0.0, hours)), kViewWidth - kFrameLeft);
    if (w > 0) {
      // The radius shrinks with a narrow bar: a width of 6 gets 3 instead of 8.
      c.fill_round_rect(kFrameLeft, mid - 14, w, 28, std::min(8.0f, w / 2), kBarFill);
      // The highlight is inset by 3 on both sides, so the width test keeps w - 6 above 2.
      if (w > 8) c.vertical_gradient(kFrameLeft + 3, mid - 12, w - 6, 10, kBarTopColour, kBarFill);
    }
    draw_sign_button(c, kPlusArea.left, y + kPlusArea.top, kPlusArea.right - kPlusArea.left,
                     kPlusArea.bottom - kPlusArea.top, "+", room);
    art::draw_picture(c, {art::Family::Icon, art::kIconClock}, 602, mid - 19, 38);
    c.draw_text(670, mid, number_text(game_round(hours)), hours_style);
  }
  list_.draw_bar(c, kViewWidth - 10);

  // The totals, and the bar to the extra training.
  c.fill_rect(0, kTop, kViewWidth, kListTop - kTop, kHubBackTop);
  c.fill_round_rect(14, kPanelTop, kViewWidth - 28, kPanelBottom - kPanelTop, 16, kPanelFill);
  c.outline_round_rect(14, kPanelTop, kViewWidth - 28, kPanelBottom - kPanelTop, 16, kGoldLine, 2);
  const double used = Ore_Disponibili(g_);
  const Text3* captions[3] = {&kTotal, &kUsed, &kAvailableHours};
  // The last value goes negative when more is spent than the total: 40 less 45 gives -5, shown in
  // red by the loop below.
  const double values[3] = {db.tot_ore, used, db.tot_ore - used};
  const TextStyle cap{.size = 30, .bold = true, .color = kWhite, .valign = VAlign::Middle};
  TextStyle figure{.size = 36, .bold = true, .halign = HAlign::Right, .valign = VAlign::Middle};
  for (int k = 0; k < 3; ++k) {
    const float mid = kPanelTop + 34 + k * 59.0f;
    c.draw_text(40, mid, pick(*captions[k], lang), cap);
    figure.color = k == 2 && values[k] < 0 ? kTintRed : k == 2 ? kTintYellow : kWhite;
    c.draw_text(kViewWidth - 44, mid, number_text(game_round(values[k])), figure);
  }
  const TapArea& bar = kAreas[0];
  // The bar is drawn 14 in from both sides, but its tap area spans the full width of the view.
  c.fill_round_rect(14, bar.top, kViewWidth - 28, bar.bottom - bar.top, 18, kHours);
  c.vertical_gradient(20, bar.top + 4, kViewWidth - 40, (bar.bottom - bar.top) * 0.5f,
                      Color{110, 196, 128, 255}, kHours);
  const TextStyle extra{.size = 32,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const std::string_view text = pick(kExtra, lang);
  c.draw_text(kViewWidth / 2.0f, (bar.top + bar.bottom) / 2, text,
              fitted(c, text, extra, kViewWidth - 80, 18));
  c.fill_rect(0, kListTop - 4, kViewWidth, 3, kGoldLine);
}

}  // namespace tarvolin
