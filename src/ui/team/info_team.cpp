/*
 * Shows one club's facts as a scrolling list of captioned lines, some of which lead to other
 * screens. info_values turns the state into eleven texts whose positions match the captions in
 * kTexts, and draw pairs the two by line number. Taps on the championship and coach lines are
 * taken in update from the list, so that scrolling and tapping share one gesture, while the "+"
 * buttons act in on_press. The club is selected[1] throughout. Both the links and the buttons
 * write or read Db directly and then hand over to follow.
 */
#include "ui/team/info_team.h"

#include <cmath>

#include "core/money.h"
#include "platform/rounding.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"
#include "ui/team/team_card.h"

namespace tarvolin {

namespace {

// clang-format off
// Every text of the tab in one block: the captions, then the season goals, the board's
// confidence and the reputation, each in the order of its codes.
constexpr Text3 kTexts[] = {
    // The eleven captions.
    {"CHAMPIONSHIP", "CAMPIONATO", "LIGA"},
    {"PRESIDENT", "PRESIDENTE", "PRESIDENTE"},
    {"COACH", "ALLENATORE", "ENTRENADOR"},
    {"SPONSOR", "SPONSOR", "SPONSOR"},
    {"REPUTATION", "FAMA", "FAMA"},
    {"CURRENT GOAL", "OBIETTIVO ATTUALE", "OBJETIVO"},
    {"CEO TRUST", "FIDUCIA", "CONFIANZA DEL EXECUTIVO"},
    {"BUDGET (TO BUY NEW PLAYERS)", "BUDGET PER GLI ACQUISTI", "BUDGET PARA LAS COMPRAS"},
    {"FINANCES", "FINANZE", "FINANZAS"},
    {"SALARY CAP MONTHLY", "TETTO STIPENDI MENSILE", "TECHO SALARIOS MENSUAL"},
    {"SALARY COST MONTHLY", "SPESA STIPENDI MENSILE", "COSTE SALARIOS MENSUAL"},
    // Season goals 0 to 5.
    {"No one", "Nessuno", "Ninguno"},
    {"Championship Win", "Vittoria del Campionato", "Victoria de la Liga"},
    {"Promotion", "Promozione di categoria", "Promocion de categoria"},
    {"Dignified Position", "Dignitosa posizione", "Calificacion digna"},
    {"Quiet Position", "Tranquilla posizione", "Calificacion tranquila"},
    {"Anchor", "Salvezza", "Permanencia en la categoria"},
    // The board's confidence 0 to 10.
    {"Unknown", "Sconosciuta", "Desconocidas"},
    {"Furious CEO!", "Dirigenza Furiosa!", "Ejecutivo Furioso!"},
    {"Very Disappointed", "Molto Delusa", "Muy Decepcionada"},
    {"Disappointed", "Delusa", "Decepcionada"},
    {"Dislike", "Dispiaciuta", "Un pelin decepcionada"},
    {"Indifferent", "Indifferente", "Indiferente"},
    {"Pleased", "Compiaciuta", "Satisfecha"},
    {"Happy", "Felice", "Feliz"},
    {"Very Happy", "Molto Felice", "Muy Feliz"},
    {"Enthusiastic", "Entusiasta", "Entusiasta"},
    {"Over the moon", "Al settimo Cielo", "Tocando el cielo con los dedos"},
    // Reputation 0 to 20.
    {"Unknown", "Sconosciuta", "Desconocida"},
    {"Aberrant", "Aberrante", "Peor que pesima"},
    {"Shameless", "Invereconda", "Indecente"},
    {"Lowest", "Infima", "Pesima"},
    {"Very Low", "Molto Bassa", "Muy Baja"},
    {"Low", "Bassa", "Baja"},
    {"Medium-Low", "Medio-Bassa", "Medio-Baja"},
    {"Decent", "Discreta", "Discreta"},
    {"More than Decent", "Più che discreta", "Mas que discreta"},
    {"Good", "Buona", "Buena"},
    {"More than Good", "Più che buona", "Muy buena"},
    {"First-Rate", "Ottima", "Mas que muy buena"},
    {"Excellent", "Eccellente", "Excelente"},
    {"Superlative", "Superlativa", "Mas que excelente"},
    {"Mythical", "Mitica", "Mitica"},
    {"Legendary", "Leggendaria", "Legendaria"},
    {"Absolute", "Assoluta", "Absoluta"},
    {"Transcendental", "Trascendentale", "Trascendental"},
    {"Universal", "Universale", "Universal"},
    {"Multiversal", "Multiversale", "Multiversal"},
    {"Beyond space and time", "Al di là dello spazio e del tempo", "Mas alla del espacio y del tiempo"},
};
// clang-format on
constexpr int kCaptions = 0, kGoals = 11, kConfidence = 17, kFame = 28;
// Guards the block starts: 11 captions, 6 goals and 11 confidence words put the reputation at 28,
// and its 21 words, codes 0 to 20, must end the table. It catches a wrong total, not two entries
// swapped.
static_assert(std::size(kTexts) == kFame + 21);

constexpr float kPlusSide = 64, kPlusRight = kViewWidth - 28;
constexpr float kPlusInset = (info_team::kLineHeight - kPlusSide) / 2;
// Measured from the top of the list's content, not of the view; on_press and draw add the scrolled
// origin themselves.
constexpr float plus_top(int line) { return line * info_team::kLineHeight + kPlusInset; }
// From the list's top; hit with the list's scrolled origin.
constexpr TapArea kAreas[] = {
    {info_team::kPlusBudget, kPlusRight - kPlusSide, plus_top(info_team::kBudgetLine), kPlusRight,
     plus_top(info_team::kBudgetLine) + kPlusSide},
    {info_team::kPlusFinances, kPlusRight - kPlusSide, plus_top(info_team::kFinancesLine),
     kPlusRight, plus_top(info_team::kFinancesLine) + kPlusSide},
    {info_team::kPlusCap, kPlusRight - kPlusSide, plus_top(info_team::kCapLine), kPlusRight,
     plus_top(info_team::kCapLine) + kPlusSide},
};

constexpr Color kLineA{236, 239, 244, 255};
constexpr Color kLineB{214, 219, 227, 255};
// Ends the upper gradient and starts the lower one, so the two halves meet without a seam.
constexpr Color kMidGrey{150, 156, 166, 255};

// A code that names a word: a whole number from 0 to last; -1 for anything else.
int word_code(double v, int last) {
  // The range is tested before the conversion, so a huge value does not reach to_int, and a NaN
  // fails the comparisons and gives -1. 3.0 gives 3; 2.5 gives -1.
  return v >= 0 && v <= last && v == std::floor(v) ? to_int(v) : -1;
}

std::string_view word(int first, int code, double language) {
  // A code of -1 gives an empty text, so an unknown value leaves its line blank instead of reading
  // outside the table. Reputation 7 reads kTexts[28 + 7], "Decent".
  return code < 0 ? std::string_view() : pick(kTexts[first + code], language);
}

std::string money(double n) { return string_thousands(n) + " Dn"; }

// Used for both the coach's name and the tap on his line, so a line showing "-" opens no card. The
// range test also covers a number that has no row in the coach table.
bool has_coach(const Db& db, double club) {
  const double coach = db.coach_from_team(club);
  return coach != kNoClub && db.grid_coach.in_range(0, row_of(coach));
}

}  // namespace

std::string_view fame_word(double fame, double language) {
  return word(kFame, word_code(fame, 20), language);
}

// Goal 2 reads kTexts[11 + 2], "Promotion"; goal 6 is out of range and gives an empty text.
std::string_view objective_word(double goal, double language) {
  return word(kGoals, word_code(goal, 5), language);
}

std::string_view confidence_word(double confidence, double language) {
  // The board's warning value reads as its furious word.
  return word(kConfidence, word_code(confidence == 1.99 ? 1 : confidence, 10), language);
}

// The index of each value is its line on the tab and must follow the order of the captions in
// kTexts; a line inserted here needs its caption at the same place, and the line constants and
// kLines adjusted with it.
std::array<std::string, info_team::kLines> info_values(const Db& db, double club, double language) {
  std::array<std::string, info_team::kLines> v;
  v[0] = number_text(db.pos_from_team(club)) + "^ in " + league_of(db, club);
  v[1] = db.pres_from_team(club);
  if (has_coach(db, club)) {
    const int coach = row_of(db.coach_from_team(club));
    v[2] = db.grid_coach.str(CoachCol::surname, coach) + " " +
           db.grid_coach.str(CoachCol::name, coach);
  } else {
    v[2] = "-";
  }
  const double sponsor = db.sponsor_from_team(club);
  // The row is worked out before the sponsor is known to exist, but it is used to read the table
  // after both tests have passed.
  const int s = row_of(sponsor);
  if (sponsor != kNoClub && db.grid_sponsor.in_range(0, s))
    v[3] = db.grid_sponsor.str(SponsorCol::name, s) + " (" + money(db.soldi_from_sponsor(s)) + ")";
  else
    v[3] = "-";
  v[4] = fame_word(db.fama_from_team(club), language);
  v[5] = objective_word(db.obb_from_team(club), language);
  v[6] = confidence_word(db.fiducia_from_team(club), language);
  v[7] = money(db.budget_from_team(club));
  v[8] = money(db.finanze_from_team(club));
  v[9] = money(db.tetto_from_team(club));
  v[10] = money(db.stip_from_team(club));
  return v;
}

TextTable info_team_texts() { return {"info_team", kTexts}; }

std::span<const TapArea> info_team::areas() { return kAreas; }

info_team::info_team(Game& g) : g_(g), list_({kTop, kViewHeight}) {
  // The list needs the full height of its lines to know how far it can scroll; kLines must grow
  // with the lines or the last ones could not be reached.
  list_.set_content_height(kLines * kLineHeight);
}

bool info_team::plus_shown() const { return g_.db.selected[1] == g_.db.squadra_id; }

bool info_team::on_press(double x, double y) {
  if (!plus_shown()) return false;
  if (y < kTop) return false;  // the list's "+" scrolled under the team screen's band
  // The areas are stored from the list's top, so the origin passed here must be the one draw uses
  // for the "+" pictures, kTop + list_.offset(); otherwise a scrolled button would answer away
  // from where it is seen.
  if (hit(kAreas, When::Press, x, y, g_.db.pause != 0, 0, kTop + list_.offset()) == nullptr)
    return false;
  // To the diamond spending screen's club boosts, back on this tab at code 0.
  follow(runtime(), g_, nav::Control::InfoPlus);
  return true;
}

void info_team::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  // The list is stepped even under the lock, and told of it, before the early return; taps are
  // looked at afterwards, when nothing holds the lock.
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kLineHeight);
  const double club = db.selected[1];
  Runtime& rt = runtime();
  Object* team = rt.find<team_card>();
  if (k == kLeagueLine) {
    // The championship is selected before follow is called, so that the selection is already in
    // place when the navigation begins. The coach's branch below keeps the same order.
    db.selected[0] = db.champ_from_team(club);
    follow(rt, g_, nav::Control::InfoChampionship, team);
  } else if (k == kCoachLine && has_coach(db, club) && !showing(rt, nav::Screen::CoachCard)) {
    db.selected[13] = db.coach_from_team(club);
    follow(rt, g_, nav::Control::InfoCoach, team);
  }
}

void info_team::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  const double club = db.selected[1];
  // From the club's own colour at the top through grey to white at the bottom.
  const float middle = kTop + (kViewHeight - kTop) / 2;
  c.vertical_gradient(0, kTop, kViewWidth, middle - kTop,
                      color_from_number(db.grid_team.num(TeamCol::coloresfondo, row_of(club))),
                      kMidGrey);
  c.vertical_gradient(0, middle, kViewWidth, kViewHeight - middle, kMidGrey, kWhite);
  const std::array<std::string, kLines> values = info_values(db, club, lang);
  // Under the lock no line is marked as held: -1 equals no line number in the loop below.
  const int held = db.pause == 0 ? list_.held_row(kLineHeight) : -1;
  const TextStyle caption{.size = 21, .bold = true, .color = kRowSubtle, .valign = VAlign::Middle};
  const TextStyle value{.size = 29, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  const bool plus = plus_shown();
  for (int k = 0; k < kLines; ++k) {
    const float y = line_top(k);
    // Lines wholly outside the view are skipped, but one partly above kTop is still drawn whole,
    // reaching over the list's top edge.
    if (y + kLineHeight < kTop || y > kViewHeight) continue;
    const float left = 12, right = kViewWidth - 12, top = y + 3, h = kLineHeight - 6;
    c.fill_round_rect(left, top, right - left, h, 12,
                      k == held ? kPressed
                      : k % 2   ? kLineB
                                : kLineA,
                      0.94f);
    const bool link = k == kLeagueLine || k == kCoachLine;
    const bool with_plus = plus && (k == kBudgetLine || k == kFinancesLine || k == kCapLine);
    // Lines with an arrow or a "+" end their text 12 before the button's column; the others run to
    // 16 from the panel's edge. Caption and value are both fitted to that width, so a long name
    // shrinks instead of running under the picture.
    const float text_right = link || with_plus ? kPlusRight - kPlusSide - 12 : right - 16;
    const std::string_view cap = pick(kTexts[kCaptions + k], lang);
    c.draw_text(32, y + 26, cap, fitted(c, cap, caption, text_right - 32, 14));
    c.draw_text(32, y + 60, values[k], fitted(c, values[k], value, text_right - 32, 16));
    if (link)
      art::draw_picture(c, {art::Family::Icon, art::kIconArrowRight}, kPlusRight - 52,
                        y + (kLineHeight - 52) / 2, 52);
  }
  if (plus)
    for (const TapArea& a : kAreas)
      art::draw_picture(c, {art::Family::Icon, art::kIconPlus}, a.left,
                        kTop + list_.offset() + a.top, a.right - a.left);
  // Drawn last so that the lines do not cover the scroll bar.
  list_.draw_bar(c, kViewWidth - 12);
}

}  // namespace tarvolin
