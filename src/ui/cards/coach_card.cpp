/*
 * Shows the coach named by selected[13] and turns presses on his club band and on the "+" buttons
 * into hub navigation. The coach is looked up anew through coach() wherever he is needed, and
 * presses and drawing stop early when it gives -1. The update steps the list, and its offset then
 * places the rows for both the press test and the drawing, so the two agree. The header is painted
 * after the rows, because rows scrolled upwards pass beneath it.
 */
#include "ui/cards/coach_card.h"

#include <array>
#include <cmath>

#include "core/money.h"
#include "platform/rounding.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/cards/card_look.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kFigureCaptions[4] = {
    {"STI", "STI", "STI"}, {"OVR", "OVR", "OVR"}, {"LEV", "LEV", "LEV"}, {"ESP", "ESP", "ESP"}};
constexpr Text3 kTeam{"TEAM: ", "TEAM: ", "TEAM: "};
constexpr Text3 kTitle{"COACH SKILLS", "ABILITA' DEL COACH", "HABILIDADES DEL ENTRENADOR"};
struct CoachSkill {
  CoachCol column;
  Text3 name;
};
// The order here is the order of the rows on screen. The loops, the content height and the press
// test count five rows with a literal 5, which has to change along with this table.
constexpr CoachSkill kSkills[5] = {
    {CoachCol::att, {"Offense", "Attacco", "Ataque"}},
    {CoachCol::dif, {"Defense", "Difesa", "Defensa"}},
    {CoachCol::lg, {"Work with young players", "Lavoro coi giovani", "Trabajo con los jovenes"}},
    {CoachCol::lv, {"Work with veterans", "Lavoro coi veterani", "Trabajo con los veteranos"}},
    {CoachCol::mercato, {"Manager ability", "Abilità di mercato", "Habilidad de mercado"}},
};
// The skill names are listed one by one, so a skill added to kSkills must be added here too to
// reach coach_card_texts.
constexpr Text3 kRows[] = {kFigureCaptions[0], kFigureCaptions[1], kFigureCaptions[2],
                           kFigureCaptions[3], kTeam, kTitle, kSkills[0].name, kSkills[1].name,
                           kSkills[2].name, kSkills[3].name, kSkills[4].name};

constexpr TapArea kAreas[] = {
    {coach_card::kTeamBand, 0, coach_card::kBandTop, kViewWidth, coach_card::kBandBottom},
};
// Within a skill row.
constexpr TapArea kRowAreas[] = {{coach_card::kPlus, 596, 22, 692, 102}};
// The press test and the drawing share this rectangle, 96 by 80, so the button answers where it is
// seen.
constexpr const TapArea& kPlusArea = kRowAreas[0];
// clang-format on

constexpr float kFaceX = 30, kFaceY = 212, kFaceSide = 170;
// With a "+" the bar stops at 570, 26 short of the button at 596; without one it runs on to 686.
constexpr float kBarX = 96, kBarRight = 570, kBarRightAlone = 686;
constexpr Color kBand{52, 64, 92, 255};
constexpr Color kBandText{255, 222, 96, 255};

std::string whole_text(double v) { return number_text(game_round(v)); }

}  // namespace

TextTable coach_card_texts() { return {"coach_card", kRows}; }

std::span<const TapArea> coach_card::areas() { return kAreas; }
std::span<const TapArea> coach_card::row_areas() { return kRowAreas; }

std::array<CoachFigure, 4> coach_figures(const Db& db, int coach) {
  const double lang = db.language;
  // Paired by index with kFigureCaptions, so both lists must keep the same order. The experience
  // is shown as the text the table holds; the overall and the level are rounded to whole numbers.
  const std::string values[4] = {"Dn." + string_thousands(db.stip_from_coach(coach)),
                                 whole_text(db.ab_from_coach(coach)),
                                 whole_text(db.grid_coach.num(CoachCol::level, coach)),
                                 db.grid_coach.str(CoachCol::esperienza, coach)};
  std::array<CoachFigure, 4> out;
  for (size_t k = 0; k < 4; ++k) out[k] = {std::string(pick(kFigureCaptions[k], lang)), values[k]};
  return out;
}

std::string coach_team_line(const Db& db, int coach) {
  const double club = db.team_from_coach(coach);
  return std::string(pick(kTeam, db.language)) +
         (club == kNoClub ? std::string("-") : db.name_from_team(club));
}

coach_card::coach_card(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

int coach_card::coach() const {
  return selected_row(g_.db.selected[13], g_.db.grid_coach, g_.db.tot_coach);
}

bool coach_card::names_a_coach() const { return coach() >= 0; }

bool coach_card::own_coach() const {
  // Compares the selected id itself, and only after it is known to name a row, so a selection that
  // names nobody does not count as the user's coach.
  return names_a_coach() && g_.db.selected[13] == g_.db.id_allenatore;
}

void coach_card::on_back() {
  // Only starts the timer; the navigation happens in on_timer. A back press during the modal lock
  // is dropped, not kept for later.
  if (g_.db.pause == 0) set_timer(kBackTimer, 1);
}

void coach_card::on_timer(int k) {
  if (k == kBackTimer) follow(runtime(), g_, nav::Control::BackOnCoach, this);
}

// The result tells whether the press was taken. A press on the club band counts as taken even when
// the coach has no club and nothing opens.
bool coach_card::on_press(double x, double y) {
  const bool locked = g_.db.pause != 0;
  if (locked || !names_a_coach()) return false;
  if (hit(kAreas, When::Press, x, y, locked) != nullptr) {
    team_band();
    return true;
  }
  // Rows scrolled up lie hidden under the header, so a press above the list's top must not reach
  // their buttons.
  if (!own_coach() || y < kListTop) return false;
  // With the list scrolled by -100, a press at y 750 gives (750 - 540 + 100) / 124 = 2.5, so row
  // 2; its top is at 688, and 62 below that lies within the button's 22 to 102. Rounding down
  // keeps a point above the first row negative, where truncation would make it row 0.
  const int k = static_cast<int>(std::floor((y - kListTop - list_.offset()) / kRowHeight));
  if (k < 0 || k >= 5 || !inside(kPlusArea, x, y - row_top(k))) return false;
  // Every "+" leads to the same list of the coach's skills, off the hub.
  input().consume();
  follow(runtime(), g_, nav::Control::CoachPlus);
  return true;
}

void coach_card::team_band() {
  Db& db = g_.db;
  const double club = db.team_from_coach(coach());
  if (club == kNoClub) return;
  // Worked out before selected[1] is overwritten, since the route can depend on the club selected
  // until now; the new club is in place by the time the step is followed.
  const nav::Step step = nav::navigate(nav_state(g_), nav::Control::CoachTeamRow);
  db.selected[1] = club;
  follow_step(runtime(), g_, step, this);
}

void coach_card::update() {
  list_.set_content_height(5 * kRowHeight);
  list_.step(input(), g_.db.pause == 0);
}

void coach_card::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);
  if (!names_a_coach()) return;
  const int id = coach();
  const bool plus = own_coach();
  // No row is shown as held during the modal lock.
  const int held = db.pause == 0 ? list_.held_row(kRowHeight) : -1;
  const TextStyle label{.size = 28, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  for (int k = 0; k < 5; ++k) {
    const float y = row_top(k);
    // Skips rows wholly out of view; a row partly above the list's top is still drawn and the
    // header covers the rest.
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_row_plate(c, 12, y + 6, kViewWidth - 24, y + kRowHeight - 6, k, k == held);
    const std::string_view name = pick(kSkills[k].name, lang);
    const float right = plus ? kBarRight : kBarRightAlone;
    c.draw_text(34, y + 36, name, fitted(c, name, label, right - 34, 18));
    const double value = db.grid_coach.num(kSkills[k].column, id);
    draw_value_disc(c, 58, y + 82, 26, number_text(value));
    draw_skill_bar(c, kBarX, y + 71, right - kBarX, 22, value);
    if (plus)
      draw_sign_button(c, kPlusArea.left, y + kPlusArea.top, kPlusArea.right - kPlusArea.left,
                       kPlusArea.bottom - kPlusArea.top, "+");
  }
  list_.draw_bar(c, kViewWidth - 10);
  draw_header(c);
}

void coach_card::draw_header(Canvas& c) const {
  const Db& db = g_.db;
  const int id = coach();
  draw_card_panel(c, kTop, kTitleBottom);
  draw_name_bar(
      c, kTop,
      db.grid_coach.str(CoachCol::surname, id) + " " + db.grid_coach.str(CoachCol::name, id),
      kViewWidth - 48);
  // The user's own coach wears the face stored in db.coachface; another coach's face is derived
  // from his row.
  const int face = own_coach() ? to_int(db.coachface) : art::coach_face(id);
  draw_card_face(c, kFaceX, kFaceY, kFaceSide, {art::Family::CoachFace, face});

  const std::array<CoachFigure, 4> figures = coach_figures(db, id);
  // Two columns and two lines: k % 2 picks the column and k / 2 the line, so the fourth tile (k =
  // 3) lands at x 472, y 302.
  for (int k = 0; k < 4; ++k)
    draw_figure_tile(c, 236 + (k % 2) * 236.0f, 206 + (k / 2) * 96.0f, 226, 88, figures[k].caption,
                     figures[k].value);

  // The club band, a link when he has a club.
  c.fill_rect(0, kBandTop, kViewWidth, kBandBottom - kBandTop, kBand);
  const std::string team = coach_team_line(db, id);
  const TextStyle band{.size = 30, .bold = true, .color = kBandText, .valign = VAlign::Middle};
  const float mid = (kBandTop + kBandBottom) / 2;
  c.draw_text(28, mid, team, fitted(c, team, band, kViewWidth - 100, 18));
  // The same test as in team_band, so the mark appears just when a press on the band leads
  // somewhere.
  if (db.team_from_coach(id) != kNoClub) draw_link_mark(c, kViewWidth - 40, mid, kBandText);
  draw_title_bar(c, kBandBottom, kTitleBottom - kBandBottom, pick(kTitle, db.language));
}

}  // namespace tarvolin
