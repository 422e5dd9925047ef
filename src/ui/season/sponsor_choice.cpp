/*
 * Lets the user pick a sponsor from a scrolling list. Each update() fetches the available sponsors
 * again, sizes and steps the list, and, when the lock is free, signs the tapped one; draw() shows
 * the rows from that same stored list. A message with the title opens on creation, and no tap
 * signs anything until db.pause is 0.
 */
#include "ui/season/sponsor_choice.h"

#include <algorithm>

#include "core/money.h"
#include "platform/rounding.h"
#include "season/sponsors.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/dialogs/message.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kChoose{"CHOOSE YOUR SPONSOR!", "SCEGLI LO SPONSOR!", "ELIGE TU SPONSOR!"};
constexpr Text3 kAmount{"AMOUNT", "IMPORTO", "SUMA"};
constexpr Text3 kTarget{"MIN. TARGET", "OBIETTIVO MIN.", "OBJETIVO MIN."};
// The order carries meaning: the sponsor's obmin, counted from 1, picks the entry, so 1 is the win
// of the championship and 5 the last line.
constexpr Text3 kObjectives[5] = {
    {"Win of championship", "Vittoria del campionato", "Campeon del Liga"},
    {"League's Promotion", "Promozione di categoria", "Promocion de categoria"},
    {"Dignified Position", "Dignitosa posizione", "Cualificaciòn digna"},
    {"Quiet Position", "Tranquilla posizione", "Posiciòn tranquila"},
    {"Anchor", "Salvezza", "Permanencia en la categoria"}};
// The objectives are listed one by one, so a sixth would need an entry here and a wider clamp in
// draw().
constexpr Text3 kRows[] = {kChoose, kAmount, kTarget, kObjectives[0], kObjectives[1],
                           kObjectives[2], kObjectives[3], kObjectives[4]};
// clang-format on

// The plate behind a sponsor's rosette takes a colour of its own from its id.
constexpr Color kPlates[] = {{40, 90, 170, 255},  {150, 40, 60, 255},  {30, 120, 90, 255},
                             {110, 60, 150, 255}, {170, 110, 30, 255}, {40, 110, 130, 255}};

}  // namespace

TextTable sponsor_choice_texts() { return {"sponsor_choice", kRows}; }

sponsor_choice::sponsor_choice(Game& g) : g_(g), list_({kTop, kViewHeight, 0, kDragRight + 1}) {}

void sponsor_choice::on_create() {
  list_.set_offset(0);
  open_message(runtime(), g_, pick(kChoose, g_.db.language));
}

void sponsor_choice::update() {
  Db& db = g_.db;
  // The user's club is put into selected[1] on every frame, before the sponsors are listed or one
  // is signed.
  db.selected[1] = db.squadra_id;
  listed_ = Sponsor_Disponibili(g_);
  list_.set_content_height(static_cast<float>(listed_.size()) * kRowHeight);
  const bool unlocked = db.pause == 0;
  // The list is stepped even under the lock, with the flag telling it so; the return below then
  // keeps taps from signing.
  list_.step(input(), unlocked);
  if (!unlocked) return;
  if (listed_.empty()) {
    // Nothing to sign (a list the season never leaves empty): the day goes on without one, as
    // the tick's gate lets it.
    if (g_.screens) {
      g_.screens->go_to(g_, kRoomHub);
      g_.screens->arm_daily_tick(g_);
    }
    return;
  }
  const int k = list_.tapped_row(kRowHeight);
  // The tapped row is checked against this frame's list at both ends: with three sponsors only
  // rows 0 to 2 sign, and a negative row or one past the last does nothing.
  if (k >= 0 && k < static_cast<int>(listed_.size())) Firma_Sponsor(g_, listed_[k]);
}

void sponsor_choice::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, 0, kViewHeight);
  // Under the lock no row is shown as held, since -1 matches no k.
  const int held = db.pause == 0 ? list_.held_row(kRowHeight) : -1;
  const TextStyle name{.size = 36, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  const TextStyle label{.size = 20, .bold = true, .color = kRowSubtle, .valign = VAlign::Middle};
  const TextStyle value{.size = 25, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  for (int k = 0; k < static_cast<int>(listed_.size()); ++k) {
    const float y = row_top(k);
    // Only rows wholly outside the list's part of the view are skipped; one partly above kTop is
    // still drawn.
    if (y + kRowHeight < kTop || y > kViewHeight) continue;
    const int s = listed_[k];
    draw_row_plate(c, 12, y + 8, kViewWidth - 24, y + kRowHeight - 8, k, k == held);
    // The colour follows the sponsor's id and not its row, so it stays the same when the list
    // changes: id 8 takes 8 % 6 = 2, the third plate.
    const Color plate = kPlates[s % std::size(kPlates)];
    c.fill_round_rect(28, y + 22, 116, 116, 18, plate);
    art::draw_picture(c, {art::Family::Icon, art::kIconSponsor}, 34, y + 26, 104);
    const std::string sponsor = db.grid_sponsor.str(SponsorCol::name, s);
    c.draw_text(166, y + 46, sponsor, fitted(c, sponsor, name, 520, 22));
    c.draw_text(166, y + 90, pick(kAmount, lang), label);
    const std::string amount = string_thousands(db.soldi_from_sponsor(s)) + " Denarius";
    c.draw_text(166, y + 118, amount, fitted(c, amount, value, 250));
    // The clamp keeps the index inside the five objectives: a stored 3 shows kObjectives[2], a 0
    // counts as 1 and a 9 as 5.
    const int objective = std::clamp(to_int(db.grid_sponsor.num(SponsorCol::obmin, s)), 1, 5);
    c.draw_text(436, y + 90, pick(kTarget, lang), label);
    const std::string_view goal = pick(kObjectives[objective - 1], lang);
    c.draw_text(436, y + 118, goal, fitted(c, goal, value, 244));
  }
  list_.draw_bar(c, kViewWidth - 12);
  // The header is painted after the rows so that it covers those scrolled partly under it; drawn
  // earlier, they would show over the title.
  c.vertical_gradient(0, 0, kViewWidth, kTop, kHeaderTop, kHeaderBottom);
  c.fill_rect(0, kTop - 3, kViewWidth, 3, kGoldLine);
  const TextStyle title{.size = kTextLarge,
                        .bold = true,
                        .color = kCaptionText,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  c.draw_text(kViewWidth / 2.0f, kTop / 2, pick(kChoose, lang), title);
}

}  // namespace tarvolin
