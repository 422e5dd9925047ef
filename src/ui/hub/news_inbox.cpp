/*
 * Lists the unarchived news, opens a tapped item as a message and starts the next day from
 * CONTINUE. update rebuilds the list of table rows, scrolls it and handles taps, and draw then
 * paints from that same list. With little or no news, update also decides between the video offer
 * and the tip, which draw shows when tip_ is set. Whether a day may start is read from the date
 * colour shared with the hub's menu, and both the button and the offer obey it.
 */
#include "ui/hub/news_inbox.h"

#include <algorithm>

#include "core/money.h"
#include "season/daily_tick.h"
#include "season/fixtures.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/message.h"
#include "ui/kit/offer_dialog.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"
#include "ui/promo/video_offer.h"
#include "ui/tip_box.h"

namespace tarvolin {

namespace {

constexpr Text3 kNoNews{"No News Today!", "Oggi non ci sono nuove notizie!",
                        "Hoy no hay noticias nuevas!"};
constexpr Text3 kNextMatch{"Next match is on ", "Prossima partita: ", "Proximo partido: "};
constexpr Text3 kContinueLabel{"CONTINUE", "CONTINUA", "CONTINUAR"};
constexpr Text3 kRows[] = {kNoNews, kNextMatch, kContinueLabel};

// The right third of the bar, acted on at the release.
constexpr TapArea kAreas[] = {
    {news_inbox::kContinue, 480, news_inbox::kBarTop, kViewWidth, kViewHeight, When::Release,
     Edge::Strict, false, &kContinueLabel},
};

constexpr float kBandHeight = 90;
constexpr Color kUnreadTop{252, 248, 236, 255};
constexpr Color kUnreadBottom{236, 228, 206, 255};
constexpr Color kReadTop{58, 68, 88, 255};
constexpr Color kReadBottom{44, 52, 70, 255};
constexpr Color kBand{150, 156, 166, 255};
constexpr Color kBarTopColour{28, 36, 56, 255};
constexpr Color kGoTop{74, 176, 96, 255};
constexpr Color kGoBottom{36, 118, 58, 255};
constexpr Color kGoEdge{170, 230, 180, 255};

}  // namespace

TextTable news_inbox_texts() { return {"news_inbox", kRows}; }

std::span<const TapArea> news_inbox::areas() { return kAreas; }

// The drag area ends where the foot bar begins, so the list and the bar do not share touches.
news_inbox::news_inbox(Game& g) : g_(g), list_({banner_heightn, kBarTop, 0, kDragRight}) {}

// White means that no day is being run.
bool news_inbox::date_white() const { return g_.hub_menu.coloredelladata == kDateWhite; }

// With no scroll, row 2 starts at 117 + 2 * 160 = 437; an offset of -160 moves it up to 277.
float news_inbox::row_top(int k) const { return banner_heightn + list_.offset() + k * kRowHeight; }

// Answers true for a touch on CONTINUE even while a day is under way, so the touch is taken but
// starts no second day. When idle, the touch is consumed and the day is left to the timer instead
// of being run inside the input handler.
bool news_inbox::on_release(double x, double y) {
  const TapArea* a = hit(kAreas, When::Release, x, y, g_.db.pause != 0);
  if (a == nullptr || a->id != kContinue) return false;
  if (!date_white()) return true;  // a day is under way
  input().consume();
  set_timer(kTickTimer, 1);
  return true;
}

void news_inbox::on_timer(int k) {
  if (k == kTickTimer) Giorno_Avanti(g_);
}

// Takes a row of the news table, not a position in the list. The video offer is removed first so
// that it does not stay up with the message, and the item is marked read as it opens, so its
// colours change with the next draw.
void news_inbox::open_item(int row) {
  Db& db = g_.db;
  runtime().destroy_all<video_offer>();
  db.grid_new.set(NewCol::letta, row, 1.0);
  open_message(runtime(), g_, db.grid_new.str(NewCol::msg, row),
               date_text(db.grid_new.num(NewCol::giorno, row), db.grid_new.num(NewCol::mese, row),
                         db.grid_new.num(NewCol::anno, row)),
               db.grid_new.num(NewCol::rif1, row), db.grid_new.num(NewCol::rif2, row));
}

void news_inbox::update() {
  const Db& db = g_.db;
  rows_.clear();
  // Walks from the last row to the first, which puts the newest on top. The smaller of the count
  // and the table's height bounds the walk, so a count of 5 over 3 rows starts at row 2. If row 1
  // of four is archived, the list becomes 3, 2, 0.
  for (int row = std::min(count_of(db.tot_news), db.grid_new.height()) - 1; row >= 0; --row)
    if (db.grid_new.num(NewCol::archiviata, row) == 0) rows_.push_back(row);
  list_.set_content_height(static_cast<float>(rows_.size()) * kRowHeight);
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  bool chosen = false;
  if (unlocked) {
    // Unscrolled, row 0 covers y 117 to 277 but takes taps only above 237, its first 120 units.
    const int k = list_.tapped_row(kRowHeight);
    const float y = static_cast<float>(input().y());
    // Only the upper part of a row takes taps, and only while it stands clear of the bar.
    if (k >= 0 && k < static_cast<int>(rows_.size()) && y < row_top(k) + kRowTapHeight &&
        row_top(k) + kRowTapHeight <= kBarTop) {
      open_item(rows_[k]);
      chosen = true;
    }
  }
  // Cleared on each update, so the tip lasts only while video_and_tip keeps asking for it. A frame
  // in which an item was opened skips that call, so no offer is created right beside the new
  // message.
  tip_ = false;
  if ((rows_.empty() || db.tot_news == 1) && !chosen) video_and_tip();
}

// Puts up the video offer or asks for the tip; an OfferDialog on screen prevents both. The offer
// needs Ads_Partita at 0 and an idle date, and it goes when Ads_Partita becomes 1 or a message
// opens. The tip is for an idle date with Ads_Partita at 1 and no offer up, or for a device
// without network.
void news_inbox::video_and_tip() {
  Runtime& rt = runtime();
  const Db& db = g_.db;
  const bool offer_up = rt.count<OfferDialog>() > 0;
  if (!offer_up && rt.count<video_offer>() == 0 && db.Ads_Partita == 0 && date_white() &&
      video_offer::can_stay(g_))
    rt.create<video_offer>(g_);
  if (rt.count<video_offer>() > 0 && (db.Ads_Partita == 1 || rt.count<message>() > 0))
    rt.destroy_all<video_offer>();
  // With no system object the network counts as absent, which leads to the tip.
  const bool network = g_.sys != nullptr && g_.sys->network_connected();
  if (!offer_up && date_white())
    tip_ = (rt.count<video_offer>() == 0 && db.Ads_Partita == 1) || !network;
}

void news_inbox::draw(Canvas& c) {
  const Db& db = g_.db;
  c.vertical_gradient(0, banner_heightn, kViewWidth, kBarTop - banner_heightn, kHubBackTop,
                      kHubBackBottom);
  for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
    const float y = row_top(k);
    // Rows wholly outside the list are skipped. One that runs past kBarTop is still drawn, and the
    // foot bar painted later covers the overlap.
    if (y + kRowHeight < banner_heightn || y > kBarTop) continue;
    const int row = rows_[k];
    const bool read = db.grid_new.num(NewCol::letta, row) != 0;
    // The card starts at 12 and ends 36 short of the right edge, which leaves a lane for the
    // scroll bar.
    const float x = 12, w = kViewWidth - 24 - 24, h = kRowHeight - 14;
    c.fill_round_rect(x + 3, y + 10, w, h, 16, kShadow, 0.35f);
    c.fill_round_rect(x, y + 7, w, h, 16, read ? kReadBottom : kUnreadBottom);
    c.vertical_gradient(x + 6, y + 10, w - 12, h * 0.55f, read ? kReadTop : kUnreadTop,
                        read ? kReadBottom : kUnreadBottom);
    c.fill_rect(x, y + 7 + 20, 6, h - 40, read ? kRowSubtle : kGoldLine);
    art::draw_picture(c, {art::Family::Icon, read ? art::kIconReadItem : art::kIconNewItem}, x + 18,
                      y + 7 + (h - 84) / 2, 84);
    const TextStyle title{.size = 30,
                          .bold = !read,
                          .color = read ? kDialogText : kRowText,
                          .valign = VAlign::Middle,
                          .wrap_width = w - 140};
    const std::string text = db.grid_new.str(NewCol::title, row);
    // The title begins 120 into the card and is w - 140 wide, so 20 remain free at its right.
    c.draw_text(x + 120, y + 7 + h / 2, text, fitted(c, text, title, w - 140, 20, h - 16));
  }
  if (rows_.empty()) {
    c.fill_rect(0, banner_heightn, kViewWidth, kBandHeight, kBand);
    const TextStyle band{.size = kTextMedium,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
    c.draw_text(kViewWidth / 2.0f, banner_heightn + kBandHeight / 2, pick(kNoNews, db.language),
                band);
  } else {
    list_.draw_bar(c, kViewWidth - 14);
  }
  if (tip_) Suggerimenti_Continua(c, g_, kTipPlaceList, -1);

  // The bar at the foot: the next match, and CONTINUE.
  c.vertical_gradient(0, kBarTop, kViewWidth, kBarHeight, kBarTopColour, kHeaderBottom);
  c.fill_rect(0, kBarTop, kViewWidth, 3, kGoldLine);
  // Starting at 24 and wrapping at 440, the text ends by x 464, clear of the CONTINUE area at 480.
  const TextStyle next{.size = kTextMedium,
                       .bold = true,
                       .color = kWhite,
                       .valign = VAlign::Middle,
                       .wrap_width = 440};
  c.draw_text(24, kBarTop + kBarHeight / 2,
              std::string(pick(kNextMatch, db.language)) + Next_Match(g_), next);
  // The button is drawn from its touch area, so moving the area moves both. It is inset by 6 at
  // the left, 12 at the right and 16 above and below, so touches just outside the drawn shape
  // still count.
  const TapArea& go = kAreas[0];
  // The whole button fades while a day is under way, the same condition under which on_release
  // ignores it.
  const float alpha = date_white() ? 1 : 0.45f;
  const float bx = go.left + 6, by = go.top + 16, bw = go.right - go.left - 18,
              bh = go.bottom - go.top - 32;
  c.fill_round_rect(bx + 3, by + 5, bw, bh, 20, kShadow, 0.4f * alpha);
  c.fill_round_rect(bx, by, bw, bh, 20, kGoBottom, alpha);
  c.vertical_gradient(bx + 6, by + 4, bw - 12, bh * 0.5f, kGoTop, kGoBottom, alpha);
  c.outline_round_rect(bx, by, bw, bh, 20, kGoEdge, 2, alpha);
  constexpr float kIcon = 46;
  art::draw_picture(c, {art::Family::Icon, art::kIconContinue}, bx + 10, by + (bh - kIcon) / 2,
                    kIcon, alpha);
  const TextStyle label{.size = 30,
                        .bold = true,
                        .color = kWhite,
                        .alpha = alpha,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const std::string_view text = pick(*go.label, db.language);
  // The label gets what the icon leaves: it starts 64 into the button and stops 10 before its
  // right edge, centred in that space.
  const float room = bw - kIcon - 28;
  c.draw_text(bx + kIcon + 18 + room / 2, by + bh / 2, text, fitted(c, text, label, room, 18));
}

}  // namespace tarvolin
