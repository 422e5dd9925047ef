/*
 * Runs a screen of two bars and two sides of up to three player rows, all drawn from one proposal.
 * The find bar hands the proposal to the search, the accept bar hands it on to be carried out, and
 * row_player() turns a point into a player for both press and release. Bars act on the press, rows
 * only on a release close to it. Leaving for a player's card stores the proposal in the db, and
 * on_create() reads it back.
 */
#include "ui/market/trades.h"

#include <cmath>

#include "platform/runtime.h"
#include "ui/art/badges.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kFind{"FIND TRADE OFFERS", "TROVA OFFERTE DI SCAMBIO",
                      "ENCUENTRA OFERTAS DE CAMBIO"};
constexpr Text3 kAccept{"ACCEPT", "ACCETTA QUESTO SCAMBIO", "ACEPTA ESTE CAMBIO"};
constexpr Text3 kNoProposal{"-", "-", "-"};
constexpr Text3 kRows[] = {kFind, kAccept, kNoProposal};

// draw() paints the bars from this same table, so what is seen and what answers a press stay in
// step when a bound changes.
constexpr TapArea kAreas[] = {
    {trades::kFindBar, 0, trades::kFindTop, kViewWidth, trades::kFindBottom, When::Press,
     Edge::Strict, false, &kFind},
    {trades::kAcceptBar, 0, trades::kAcceptTop, kViewWidth, trades::kAcceptBottom, When::Press,
     Edge::Strict, false, &kAccept},
};

constexpr Color kFindColour{36, 96, 150, 255};
constexpr Color kAcceptColour{34, 132, 76, 255};
constexpr Color kIdleColour{72, 80, 94, 255};
constexpr float kRowRight = kViewWidth - 10;

// A tap on a row: its release this close to its press.
constexpr double kTapSlack = 10;

}  // namespace

TextTable trades_texts() { return {"trades", kRows}; }
std::span<const TapArea> trades::areas() { return kAreas; }

trades::trades(Game& g) : g_(g) {}

float trades::row_top(int side, int k) {
  return (side == 0 ? kUserRows : kClubRows) + static_cast<float>(k) * kRowHeight;
}

// The bounds in y are strict, so a point on the line between two rows belongs to neither. The
// user's row 1 starts at 186 + 110 = 296 and answers for y between 296 and 406. An empty slot
// gives -1, like a point outside the rows.
int trades::row_player(double x, double y) const {
  if (!proposal.shown() || x < 10 || x > kRowRight) return -1;
  for (int side = 0; side < 2; ++side) {
    const auto& slots = side == 0 ? proposal.slot_mio : proposal.slot_suo;
    for (int k = 0; k < 3; ++k) {
      const float top = row_top(side, k);
      if (slots[k] != kNoPlayer && y > top && y < top + kRowHeight) return row_of(slots[k]);
    }
  }
  return -1;
}

void trades::on_create() {
  write_back(g_, nav::navigate(nav_state(g_), nav::Control::TradesOpened));
  proposal = remembered_trade(g_.db);
}

// A press on a row only notes the fact and its height; on_release() decides whether it was a tap.
// A bar press clears the note, so its release cannot open a card.
bool trades::on_press(double x, double y) {
  if (g_.db.pause != 0) return false;
  if (const TapArea* a = hit(kAreas, When::Press, x, y, false)) {
    if (a->id == kFindBar)
      find_trade_offer(g_, proposal);
    else
      Esegui_Scambio_Multi(g_, proposal);  // nothing while no proposal shows
    pressed_on_row_ = false;
    return true;
  }
  pressed_on_row_ = row_player(x, y) >= 0;
  press_y_ = y;
  return pressed_on_row_;
}

bool trades::on_release(double x, double y) {
  Db& db = g_.db;
  const bool tapped = pressed_on_row_ && std::fabs(y - press_y_) < kTapSlack;
  // Cleared before any return below, so one press counts for one release at most.
  pressed_on_row_ = false;
  if (db.pause != 0 || !tapped) return false;
  const int player = row_player(x, y);
  if (player < 0) return false;
  db.selected[2] = player;
  if (showing(runtime(), nav::Screen::PlayerCard)) return true;
  // Stored before follow() leads to the card, since the proposal is a member of this screen and
  // on_create() takes it from the db.
  remember_trade(db, proposal);
  follow(runtime(), g_, nav::Control::TradesPlayer, this);
  return true;
}

void trades::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);
  const TextStyle caption{.size = 27, .bold = true, .color = kDialogText, .valign = VAlign::Middle};
  if (proposal.shown()) {
    // Index 0 is the user's club and 1 the other one, here as in row_top(), so one loop draws both
    // sides.
    const double clubs[2] = {db.squadra_id, static_cast<double>(proposal.avversari)};
    const float captions[2] = {kUserCaption, kClubCaption};
    for (int side = 0; side < 2; ++side) {
      const float top = captions[side];
      c.fill_rect(0, top, kViewWidth, kCaptionHeight, kShadow, 0.35f);
      art::draw_badge(c, db, clubs[side], 18, top + 5, kCaptionHeight - 10);
      const std::string name = db.name_from_team(clubs[side]);
      c.draw_text(18 + kCaptionHeight + 4, top + kCaptionHeight / 2, name,
                  fitted(c, name, caption, kViewWidth - 120));
      const auto& slots = side == 0 ? proposal.slot_mio : proposal.slot_suo;
      for (int k = 0; k < 3; ++k)
        if (slots[k] != kNoPlayer)
          draw_player_row(c, g_, row_of(slots[k]), row_top(side, k), kRowHeight, kRowRight, k);
    }
  } else {
    // Nothing on show: the menu's trade picture, faintly, where the two sides will stand.
    const float side = 260;
    art::draw_picture(c, {art::Family::Icon, art::kIconMenuEntry + 3}, (kViewWidth - side) / 2,
                      (kTop + kFindTop - side) / 2, side, 0.28f);
  }
  const TextStyle bar{.size = kTextMedium,
                      .bold = true,
                      .color = kWhite,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle,
                      .wrap_width = kViewWidth - 40};
  for (const TapArea& a : kAreas) {
    const bool accept = a.id == kAcceptBar;
    // Without a proposal the accept bar stays in place but turns grey and shows a dash.
    const Color fill = !accept ? kFindColour : proposal.shown() ? kAcceptColour : kIdleColour;
    c.fill_rect(a.left, a.top, a.right - a.left, a.bottom - a.top, fill);
    c.fill_rect(a.left, a.bottom - 3, a.right - a.left, 3, kGoldLine);
    const Text3& label = accept && !proposal.shown() ? kNoProposal : *a.label;
    c.draw_text(kViewWidth / 2.0f, (a.top + a.bottom) / 2, pick(label, lang), bar);
  }
}

}  // namespace tarvolin
