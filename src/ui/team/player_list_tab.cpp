/*
 * Gathers a club's players once, when the tab is created, then scrolls them each frame and turns a
 * tap on a row into an opened player card. Drawing and tapping both ask row_shown, so a row that
 * is left out can't be tapped either; its place stays as a gap, because row numbers index the
 * gathered list directly. A tab with columns calls draw_rows first and draw_captions after it, so
 * that the bar covers rows sliding up beneath it.
 */
#include "ui/team/player_list_tab.h"

#include "ui/browse/browse_look.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

PlayerListTab::PlayerListTab(Game& g, float list_top, float row_height, nav::Control on_tap,
                             bool members_only)
    : g_(g),
      list_({list_top, kViewHeight}),
      list_top_(list_top),
      row_height_(row_height),
      on_tap_(on_tap),
      members_only_(members_only) {}

void PlayerListTab::on_create() {
  players_ = roster_order(g_, g_.db.selected[1]);
  list_.set_content_height(static_cast<float>(players_.size()) * row_height_);
}

// The range test comes first because k also arrives straight from tapped_row, and players_ is
// indexed without a check of its own.
bool PlayerListTab::row_shown(int k) const {
  if (k < 0 || k >= static_cast<int>(players_.size())) return false;
  return !members_only_ || g_.db.team_from_player(players_[k]) == g_.db.selected[1];
}

void PlayerListTab::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(row_height_);
  if (!row_shown(k)) return;
  // Written before the check below, so the selection changes even when a card is already showing
  // and no navigation follows.
  db.selected[2] = players_[k];
  if (showing(runtime(), nav::Screen::PlayerCard)) return;
  // The hub's screens go, this tab with the team screen, and the card opens.
  follow(runtime(), g_, on_tap_);
}

void PlayerListTab::draw_rows(Canvas& c) {
  const Db& db = g_.db;
  draw_backdrop(c, kTop, kViewHeight);
  // -1 equals no row number, so no plate is drawn as held while the game is paused.
  const int held = db.pause == 0 ? list_.held_row(row_height_) : -1;
  const TextStyle name_style{.size = 27, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  for (int k = 0; k < static_cast<int>(players_.size()); ++k) {
    const float y = row_top(k);
    if (y + row_height_ < list_top_ || y > kViewHeight || !row_shown(k)) continue;
    const int p = players_[k];
    draw_row_plate(c, 10, y + 4, kViewWidth - 22, y + row_height_ - 4, k, k == held);
    const float mid = y + row_height_ / 2;
    const std::string name = short_name(db.surname_from_player(p), db.name_from_player(p));
    c.draw_text(kNameLeft, mid, name, fitted(c, name, name_style, name_right_ - kNameLeft, 16));
    draw_figures(c, p, mid);
  }
  list_.draw_bar(c, kViewWidth - 12);
}

void PlayerListTab::draw_captions(Canvas& c, float top, float height,
                                  std::span<const Text3> captions,
                                  std::span<const float> xs) const {
  const double lang = g_.db.language;
  c.fill_rect(0, top, kViewWidth, height, kTitleBar);
  c.fill_rect(0, top + height - 3, kViewWidth, 3, kGoldLine);
  const TextStyle caption{.size = 22, .bold = true, .color = kWhite, .valign = VAlign::Middle};
  const float cy = top + height / 2;
  c.draw_text(kNameLeft, cy, pick(captions[0], lang), caption);
  TextStyle centred = caption;
  centred.halign = HAlign::Center;
  // xs has no entry for the first caption, so caption k stands at xs[k - 1]; the shorter of the
  // two spans ends the loop.
  for (size_t k = 1; k < captions.size() && k - 1 < xs.size(); ++k)
    c.draw_text(xs[k - 1], cy, pick(captions[k], lang), centred);
}

}  // namespace tarvolin
