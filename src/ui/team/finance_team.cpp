/*
 * Draws the club's salary summary above a scrolling list of its players' yearly costs. The base
 * class lays out the rows and calls draw_figures for the numbers of each; draw then paints the
 * header over them. The club shown is selected[1], which may differ from the user's own
 * squadra_id, and plus_shown compares the two for both the press and the drawing. Amounts are
 * computed from Db at every draw, so nothing here needs refreshing.
 */
#include "ui/team/finance_team.h"

#include <algorithm>

#include "core/money.h"
#include "platform/rounding.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kCap{"Salary Cap monthly ", "Tetto salariale mensile ", "Limite Salarial Mensual "};
constexpr Text3 kCost{"Salary Cost monthly ", "Costo salariale mensile ",
                      "Coste Salarial Mensual "};
constexpr Text3 kFree{"Salary Available monthly ", "Salario disponibile mensile ",
                      "Salario Libre Mensual "};
constexpr Text3 kCaptions[] = {{"NAME", "NOME", "NOMBRE"},
                               {"YEAR1", "ANNO1", "ANO1"},
                               {"YEAR2", "ANNO2", "ANO2"},
                               {"YEAR3", "ANNO3", "ANO3"},
                               {"YEAR4", "ANNO4", "ANO4"}};
constexpr Text3 kRows[] = {kCap,         kCost,        kFree,        kCaptions[0],
                           kCaptions[1], kCaptions[2], kCaptions[3], kCaptions[4]};

constexpr float kPlusSide = 84;
// Centres the "+" on the three summary lines: 3 * 46 = 138 high, less 84, leaves 27 above and
// below.
constexpr float kPlusTop =
    finance_team::kLinesTop + (3 * finance_team::kLineHeight - kPlusSide) / 2;
constexpr TapArea kAreas[] = {
    {finance_team::kPlus, kViewWidth - 24 - kPlusSide, kPlusTop, kViewWidth - 24,
     kPlusTop + kPlusSide},
};

// The centres of the four years' columns.
constexpr float kYearX[] = {294, 408, 522, 636};

constexpr Color kCapBlue{120, 180, 255, 255};
constexpr Color kCostRed{255, 118, 104, 255};
constexpr Color kFreeGreen{104, 220, 130, 255};

}  // namespace

// A cap of 500 with wages of 620 gives 0, not -120.
double salary_headroom(double cap, double wages) { return std::max(0.0, cap - wages); }

std::array<double, 4> contract_years(double salary, double days_left) {
  // 600 days are 1.64 years, rounded to 2, so two years are filled; 500 days are 1.37, rounded to
  // 1, so the second year is 0. The first year is filled whatever the days left.
  const double years = game_round(days_left / 365);
  const double a = 12 * salary;
  return {a, years >= 2 ? a : 0, years >= 3 ? a : 0, years >= 4 ? a : 0};
}

TextTable finance_team_texts() { return {"finance_team", kRows}; }

std::span<const TapArea> finance_team::areas() { return kAreas; }

// tm_opz_sel 2 as a card opens: its back key brings this tab back.
finance_team::finance_team(Game& g)
    : PlayerListTab(g, kListTop, kRowHeight, nav::Control::FinancePlayer, true) {
  // The first year's column is centred at 294 and its figures may be 110 wide, so they start at
  // 239; names end at 232 to stay clear of them.
  name_right_ = 232;
}

bool finance_team::plus_shown() const { return g_.db.selected[1] == g_.db.squadra_id; }

bool finance_team::on_press(double x, double y) {
  // On another club's page the "+" is not drawn, so its area must not answer either. False leaves
  // the press untaken.
  if (!plus_shown() || hit(kAreas, When::Press, x, y, g_.db.pause != 0) == nullptr) return false;
  // To the diamond spending screen's club boosts, back on this tab at code 0.
  follow(runtime(), g_, nav::Control::FinancePlus);
  return true;
}

void finance_team::draw_figures(Canvas& c, int p, float mid) {
  const Db& db = g_.db;
  const std::array<double, 4> years =
      contract_years(db.stip_from_player(p), db.scadenza_from_player(p));
  for (int k = 0; k < 4; ++k) {
    const std::string v = string_thousands(years[k]);
    const TextStyle s{.size = 24,
                      .bold = true,
                      .color = years[k] == 0 ? kRowSubtle : kRowText,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
    // Columns stand 114 apart and figures are fitted to 110, so neighbouring amounts keep a gap of
    // at least 4 as long as the fitting can hold them to that width.
    c.draw_text(kYearX[k], mid, v, fitted(c, v, s, 110, kSmallestAmount));
  }
}

void finance_team::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  const double club = db.selected[1];
  // The rows go first: the filled strip below then hides the part of a row scrolled up under the
  // header. Drawn after the header, rows would cover its lines.
  draw_rows(c);
  // The header over the list: the three lines, the "+" and the captions.
  c.fill_rect(0, kTop, kViewWidth, kCaptionTop - kTop, kHubBackTop);
  const double cap = db.tetto_from_team(club), wages = db.stip_from_team(club);
  const Text3* lines[] = {&kCap, &kCost, &kFree};
  const double values[] = {cap, wages, salary_headroom(cap, wages)};
  const Color colours[] = {kCapBlue, kCostRed, kFreeGreen};
  // With the "+" shown, the lines end 16 before its left edge; without it they may run to the
  // right margin.
  const float width = (plus_shown() ? kAreas[0].left - 16 : kViewWidth - 24) - kNameLeft;
  for (int k = 0; k < 3; ++k) {
    const std::string text = std::string(pick(*lines[k], lang)) + string_thousands(values[k]);
    const TextStyle s{.size = 28, .bold = true, .color = colours[k], .valign = VAlign::Middle};
    c.draw_text(kNameLeft, kLinesTop + (k + 0.5f) * kLineHeight, text,
                fitted(c, text, s, width, kSmallestAmount));
  }
  if (plus_shown()) {
    const TapArea& a = kAreas[0];
    art::draw_picture(c, {art::Family::Icon, art::kIconPlus}, a.left, a.top, a.right - a.left);
  }
  draw_captions(c, kCaptionTop, kCaptionHeight, kCaptions, kYearX);
}

}  // namespace tarvolin
