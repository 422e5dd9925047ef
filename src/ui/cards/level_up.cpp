/*
 * Lets the user spend the points of a new coach level, one tap at a time. Creating the screen
 * fills the points and opens the message; from then on the update turns a tapped row into one call
 * of Punto_Livello_Coach, provided the modal lock is off and points remain. The last point starts
 * a timer, and its end leads back to the hub. Drawing reads the skills from db each time and keeps
 * no copy of them.
 */
#include "ui/cards/level_up.h"

#include "core/rooms.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "season/coach_levels.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kOpening{
    "New level as coach!!! You can assign 5 points to your coach's skills!",
    "Nuovo livello di esperienza come coach!!! Puoi assegnare 5 punti alle tue abilità come coach!",
    "Nuevo nivel de experiencia como entrenador!” Puedes asignar 5 puntos a tus habilidades de entrenador!"};
constexpr Text3 kAvailablePoints{"AVAILABLE POINTS ", "PUNTI DISPONIBILI ", "DISPONIBILIDAD PUNTOS "};
// In the order of the coach's skill columns, as Punto_Livello_Coach numbers them 1 to 5.
constexpr Text3 kSkills[5] = {
    {"Offense", "Attacco", "Ataque"},
    {"Defense", "Difesa", "Defensa"},
    {"Rookies training", "Lavoro coi giovani", "Entrenamiento con los jovenes"},
    {"Veterans training", "Lavoro coi veterani", "Entrenamientos con los veteranos"},
    {"Market Ability", "Capacità di mercato", "Capacidades en el mercado"}};
// Index k stands for the same skill here, in kSkills and, as k + 1, in the call to
// Punto_Livello_Coach; reordering one alone would show one skill and raise another.
constexpr CoachCol kColumns[5] = {CoachCol::att, CoachCol::dif, CoachCol::lg, CoachCol::lv,
                                  CoachCol::mercato};
constexpr Text3 kRows[] = {kOpening, kAvailablePoints, kSkills[0], kSkills[1], kSkills[2],
                           kSkills[3], kSkills[4]};
// clang-format on

constexpr Color kBar{40, 52, 78, 255};
constexpr float kBadge = 140;

}  // namespace

TextTable level_up_texts() { return {"level_up", kRows}; }

level_up::level_up(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

void level_up::on_create() {
  points = kPoints;
  // Set once, as the five rows do not change while the screen is open.
  list_.set_content_height(5 * kRowHeight);
  message_box(g_, pick(kOpening, g_.db.language));
}

void level_up::on_timer(int k) {
  if (k != kReturnTimer) return;
  // If the sponsor choice is already the current room, the jump is left out, so that the hub does
  // not replace it.
  if (runtime().current_room() != kRoomSponsorChoice) runtime().goto_room(kRoomHub);
}

void level_up::update() {
  const bool unlocked = g_.db.pause == 0;
  list_.step(input(), unlocked);
  // Once the points are gone the list can still be scrolled, but further taps during the 16 frames
  // of waiting neither spend a point nor start the timer again.
  if (!unlocked || points <= 0) return;
  const int k = list_.tapped_row(kRowHeight);
  if (k < 0 || k >= 5) return;
  --points;
  // The skills are numbered from 1: a tap on the third row has k = 2 and passes 3, for the column
  // lg.
  Punto_Livello_Coach(g_, k + 1);
  if (points == 0) set_timer(kReturnTimer, kReturnFrames);
}

void level_up::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, 0, kViewHeight);
  const int coach = row_of(db.id_allenatore);
  // A row lights up under the finger only while a tap on it could still spend a point.
  const int held = db.pause == 0 && points > 0 ? list_.held_row(kRowHeight) : -1;
  const TextStyle label{.size = 34, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  const TextStyle value{.size = 40,
                        .bold = true,
                        .color = kRowText,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  for (int k = 0; k < 5; ++k) {
    const float y = row_top(k);
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_row_plate(c, 16, y + 8, kViewWidth - 16, y + kRowHeight - 8, k, k == held);
    const float mid = y + kRowHeight / 2;
    const std::string_view name = pick(kSkills[k], lang);
    // The name starts at 44 and ends at least 206 from the right edge, while the badge starts 180
    // from it, which leaves a gap of 26.
    c.draw_text(44, mid, name, fitted(c, name, label, kViewWidth - kBadge - 110, 20));
    const float bx = kViewWidth - 40 - kBadge;
    art::draw_picture(c, {art::Family::Icon, art::kIconExperience}, bx, mid - kBadge / 2, kBadge);
    const std::string figure = number_text(db.grid_coach.num(kColumns[k], coach));
    // The figure gets half the badge's width, to stay within the picture.
    c.draw_text(bx + kBadge / 2, mid + 8, figure, fitted(c, figure, value, kBadge * 0.5f, 16));
  }
  list_.draw_bar(c, kViewWidth - 10);

  // The points left, one star each.
  c.fill_round_rect(16, kBarTop, kViewWidth - 32, kBarBottom - kBarTop, 20, kBar);
  c.outline_round_rect(16, kBarTop, kViewWidth - 32, kBarBottom - kBarTop, 20, kGoldLine, 2);
  const TextStyle bar{.size = 36,
                      .bold = true,
                      .color = kCaptionText,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  const std::string_view text = pick(kAvailablePoints, lang);
  c.draw_text(kViewWidth / 2.0f, kBarTop + 52, text, fitted(c, text, bar, kViewWidth - 80, 20));
  constexpr float kStar = 84;
  // Stars are 84 wide and 96 apart. For five, half of 5 * 96 is 240, and the 6 takes back half of
  // the gap that would follow the last star: the row starts 234 left of the middle and is 468
  // wide, so it is centred.
  const float left = kViewWidth / 2.0f - points * (kStar + 12) / 2 + 6;
  for (int k = 0; k < points; ++k)
    art::draw_picture(c, {art::Family::Icon, art::kIconStar}, left + k * (kStar + 12), kBarTop + 88,
                      kStar);
}

}  // namespace tarvolin
