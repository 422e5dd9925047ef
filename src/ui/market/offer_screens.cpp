/*
 * Builds, draws and runs the screen on which an amount, and for the two salary kinds a number of
 * years, is offered for one player. One class serves the three kinds: on_create() reads the limit,
 * the wish and the bounds of the years from the database, and the press handler, the checks and
 * the text lines work from those fields. A single tap table per layout drives hit testing, labels
 * and drawing alike. ok() checks the years, then the amount, calls the market routine, gathers the
 * messages it raised and leaves; on_destroy() opens them again once the room is changing.
 */
#include "ui/market/offer_screens.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/money.h"
#include "core/rooms.h"
#include "market/user_transfers.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// The limit line of the signing and renewal screens; Spanish words its pieces apart.
constexpr Text3 kExecutiveOf{"Executive of ", "La dirigenza di ", "El ejecutivo de "};
constexpr Text3 kLetSalary{
    " let you offer a salary not bigger than ",
    " ti pemetterà di offrire un ingaggio per il contratto non superiore a ",
    " te va a dejar  ofrecer un fichaje  para el contrato que no super los "};
constexpr Text3 kLetRenewal{
    " let you offer a salary not bigger than ",
    " ti pemetterà di offrire un ingaggio per il contratto non superiore a ",
    " te va a dejar  ofrecer un salario para el contrato que no supere los "};
constexpr Text3 kDenariusFor{" Denarius for ", " Denarius per ", " Denarius para "};
// Differs from kDenariusFor in the Spanish wording only; limit_line() picks between the two by
// kind.
constexpr Text3 kDenariusForRenewal{" Denarius for ", " Denarius per ", " Denarius por "};
constexpr Text3 kCurrently{".#Currently you are ", ".#Attualmente sei ", ".#Ahora estas "};
constexpr Text3 kCapFor{" the salary cap for ", " al tetto degli ingaggi di ",
                        " el limite salarial de "};
constexpr Text3 kCapForRenewal{" the salary cap for ", " al tetto degli ingaggi di ",
                               "el limite salarial de "};
constexpr Text3 kDenariusEnd{" Denarius.", " Denarius.", " Denarius."};
constexpr Text3 kOver{"over", "sopra", "sobre"};
constexpr Text3 kUnder{"under", "sotto", "bajo"};
// The purchase screen's limit line.
constexpr Text3 kLetSum{" let you offer a sum not bigger than ",
                        " ti pemetterà di offrire una cifra non superiore a ",
                        "te va a dejar ofrecer una suma que no supere los "};
constexpr Text3 kForBuy{" Denarius for buy ", " Denarius per l'acquisto di ",
                        " Denarius para el fichaje de "};
constexpr Text3 kValued{" (currently valued ", " (attualmente valutato ", " (actualmente valuado "};
constexpr Text3 kValuedEnd{" Denarius)", " Denarius)", " Denarius)"};
// The wish lines.
constexpr Text3 kWantsYears{" wants a contract ", " vuole un contratto di ",
                            " qiuere un contrato de "};
constexpr Text3 kYearsLong{" years long and a salary of ", " anni per ", " anos por "};
constexpr Text3 kMonthly{" Denarius monthly.", " Denarius al mese.", " Denarius mensuales."};
constexpr Text3 kNotInterested{" is not interested in playing with your Team.",
                               " non è interessato a trasferirsi nella tua squadra.",
                               " no està  interesado en jugar en tu equipo."};
constexpr Text3 kWantsSalary{" wants a contract of ", " vuole un contratto di ",
                             " qiuere un contrato de "};
// Labels.
constexpr Text3 kWantSalary{"HOW MUCH HE WANTS", "OFFRI CIO' CHE VUOLE", "CUANTO EL QUIERE"};
constexpr Text3 kMaxSalary{"MAX SALARY", "MASSIMO OFFRIBILE", "OFERTA MAX"};
constexpr Text3 kWantValue{"HIS CURRENT VALUE", "IL SUO VALORE", "SU VALOR"};
constexpr Text3 kMaxSum{"MAX SUM", "MASSIMO OFFRIBILE", "OFERTA MAX"};
constexpr Text3 kYears{"YEARS", "ANNI", "ANOS"};
// The signs read the same in the three languages, but a tap area takes its label as a pointer to a
// Text3, so they are written as texts too.
constexpr Text3 kMinusLabel{"-", "-", "-"};
constexpr Text3 kPlusLabel{"+", "+", "+"};
// The amount field's hints.
constexpr Text3 kSalaryHint{"Insert your salary offer (only numbers please!)",
                            "Inserisci la tua offerta mensile (solo numeri grazie!)",
                            "Escribe tu oferta mensual (solo numeros gracias!)"};
constexpr Text3 kRenewalHint{"Insert your salary offer (only numbers please!)",
                             "Inserisci la tua offerta mensile (solo numeri grazie!)",
                             "Escribe  tu oferta mensual (solo numeros gracias!)"};
constexpr Text3 kBuyHint{"Insert your buy offer (only numbers please!)",
                         "Inserisci la tua offerta d'acquisto (solo numeri grazie!)",
                         "Escribe  tu oferta para el fichaje (solo numeros gracias!)"};
// The refusal of OK.
constexpr Text3 kWrongSigning{
    "You have inserted incorrect data. Please check again and retry!",
    "Hai inserito dati non corretti. Per favore controlla e riprova!",
    "Tus datos no son correctos. Por favor controla y escribelos otra vez!"};
constexpr Text3 kWrongRenewal{
    "You have inserted incorrect data. Please check again and retry!",
    "Hai inserito dati non corretti. Per favore controlla e riprova!",
    "Has escrito  datos no correctos. Por favor controla y escribelos otra vez!"};
constexpr Text3 kWrongPurchase{
    "You have inserted incorrect data. Please check again and retry!",
    "Hai inserito dati non corretti. Per favore controlla e riprova!",
    "Los datos no son correctos. Por favor controla y vuelve a intentarlo!"};

// The table offer_screen_texts() hands out. A text added above has to be listed here as well to be
// part of it. The OK label is missing on purpose of place: it comes from the kit's common texts.
constexpr Text3 kRows[] = {
    kExecutiveOf,  kLetSalary,    kLetRenewal,    kDenariusFor,   kDenariusForRenewal,
    kCurrently,    kCapFor,       kCapForRenewal, kDenariusEnd,   kOver,
    kUnder,        kLetSum,       kForBuy,        kValued,        kValuedEnd,
    kWantsYears,   kYearsLong,    kMonthly,       kNotInterested, kWantsSalary,
    kWantSalary,   kMaxSalary,    kWantValue,     kMaxSum,        kYears,
    kMinusLabel,   kPlusLabel,    kSalaryHint,    kRenewalHint,   kBuyHint,
    kWrongSigning, kWrongRenewal, kWrongPurchase};

// Layout, top to bottom: the limit panel with the executive, the wish panel with the face and
// a coin, the amount field, the two bars, the years, OK across the bottom.
constexpr float kMargin = 20, kPanelTop = 36, kPanelBottom = 318;
// The wish panel starts 20 below the limit panel and ends at 598, which leaves 26 before the
// amount field at 624 (kFieldTop in the header). Moving one of them means checking the other.
constexpr float kWishTop = 338, kWishBottom = 598;
constexpr float kPictureSide = 170;
constexpr float kBarLeft = 40, kBarRight = 680;
// The field ends at 624 + 90 = 714, so the first bar follows 28 below it and the second 20 below
// the first.
constexpr float kWantTop = 742, kWantBottom = 832, kMaxTop = 852, kMaxBottom = 942;
constexpr float kYearsTop = 978, kYearsBottom = 1128;
constexpr float kOkTop = 1160, kOkBottom = 1280;
// The purchase screen has no wish panel and no years: its limit panel is taller, and the field
// and the bars share the rest of the height evenly down to OK.
constexpr float kBuyPanelBottom = 560, kBuyFieldTop = 642;
// With a field 90 high the gaps come out at 82 from panel to field (560 to 642), from field to bar
// (732 to 814) and between the bars (904 to 986), then 84 down to OK (1076 to 1160).
constexpr float kBuyWantTop = 814, kBuyWantBottom = 904, kBuyMaxTop = 986, kBuyMaxBottom = 1076;

// clang-format off
constexpr TapArea kWithYears[] = {
    {OfferScreen::kWantBar, kBarLeft, kWantTop, kBarRight, kWantBottom, When::Press, Edge::Strict, false, &kWantSalary},
    {OfferScreen::kMaxBar, kBarLeft, kMaxTop, kBarRight, kMaxBottom, When::Press, Edge::Strict, false, &kMaxSalary},
    {OfferScreen::kMinus, 70, kYearsTop, 220, kYearsBottom, When::Press, Edge::Strict, false, &kMinusLabel},
    {OfferScreen::kPlus, 500, kYearsTop, 650, kYearsBottom, When::Press, Edge::Strict, false, &kPlusLabel},
    {OfferScreen::kOk, 0, kOkTop, kViewWidth, kOkBottom, When::Press, Edge::Strict, false, &kOk},
};
// Same ids as the table above, so on_press() and fill() need no case of their own for the
// purchase; only the places and the two bar labels differ, and the year buttons are left out. At
// this scope kOk without a prefix is the kit's text, while inside OfferScreen it names the area.
constexpr TapArea kWithoutYears[] = {
    {OfferScreen::kWantBar, kBarLeft, kBuyWantTop, kBarRight, kBuyWantBottom, When::Press, Edge::Strict, false, &kWantValue},
    {OfferScreen::kMaxBar, kBarLeft, kBuyMaxTop, kBarRight, kBuyMaxBottom, When::Press, Edge::Strict, false, &kMaxSum},
    {OfferScreen::kOk, 0, kOkTop, kViewWidth, kOkBottom, When::Press, Edge::Strict, false, &kOk},
};
// clang-format on

constexpr Color kPanelTopColor{34, 48, 78, 255};
constexpr Color kPanelBottomColor{18, 26, 44, 255};
constexpr Color kBar{36, 96, 150, 255};
constexpr Color kBarEdge{120, 176, 230, 255};
constexpr Color kYearsDisc{20, 28, 46, 255};

std::string word(const Db& db, const Text3& t) { return std::string(pick(t, db.language)); }

// The pieces of a line, one after the other.
std::string joined(std::initializer_list<std::string_view> pieces) {
  // The pieces are copied into a string of its own, so callers may pass views of temporaries:
  // those live until the calling expression ends.
  std::string out;
  for (std::string_view p : pieces) out.append(p);
  return out;
}

// An amount as the fill bars write it into the field: plain digits, "0" below zero.
std::string field_amount(double amount) {
  // Rounds down so that a filled amount does not exceed what it came from: 1234.7 becomes 1234. A
  // negative limit gives "0", which ok() then refuses, since 0 is above the limit.
  return amount < 0 ? "0" : number_text(std::floor(amount));
}

}  // namespace

TextTable offer_screen_texts() { return {"offer screens", kRows}; }

// The steps keep what is left plus what is added within four years of 365 days: 365 + 3 x 365, 730
// + 2 x 365 and 1095 + 365 each make 1460. A result of 0 means no renewal can pass ok(), because
// the years start at 1. A contract already run out (negative days) gets 3.
int max_renewal_years(double days_left) {
  if (days_left < 366) return 3;
  if (days_left <= 730) return 2;
  if (days_left <= 1095) return 1;
  return 0;
}

// --- The amount field ---

void offer_amount_field::on_create() {
  // Remembers whether the pointer was already down and which press that was; on_release() compares
  // against both.
  opened_in_tap_ = input().pointer_down();
  opening_press_ = input().press_count();
}

// The tap that opened the screen may end over the field. If the count was 7 at opening with the
// pointer down, a release that still sees 7 belongs to that old tap and is left alone; after the
// next press the count differs and releases go to the number field as usual.
bool offer_amount_field::on_release(double px, double py) {
  if (opened_in_tap_ && input().press_count() == opening_press_) return false;
  return input_number::on_release(px, py);
}

// --- The screen ---

OfferScreen::OfferScreen(Game& g, OfferKind kind) : g_(g), kind_(kind) {}

// Static, so the table of a kind can be had without a screen of that kind.
std::span<const TapArea> OfferScreen::areas(OfferKind k) {
  if (k == OfferKind::Purchase) return kWithoutYears;
  return kWithYears;
}

// Takes the player once; a later change of selected[2] does not reach an open screen. The order
// matters at the end: the switch chooses the hint, and the field is created after it.
void OfferScreen::on_create() {
  const Db& db = g_.db;
  player_ = db.selected[2];
  const int user = row_of(db.squadra_id);
  // The purchase keeps this hint; the two salary kinds replace it in the switch.
  const Text3* hint = &kBuyHint;
  switch (kind_) {
    case OfferKind::Signing:
    case OfferKind::Renewal: {
      // Room left under the salary cap. With a cap of 500000 and salaries of 620000 the gap is
      // -120000, shown as "over" and 120000, the sign being carried by the word. A gap of exactly
      // 0 counts as "over".
      const double gap = db.tetto_from_team(user) - db.stip_from_team(user);
      over_under = word(db, gap <= 0 ? kOver : kUnder);
      gap_shown = std::fabs(gap);
      const double wanted =
          game_round(db.grid_player.num(PlayerCol::ingaggio_voluto, row_of(player_)));
      if (kind_ == OfferKind::Signing) {
        hint = &kSalaryHint;
        spendibile = signing_limit(db);
        wish = wanted;
        // The years he asks fall as his wish nears the limit. With a limit of 10000 the ceiling is
        // 12000: a wish of 9000 gives 4 years, 10000 gives 3, 11500 gives 2, and 12500 gives 0,
        // not interested.
        const double ceiling = game_round(1.2 * spendibile);
        num_anni = wish < spendibile ? 4 : wish == spendibile ? 3 : 2;
        // Has to follow the line above, whose last case also covers wishes beyond the ceiling. The
        // result steers the wish line only; ok() goes by the limit and the years chosen.
        if (wish > ceiling) num_anni = 0;
      } else {
        hint = &kRenewalHint;
        spendibile = renewal_limit(db, player_);
        const double current = db.stip_from_player(player_);
        // He does not ask for less than he earns. Paid 5000 and wanting 5000, he asks 5001;
        // wanting 4800, he asks 5000.
        wish = wanted >= current ? wanted + 1 : current;
        max_rinnovo = max_renewal_years(db.scadenza_from_player(player_));
      }
      break;
    }
    case OfferKind::Purchase:
      // The price is kept in wish as it stood at opening, but limit_line() and fill() read it from
      // the database again, so both follow a change while the screen is open.
      spendibile = purchase_limit(db);
      wish = db.prezzo_from_player(player_);
      break;
  }
  // The field is an object of the runtime and handles its own input; the screen keeps the pointer
  // to fill it from the bars and to read it in ok(). Its top depends on the layout of the kind.
  amount = runtime().create<offer_amount_field>(
      g_, kFieldLeft, kind_ == OfferKind::Purchase ? kBuyFieldTop : kFieldTop, kFieldWidth,
      kFieldHeight);
  amount->textodefault = word(db, *hint);
}

// Returns false where no area is hit, so the press stays free for others. A press on an area is
// consumed even when it changes nothing, such as minus at one year.
bool OfferScreen::on_press(double x, double y) {
  const TapArea* a = hit(areas(), When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  switch (a->id) {
    case kWantBar:
    case kMaxBar:
      fill(a->id);
      break;
    case kMinus:
      if (years > 1) --years;
      break;
    case kPlus:
      // Signing stops at 4 years. A renewal stops at max_rinnovo, which is 3 at most; where that
      // is 0 the count stays at its starting 1 and ok() turns the offer down.
      if (years < 4 && (kind_ != OfferKind::Renewal || years < max_rinnovo)) ++years;
      break;
    case kOk:
      ok();
      break;
  }
  return true;
}

void OfferScreen::fill(int bar) {
  // A bar thus changes the limit that limit_line() prints and ok() compares with: 7500.6 becomes
  // 7500. Whole amounts accepted before are still accepted after.
  spendibile = std::floor(spendibile);  // the limit stays whole from now on
  if (bar == kMaxBar) {
    amount->texto = field_amount(spendibile);
    return;
  }
  // The purchase's want bar reads the price as it stands now.
  const double want =
      std::floor(kind_ == OfferKind::Purchase ? g_.db.prezzo_from_player(player_) : wish);
  // The want bar never fills in more than the limit: a wish of 9000 under a limit of 7500 writes
  // 7500.
  amount->texto = field_amount(want > spendibile ? spendibile : want);
}

// Each refusal shows the kind's message and returns with the screen still open, so the user can
// correct the entry. The market routine is reached only after the years and the amount have
// passed.
void OfferScreen::ok() {
  Db& db = g_.db;
  const Text3& wrong = kind_ == OfferKind::Signing   ? kWrongSigning
                       : kind_ == OfferKind::Renewal ? kWrongRenewal
                                                     : kWrongPurchase;
  // The purchase has no years to check. For a renewal with max_rinnovo at 0 no number satisfies
  // both bounds, so it is refused whatever the amount.
  const bool years_ok = kind_ == OfferKind::Purchase ||
                        (years >= 1 && years <= (kind_ == OfferKind::Signing ? 4 : max_rinnovo));
  if (!years_ok) {
    message_box(g_, word(db, wrong));
    return;
  }
  // The reduced text is written back to the field, so what the user sees is what gets checked. The
  // test for an empty field has to come after this, as an entry without digits ends up empty here.
  amount->texto = digits_of(amount->texto);
  if (amount->texto.empty()) {
    message_box(g_, word(db, wrong));
    return;
  }
  const double offer = static_cast<double>(typed_number(amount->texto, 0));
  // The limit itself may be offered: at 7500 an offer of 7500 passes and 7501 is refused.
  if (offer > spendibile) {
    message_box(g_, word(db, wrong));
    return;
  }
  switch (kind_) {
    case OfferKind::Signing:
      Ingaggia(g_, offer, player_, db.team_from_player(player_), years);
      break;
    case OfferKind::Renewal:
      Rinnova(g_, offer, player_, years);
      break;
    case OfferKind::Purchase:
      Compra(g_, offer, player_, db.team_from_player(player_));
      break;
  }
  // Runs after the routine, whose messages it is meant to catch, and before leave(), whose room
  // change calls on_destroy(). The texts and links are copied first because the message objects
  // are destroyed here. It takes every message open at this point, whoever raised it.
  for (message* m : runtime().find_all<message>()) {
    said_.push_back({m->text, m->datanew, m->ref1, m->ref2});
    m->destroy();
  }
  leave();
}

// The closing step of the room change: what it makes here belongs to the hub that follows.
void OfferScreen::on_destroy() {
  // Reopens them in the order they were gathered. After leaving by back the list is empty and
  // nothing opens.
  for (const Said& s : said_) open_message(runtime(), g_, s.text, s.date, s.link1, s.link2);
}

// Leaves without an offer; ignored while pause is set.
void OfferScreen::on_back() {
  if (g_.db.pause == 0) leave();
}

// Shared by OK and back, so both return the same way. The navigation state is written before the
// room change, so that it is in place when the hub starts.
void OfferScreen::leave() {
  write_back(g_, nav::navigate(nav_state(g_), nav::Control::OfferEnd));
  runtime().goto_room(kRoomHub);
}

// Put together anew at each call, which lets it follow a limit made whole by a bar and a price
// that moves. For a signing it reads: Executive of, club, the salary wording, limit, Denarius for,
// surname, then over or under the cap and by how much.
std::string OfferScreen::limit_line() const {
  const Db& db = g_.db;
  const std::string club = db.name_from_team(db.squadra_id);
  const std::string surname = db.surname_from_player(player_);
  const double lang = db.language;
  if (kind_ == OfferKind::Purchase)
    return joined({pick(kExecutiveOf, lang), club, pick(kLetSum, lang),
                   string_thousands(spendibile), pick(kForBuy, lang), surname, pick(kValued, lang),
                   string_thousands(db.prezzo_from_player(player_)), pick(kValuedEnd, lang)});
  // The two salary kinds share the sentence and swap three of its pieces.
  const bool renewal = kind_ == OfferKind::Renewal;
  return joined({pick(kExecutiveOf, lang), club, pick(renewal ? kLetRenewal : kLetSalary, lang),
                 string_thousands(spendibile),
                 pick(renewal ? kDenariusForRenewal : kDenariusFor, lang), surname,
                 pick(kCurrently, lang), over_under, pick(renewal ? kCapForRenewal : kCapFor, lang),
                 string_thousands(gap_shown), pick(kDenariusEnd, lang)});
}

std::string OfferScreen::wish_line() const {
  const Db& db = g_.db;
  const std::string surname = db.surname_from_player(player_);
  const double lang = db.language;
  switch (kind_) {
    case OfferKind::Signing:
      // Zero years is the sign for a refusal, so neither years nor salary are named.
      if (num_anni == 0) return joined({surname, pick(kNotInterested, lang)});
      return joined({surname, pick(kWantsYears, lang), number_text(num_anni),
                     pick(kYearsLong, lang), string_thousands(wish), pick(kMonthly, lang)});
    case OfferKind::Renewal:
      return joined(
          {surname, pick(kWantsSalary, lang), string_thousands(wish), pick(kMonthly, lang)});
    case OfferKind::Purchase:
      break;
  }
  // Reached by the purchase, which has no wish panel; text_slots() does not ask for the line
  // there.
  return {};
}

// Lays out each text of the screen with its box, using the canvas to fit the sizes. The picture
// sides (220 and 170) and the panel edges have to match those in draw(), or text and pictures
// overlap.
std::vector<TextSlot> OfferScreen::text_slots(Canvas& c) const {
  const Db& db = g_.db;
  std::vector<TextSlot> slots;
  const bool buy = kind_ == OfferKind::Purchase;
  const float side = buy ? 220 : kPictureSide;
  // Text starts right of the picture: 20 + 20 + 170 + 24 = 234 for the salary kinds, 284 for the
  // purchase.
  const float text_left = kMargin + 20 + side + 24, text_right = kViewWidth - kMargin - 18;
  const float bottom = buy ? kBuyPanelBottom : kPanelBottom;
  const auto panel_text = [&](const std::string& text, float top, float bottom_edge, float size) {
    const TextStyle base{.size = size,
                         .color = kDialogText,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle,
                         .wrap_width = text_right - text_left};
    // The 28 is the margin of 14 above and 14 below that the slot's box uses too; the limit panel
    // of a signing leaves 318 - 36 - 28 = 254.
    const float height = bottom_edge - top - 28;
    slots.push_back({text,
                     fitted(c, text, base, text_right - text_left, 18, height),
                     (text_left + text_right) / 2,
                     (top + bottom_edge) / 2,
                     {text_left, top + 14, text_right, bottom_edge - 14}});
  };
  panel_text(limit_line(), kPanelTop, bottom, buy ? kTextMedium : 27);
  if (!buy) panel_text(wish_line(), kWishTop, kWishBottom, kTextMedium);

  const TextStyle bar{.size = kTextMedium,
                      .bold = true,
                      .color = kWhite,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  // Labels come from the tap table, so a text sits on the area that reacts to it. The 24 taken off
  // the width leaves 12 free on either side.
  for (const TapArea& a : areas()) {
    TextStyle s = bar;
    if (a.id == kMinus || a.id == kPlus) s.size = 80;
    if (a.id == kOk) s.size = kTextLarge;
    const std::string label(pick(*a.label, db.language));
    slots.push_back({label,
                     fitted(c, label, s, a.right - a.left - 24),
                     (a.left + a.right) / 2,
                     (a.top + a.bottom) / 2,
                     {a.left, a.top, a.right, a.bottom}});
  }
  if (has_years()) {
    const float mid = kViewWidth / 2.0f;
    const TextStyle number{.size = 64,
                           .bold = true,
                           .color = kTintYellow,
                           .halign = HAlign::Center,
                           .valign = VAlign::Middle};
    const TextStyle label{.size = kTextSmall,
                          .bold = true,
                          .color = kDialogText,
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
    // Centred on the disc that draw() paints at the same point, kYearsTop + 58. The number's box
    // ends at 978 + 116 = 1094, just where the box of the YEARS label begins (1128 - 34).
    slots.push_back({number_text(years),
                     number,
                     mid,
                     kYearsTop + 58,
                     {mid - 100, kYearsTop, mid + 100, kYearsTop + 116}});
    slots.push_back({word(db, kYears),
                     label,
                     mid,
                     kYearsBottom - 16,
                     {mid - 120, kYearsBottom - 34, mid + 120, kYearsBottom}});
  }
  return slots;
}

// Paints from back to front: backdrop, panels with their pictures, buttons and bars, the disc, and
// the texts last so that nothing covers them.
void OfferScreen::draw(Canvas& c) {
  const bool buy = kind_ == OfferKind::Purchase;
  art::draw_court_backdrop(c, 0.35f);
  const auto panel = [&](float top, float bottom) {
    art::draw_panel(c, kMargin, top, kViewWidth - 2 * kMargin, bottom - top, 18, kPanelTopColor,
                    kPanelBottomColor);
    c.outline_round_rect(kMargin, top, kViewWidth - 2 * kMargin, bottom - top, 18, kDialogEdge, 2);
  };
  const float panel_bottom = buy ? kBuyPanelBottom : kPanelBottom;
  const float side = buy ? 220 : kPictureSide;
  panel(kPanelTop, panel_bottom);
  // Centres the picture in the panel's height: (36 + 318 - 170) / 2 = 92, which leaves 56 above
  // and below.
  const float exec_y = (kPanelTop + panel_bottom - side) / 2;
  art::draw_mat_frame(c, kMargin + 20, exec_y, side);
  art::draw_picture(c, {art::Family::Icon, art::kIconExecutive}, kMargin + 20, exec_y, side);
  if (!buy) {
    panel(kWishTop, kWishBottom);
    const float face_y = (kWishTop + kWishBottom - side) / 2;
    art::draw_mat_frame(c, kMargin + 20, face_y, side);
    art::draw_picture(c, {art::Family::PlayerFace, art::player_face(row_of(player_))}, kMargin + 20,
                      face_y, side);
    // The coin's centre lies on the right edge of the face and 6 above its lower edge, so it
    // overlaps the picture's corner and has to be drawn after it.
    const float coin = 74;
    art::draw_picture(c, {art::Family::Icon, art::kIconCoin}, kMargin + 20 + side - coin / 2,
                      face_y + side - coin / 2 - 6, coin);
  }
  for (const TapArea& a : areas()) {
    const float w = a.right - a.left, h = a.bottom - a.top;
    switch (a.id) {
      case kOk:
        art::draw_menu_button(c, a.left + kMargin, a.top + 12, w - 2 * kMargin, h - 24);
        break;
      case kMinus:
      case kPlus:
        // The shadow is the same shape moved by 2 and 5; it goes first so that only its rim shows
        // past the button.
        c.fill_round_rect(a.left + 2, a.top + 5, w, h, 26, kShadow, 0.35f);
        art::draw_panel(c, a.left, a.top, w, h, 26, kButtonTop, kButtonBottom);
        c.outline_round_rect(a.left, a.top, w, h, 26, kButtonEdge, 2);
        break;
      default:
        c.fill_round_rect(a.left + 2, a.top + 5, w, h, 20, kShadow, 0.35f);
        c.fill_round_rect(a.left, a.top, w, h, 20, kBar);
        c.outline_round_rect(a.left, a.top, w, h, 20, kBarEdge, 2);
        break;
    }
  }
  if (has_years()) c.fill_circle(kViewWidth / 2.0f, kYearsTop + 58, 56, kYearsDisc, 0.85f);
  draw_slots(c, text_slots(c));
}

// The screen is created when its room opens, so each visit starts with fresh fields and one year.
// The functions hold the game by reference, so it has to outlive the runtime's use of these rooms.
void register_offer_rooms(Runtime& rt, Game& g) {
  rt.register_room(kRoomSigningOffer, [&g](Runtime& r) { r.create<signing_offer>(g); });
  rt.register_room(kRoomRenewalOffer, [&g](Runtime& r) { r.create<renewal_offer>(g); });
  rt.register_room(kRoomPurchaseOffer, [&g](Runtime& r) { r.create<purchase_offer>(g); });
}

}  // namespace tarvolin
