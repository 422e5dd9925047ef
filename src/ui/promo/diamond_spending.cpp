/*
 * Sells boosts for diamonds from a scrolling list chosen by the navigation code: a player's
 * abilities, the skills of the user's coach, or five club boosts. on_create takes the code from
 * the navigation step, and build_rows fills contenuti with texts, prices and situations. A tap
 * found in update goes to tap_row, which creates a question carrying the row's situation and
 * number. buy_with_diamonds maps a situation to its Quest_Change function, which looks up the open
 * screen, shows the message and applies the purchase. Row numbers start at 1 throughout, so row n
 * is contenuti[n - 1].
 */
#include "ui/promo/diamond_spending.h"

#include <algorithm>

#include "core/money.h"
#include "promo/boosts.h"
#include "ui/art/backdrops.h"
#include "ui/art/icons.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/question.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kYouHave{"YOU HAVE", "HAI", "TIENES"};
constexpr Text3 kPrice{"PRICE", "COSTO", "PRECIO"};
constexpr Text3 kBought{"YOU'VE BOUGHT", "HAI COMPRATO", "HAS COMPRADO"};
constexpr Text3 kNotAvailableFor{"Not available for ", "Non disponibile per ",
                                 "No disponible para "};
constexpr Text3 kNotAvailable{"Not available", "Non disponibile", "No disponible"};
constexpr Text3 kOkLabel{"OK", "OK", "OK"};
constexpr Text3 kAbilityOffer{"Acquire the ability#", "Acquisisci l'abilità#",
                              "Adquiere la habilidad#"};
constexpr Text3 kAbilityFor{"#for: ", "#per: ", "#para: "};
constexpr Text3 kCoachOffer{"Encrase of 1 point the ability#", "Aumenta di 1 punto l'abilità#",
                            "Aumenta de 1 punto la habilidad#"};
constexpr Text3 kCoachFor{"#for Coach: ", "#per Coach: ", "#para Coach: "};
constexpr Text3 kCoachWord{"Coach ", "Coach ", "Coach "};
// clang-format off
constexpr Text3 kClubRows[5] = {
    {"Increase your Team Salary Cap of 10%", "Aumenta tetto salariale della tua squadra del 10%",
     "Aumenta el techo salarial de tu equipo en un 10%"},
    {"An intensive training session for your whole team",
     "Una sessione di training intensivo su tutta la tua squadra",
     "Una sesion de entrenamiento intensivo para todo tu equipo"},
    {"Increase your Team Purchase's Budget of 10%",
     "Aumenta budget per gli acquisti della tua squadra del 10%",
     "Aumenta el presupuesto para las compras de tu equipo en un 10%"},
    {"+1 Available hour for training", "+1 ora disponibile in più di training",
     "+1 Hora disponible mas para el entrenamiento"},
    {"Increase your Team general finances of 10%",
     "Aumenta finanze generali della tua squadra del 10%",
     "Aumenta las finanzas generales de tu equipo en un 10%"},
};
// clang-format on
constexpr Text3 kRows[] = {kYouHave,      kPrice,       kBought,       kNotAvailableFor,
                           kNotAvailable, kOkLabel,     kAbilityOffer, kAbilityFor,
                           kCoachOffer,   kCoachFor,    kCoachWord,    kClubRows[0],
                           kClubRows[1],  kClubRows[2], kClubRows[3],  kClubRows[4]};

// Read at the ability's number less one: ability 5 finds its price at index 4, 12 diamonds. The
// order must follow the cases of ability_offered.
constexpr double kAbilityPrices[kAbilities] = {8, 8, 8, 8, 12, 12, 10};
constexpr double kCoachPrice = 5;
// In the order of kClubRows, since build_rows reads both at k - 1: row 2, the intensive training,
// costs 25.
constexpr double kClubPrices[5] = {16, 25, 30, 30, 100};

// "+" on the release, OK on the press, both only while nothing holds the lock.
constexpr TapArea kAreas[] = {
    {diamond_spending::kPlus, 580, 28, 692, 140, When::Release},
    {diamond_spending::kOk, 0, diamond_spending::kListBottom, kViewWidth, kViewHeight, When::Press,
     Edge::Strict, false, &kOkLabel},
};

constexpr Color kAvailableTop{82, 178, 100, 255}, kAvailableBottom{34, 118, 58, 255};
constexpr Color kAvailableEdge{170, 236, 180, 255};
constexpr Color kTakenTop{196, 80, 72, 255}, kTakenBottom{128, 36, 34, 255};
constexpr Color kTakenEdge{240, 160, 150, 255};

// Whether player p may acquire ability a, by the shop's own thresholds.
bool ability_offered(const Db& db, double p, int a) {
  // Some limits include their number and some do not: a difesa of 70 is enough for ability 4, but
  // a visione of 85 fails ability 5, which asks for more than 85. A number outside 1 to 7 is
  // refused.
  switch (a) {
    case 1:
      return db.tagliafuori_from_player(p) >= 70 && db.elevazione_from_player(p) >= 65;
    case 2:
      return db.tirooutside_from_player(p) >= 70 && db.tiroinside_from_player(p) >= 70;
    case 3:
      return db.tiro3_from_player(p) >= 70;
    case 4:
      return db.difesa_from_player(p) >= 70;
    case 5:
      return db.visione_from_player(p) > 85 && db.intelligenza_from_player(p) > 85;
    case 6:
      return db.intuito_from_player(p) > 80 && db.intelligenza_from_player(p) > 80 &&
             db.difesa_from_player(p) >= 85;
    case 7:
      return db.intuito_from_player(p) > 80 && db.intelligenza_from_player(p) > 80 &&
             db.visione_from_player(p) > 80;
    default:
      return false;
  }
}

diamond_spending* shop(Runtime& rt) { return rt.find<diamond_spending>(); }

// The message of every purchase, then the purchase itself at the row's price.
const diamond_spending::Row* bought(Runtime& rt, Game& g, int number) {
  // Gives null, with no message shown, when no spending screen is found or the number lies outside
  // its list; the callers then apply nothing. The pointer leads into contenuti, so it must not be
  // kept across build_rows, and set_unavailable on the same row changes the text and price seen
  // through it.
  diamond_spending* s = shop(rt);
  const diamond_spending::Row* r = s ? s->row(number) : nullptr;
  if (r == nullptr) return nullptr;
  std::string text = "#";
  text += pick(kBought, g.db.language);
  text += "##";
  text += r->text;
  message_box(g, text);
  return r;
}

}  // namespace

TextTable diamond_spending_texts() { return {"diamond_spending", kRows}; }

std::span<const TapArea> diamond_spending::areas() { return kAreas; }

diamond_spending::diamond_spending(Game& g)
    : g_(g), list_scroll_({kListTop, kListBottom, 0, kViewWidth}) {}

const diamond_spending::Row* diamond_spending::row(int number) const {
  // Null for 0, for negative numbers and for anything past the last row, so an empty list gives
  // null for every number.
  return number >= 1 && number <= static_cast<int>(contenuti.size()) ? &contenuti[number - 1]
                                                                     : nullptr;
}

float diamond_spending::row_top(int number) const {
  // With a scroll offset of 0, row 1 stands at kListTop and row 3 two row heights below it.
  // Drawing and the tap test in update both use this, so a row answers where it is seen.
  return kListTop + list_scroll_.offset() + static_cast<float>(number - 1) * kRowHeight;
}

std::string diamond_spending::not_available() const {
  const double lang = g_.db.language;
  // Lists 40 and 41 put surname_ in the text, so build_rows must set the name before it first
  // calls set_unavailable.
  if (list_ == 40) return std::string(pick(kNotAvailableFor, lang)) + surname_;
  if (list_ == 41)
    return std::string(pick(kNotAvailableFor, lang)) + std::string(pick(kCoachWord, lang)) +
           surname_;
  return std::string(pick(kNotAvailable, lang));
}

void diamond_spending::set_unavailable(int number) {
  if (number < 1 || number > static_cast<int>(contenuti.size())) return;
  Row& r = contenuti[number - 1];
  r.text = not_available();
  // A price of -1 marks a row with nothing to sell: draw_row leaves out the price box and gives
  // its width to the text. The row's situation and column are left as they were.
  r.price = -1;
  r.available = false;
}

void diamond_spending::all_unavailable() {
  for (int n = 1; n <= static_cast<int>(contenuti.size()); ++n) set_unavailable(n);
}

void diamond_spending::on_create() {
  input().consume();
  const nav::Step step = nav::navigate(nav_state(g_), nav::Control::DiamondStart);
  write_back(g_, step);
  // The code is taken from the state after the step, which is also the one written back. The
  // return code stays in pag_situa1, where leave_by finds it at the end of the visit.
  list_ = step.state.code;
  pag_situa1 = step.state.spend_return;
  build_rows();
}

void diamond_spending::build_rows() {
  const Db& db = g_.db;
  const double lang = db.language;
  contenuti.clear();
  if (list_ == 40) {
    player_ = row_of(db.selected[2]);
    surname_ = db.surname_from_player(player_);
    contenuti.resize(kAbilities);
    for (int a = 1; a <= kAbilities; ++a) {
      // The row starts out refused and is overwritten only when the ability is offered, so the
      // continue below leaves a complete red row and the numbering keeps matching the abilities.
      set_unavailable(a);
      contenuti[a - 1].situation = 2;
      if (!ability_offered(db, player_, a)) continue;
      Row& r = contenuti[a - 1];
      r.text = std::string(pick(kAbilityOffer, lang)) + std::string(by_language(db, ability_name(a))) +
               std::string(pick(kAbilityFor, lang)) + surname_;
      r.price = kAbilityPrices[a - 1];
      r.available = true;
    }
    return;
  }
  if (list_ == 41) {
    // The shop raises the skills of the user's own coach, whatever coach card led here.
    coach_ = row_of(db.id_allenatore);
    surname_ = db.grid_coach.str(CoachCol::surname, coach_);
    contenuti.resize(kLastCoachSkill - kFirstCoachSkill + 1);
    for (int k = 1; k <= static_cast<int>(contenuti.size()); ++k) {
      set_unavailable(k);
      Row& r = contenuti[k - 1];
      r.situation = 3;
      // Row 1 stands for column kFirstCoachSkill and row 3 for the column two further on. The
      // purchase needs this grid column as well as the row number, so tap_row sends it along as
      // parametro1.
      r.column = kFirstCoachSkill + k - 1;
      // The test for a negative row comes first so that the grid is not read for a coach who was
      // not found; every skill then stays refused. A skill at 99 is still offered, one at 100 is
      // not.
      if (coach_ < 0 || db.grid_coach.num(r.column, coach_) >= 100) continue;
      r.text = std::string(pick(kCoachOffer, lang)) + std::string(by_language(db, coach_skill_name(r.column))) +
               std::string(pick(kCoachFor, lang)) + surname_;
      r.price = kCoachPrice;
      r.available = true;
    }
    return;
  }
  // Every code other than 40 and 41 arrives here, so the club boosts are also the fallback list.
  const double club = db.squadra_id;
  contenuti.resize(5);
  for (int k = 1; k <= 5; ++k) {
    set_unavailable(k);
    Row& r = contenuti[k - 1];
    // Rows 1 to 5 get situations 4 to 8, after 2 for abilities and 3 for coach skills.
    // buy_with_diamonds switches on these same numbers, so the two must change together.
    r.situation = 3 + k;
    // The first row needs a salary cap that is not negative and the hour row needs hours left
    // below the limit; the others have no condition. A price above the balance is dealt with in
    // update, not here.
    const bool offered = k == 1          ? db.tetto_from_team(club) >= 0
                         : k == kHourRow ? db.tot_ore < kMaxHours
                                         : true;
    if (!offered) continue;
    r.text = pick(kClubRows[k - 1], lang);
    r.price = kClubPrices[k - 1];
    r.available = true;
  }
}

void diamond_spending::leave_by(int control) {
  nav::State s = nav_state(g_);
  // The return code is held by this screen for the length of the visit, so it has to be put into
  // the state before navigate decides where to go.
  s.spend_return = pag_situa1;
  follow_step(runtime(), g_, nav::navigate(s, static_cast<nav::Control>(control)), this);
}

void diamond_spending::on_timer(int k) {
  if (k == kLeaveTimer) leave_by(static_cast<int>(nav::Control::DiamondLeave));
}

void diamond_spending::on_back() {
  // A back key has no position to pass through hit, which is given the lock for taps, so the lock
  // is tested here.
  if (g_.db.pause != 0) return;
  input().consume();
  set_timer(kLeaveTimer, 1);
}

bool diamond_spending::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr || a->id != kOk) return false;
  input().consume();
  set_timer(kLeaveTimer, 1);
  return true;
}

bool diamond_spending::on_release(double x, double y) {
  const TapArea* a = hit(kAreas, When::Release, x, y, g_.db.pause != 0);
  if (a == nullptr || a->id != kPlus) return false;
  input().consume();
  // The plus leaves within this call, while OK and the back key go through kLeaveTimer; both
  // routes end in leave_by.
  leave_by(static_cast<int>(nav::Control::DiamondPlus));
  return true;
}

void diamond_spending::tap_row(int number) {
  // The number is not checked here: update calls this only for a row that exists.
  Row& r = contenuti[number - 1];
  if (!r.available || runtime().find<question>() != nullptr) return;
  // The hours may have reached the limit since build_rows ran, for instance by a purchase on this
  // same row, so they are read again and the row is closed instead of asking.
  if (list_ != 40 && list_ != 41 && number == kHourRow && g_.db.tot_ore >= kMaxHours) {
    set_unavailable(number);
    return;
  }
  input().consume();
  question* q = runtime().create<question>(g_);
  q->situation = r.situation;
  q->parametro = number;
  q->parametro1 = r.column;
}

void diamond_spending::update() {
  // A balance equal to the price still buys: with 25 diamonds the club rows at 16 and 25 stay open
  // and those at 30 and 100 close. Such a row keeps its text and price and only turns red, unlike
  // one closed by set_unavailable.
  for (Row& r : contenuti)
    if (g_.db.dmds < r.price) {
      r.available = false;  // for the rest of the visit, whatever the balance does later
    }
  const bool unlocked = g_.db.pause == 0;
  list_scroll_.set_content_height(static_cast<float>(contenuti.size()) * kRowHeight);
  list_scroll_.step(input(), unlocked);
  if (!unlocked) return;
  // Counted from 0, unlike the row numbers, hence the k + 1 in the calls below.
  const int k = list_scroll_.tapped_row(kRowHeight);
  if (k < 0 || k >= static_cast<int>(contenuti.size())) return;
  const float top = row_top(k + 1), y = static_cast<float>(input().y());
  // The row's upper 120 units take the tap, and only while they stand wholly in the list.
  if (y < top + kRowTapHeight && top >= kListTop && top + kRowTapHeight <= kListBottom)
    tap_row(k + 1);
}

void diamond_spending::draw_header(Canvas& c) const {
  const double lang = g_.db.language;
  c.vertical_gradient(0, 0, kViewWidth, kHeaderHeight, kHeaderTop, kHeaderBottom);
  c.fill_rect(0, kHeaderHeight - 3, kViewWidth, 3, kGoldLine);
  const TextStyle label{.size = kTextMedium, .bold = true, .color = kCaptionText};
  c.draw_text(40, 22, pick(kYouHave, lang), label);
  art::draw_picture(c, {art::Family::Icon, art::kIconDiamond}, 34, 62, 90);
  const TextStyle number{.size = 64, .bold = true, .color = kWhite, .valign = VAlign::Middle};
  const TapArea& plus = kAreas[0];
  const std::string diamonds = string_thousands(g_.db.dmds);
  // The width comes to 580 - 8 - 140 = 432, so the number has room up to 572, just short of the
  // plus.
  c.draw_text(140, 108, diamonds,
              fitted(c, diamonds, number, plus.left - 8 - 140, kSmallestAmount));
  art::draw_picture(c, {art::Family::Promo, art::kPromoPlus}, plus.left + 6, plus.top + 6,
                    plus.right - plus.left - 12);
}

void diamond_spending::draw_row(Canvas& c, int number) const {
  const Row& r = contenuti[number - 1];
  const float y = row_top(number);
  const float x = 14, w = kViewWidth - 28, h = kRowHeight - 14;
  const bool held =
      r.available && g_.db.pause == 0 && list_scroll_.held_row(kRowHeight) == number - 1;
  art::draw_promo_panel(c, x, y + 7, w, h,
                        held          ? kPressed
                        : r.available ? kAvailableTop
                                      : kTakenTop,
                        r.available ? kAvailableBottom : kTakenBottom,
                        r.available ? kAvailableEdge : kTakenEdge);
  // The row's picture: the ability, a star for the coach, the boost's kind (none on the list
  // reached from the finance tab).
  constexpr float kPicture = 112;
  // Without a picture the text starts at 14 + 24 = 38; with one it moves to 14 + 16 + 112 + 18 =
  // 160.
  float text_left = x + 24;
  int picture = -1;
  art::Family family = art::Family::Promo;
  if (list_ == 40) {
    picture = art::kPromoAbility + number;
  } else if (list_ == 41) {
    picture = art::kIconStar;
    family = art::Family::Icon;
  } else if (list_ != 44) {
    picture = art::kPromoBoost + number;
  }
  if (picture >= 0) {
    art::draw_picture(c, {family, picture}, x + 16, y + 7 + (h - kPicture) / 2, kPicture);
    text_left = x + 16 + kPicture + 18;
  }
  const float price_w = r.price >= 0 ? 132 : 0;
  // The text ends 20 + price_w before the panel's right edge and the price box starts 10 + price_w
  // before it, so 10 units stay free between them. Without a price the text runs on into that
  // space.
  const float text_w = x + w - 20 - price_w - text_left;
  const TextStyle text{.size = 28,
                       .bold = true,
                       .color = kWhite,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle,
                       .wrap_width = text_w};
  c.draw_text(text_left + text_w / 2, y + 7 + h / 2, r.text,
              fitted(c, r.text, text, text_w, 18, h - 24));
  if (r.price < 0) return;
  // The price: a diamond over "PRICE" and the number.
  const float px = x + w - price_w - 10, py = y + 19, ph = h - 24;
  c.fill_round_rect(px, py, price_w, ph, 14, kShadow, 0.25f);
  constexpr float kDiamond = 46;
  art::draw_picture(c, {art::Family::Icon, art::kIconDiamond}, px + (price_w - kDiamond) / 2,
                    py + 4, kDiamond);
  const TextStyle price{.size = 24,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const std::string p = std::string(pick(kPrice, g_.db.language)) + "#" + string_thousands(r.price);
  // Centres the text in what is left under the diamond, from py + 50 down to 4 units above the
  // foot of the box.
  const float ty = py + kDiamond + 4 + (ph - kDiamond - 8) / 2;
  c.draw_text(px + price_w / 2, ty, p, fitted(c, p, price, price_w - 12, 16));
}

void diamond_spending::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.4f);
  for (int n = 1; n <= static_cast<int>(contenuti.size()); ++n) {
    const float y = row_top(n);
    // Rows wholly outside the list are skipped, but one that is partly outside is drawn whole. The
    // header and the OK bar must therefore be drawn after the rows, to cover what sticks out.
    if (y + kRowHeight < kListTop || y > kListBottom) continue;
    draw_row(c, n);
  }
  list_scroll_.draw_bar(c, kViewWidth - 10);
  draw_header(c);
  // The OK bar at the foot.
  const TapArea& ok = kAreas[1];
  c.vertical_gradient(0, ok.top, kViewWidth, ok.bottom - ok.top, kButtonTop, kButtonBottom);
  c.fill_rect(0, ok.top, kViewWidth, 3, kGoldLine);
  const TextStyle label{.size = kTextLarge,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  c.draw_text(kViewWidth / 2.0f, (ok.top + ok.bottom) / 2, pick(*ok.label, g_.db.language), label);
}

void Quest_Change40(Runtime& rt, Game& g, int row) {
  const diamond_spending::Row* r = bought(rt, g, row);
  if (r == nullptr) return;
  diamond_spending* s = shop(rt);
  // The row number serves as the ability number, because build_rows makes one row for each ability
  // in order.
  Assegna_Abilita_Player(g, s->player(), row, r->price);
  // Has to follow the purchase, since it sets the price that r points to to -1. One ability closes
  // the whole list until it is built again.
  s->all_unavailable();
}

void Quest_Change41(Runtime& rt, Game& g, int row, int column) {
  const diamond_spending::Row* r = bought(rt, g, row);
  if (r == nullptr) return;
  diamond_spending* s = shop(rt);
  // Here the grid column names the skill, and the row number serves only to find the price and to
  // close the row. Below 100 the row stays open, so the same skill can be bought again until
  // update finds the balance under its price.
  Assegna_Abilita_Coach(g, s->coach(), column, r->price);
  // A skill brought to 100 is offered no further: a coach's skills end at 100.
  if (g.db.grid_coach.num(column, s->coach()) >= 100) s->set_unavailable(row);
}

namespace {

using ClubBoost = void (*)(Game&, int, double);

// The shared path of the five club boosts, which differ only in the function passed in. It does
// not close the row, so a boost can be bought again until update or the hour test in tap_row
// closes it.
void club_boost(Runtime& rt, Game& g, int row, ClubBoost boost) {
  const diamond_spending::Row* r = bought(rt, g, row);
  if (r == nullptr) return;
  boost(g, row_of(g.db.squadra_id), r->price);
}

}  // namespace

void Quest_Change421(Runtime& rt, Game& g, int row) { club_boost(rt, g, row, Aumenta_Tetto); }
void Quest_Change422(Runtime& rt, Game& g, int row) { club_boost(rt, g, row, Allenamento_Extra); }
void Quest_Change423(Runtime& rt, Game& g, int row) { club_boost(rt, g, row, Aumenta_Budget); }
void Quest_Change424(Runtime& rt, Game& g, int row) { club_boost(rt, g, row, Aumenta_Ore); }
void Quest_Change425(Runtime& rt, Game& g, int row) { club_boost(rt, g, row, Aumenta_Finanze); }

// parametro is the row number in every case, and parametro1, the grid column, matters only for
// situation 3. An unknown situation buys nothing and shows no message.
void buy_with_diamonds(Runtime& rt, Game& g, int situation, int parametro, int parametro1) {
  switch (situation) {
    case 2:
      Quest_Change40(rt, g, parametro);
      break;
    case 3:
      Quest_Change41(rt, g, parametro, parametro1);
      break;
    case 4:
      Quest_Change421(rt, g, parametro);
      break;
    case 5:
      Quest_Change422(rt, g, parametro);
      break;
    case 6:
      Quest_Change423(rt, g, parametro);
      break;
    case 7:
      Quest_Change424(rt, g, parametro);
      break;
    case 8:
      Quest_Change425(rt, g, parametro);
      break;
    default:
      break;
  }
}

}  // namespace tarvolin
