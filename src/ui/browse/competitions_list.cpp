/*
 * Shows the six championships as tappable rows and hands the tapped one to the standings through
 * db.selected[0]. Creation asks for an interstitial and sizes the list; update() then steps the
 * scroll and turns a tap into a championship, and draw() places the rows by the same scroll. Both
 * creation and a tap zero db.cl_offset and db.cl_height, where the standings keep their scroll.
 */
#include "ui/browse/competitions_list.h"

#include "promo/adverts.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// A cup for the championship's row: gold for League A down to the bronze of the groups.
constexpr int kRowTrophy[competitions_list::kRows] = {1001, 1001, 1002, 1002, 1003, 1003};

}  // namespace

competitions_list::competitions_list(Game& g) : g_(g), list_({kTop, kViewHeight}) {}

void competitions_list::on_create() {
  g_.db.cl_offset = g_.db.cl_height = 0;
  Ads_Interstitial(g_);
  list_.set_content_height(kRows * kRowHeight);
}

void competitions_list::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  if (k < 0 || k >= kRows) return;
  db.cl_offset = db.cl_height = 0;
  if (showing(runtime(), nav::Screen::Standings)) return;
  // Rows run opposite to championship numbers: row 0 stores 5, row 5 stores 0. The standings read
  // this value as they are created, so it is set before follow().
  db.selected[0] = championship_at(k);
  follow(runtime(), g_, nav::Control::CompetitionsChampionship, this);
}

void competitions_list::draw(Canvas& c) {
  const Db& db = g_.db;
  draw_backdrop(c, kTop, kViewHeight);
  const TextStyle name{
      .size = kTextLarge, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  for (int k = 0; k < kRows; ++k) {
    const float y = row_top(k);
    draw_row_plate(c, 16, y + 12, kViewWidth - 16, y + kRowHeight - 12, k);
    c.fill_round_rect(36, y + 30, 100, 100, 16, kDialogBottom);
    art::draw_picture(c, {art::Family::Trophy, kRowTrophy[k]}, 36, y + 30, 100);
    c.draw_text(166, y + kRowHeight / 2, db.grid_champ.str(ChampCol::name, championship_at(k)),
                name);
  }
  list_.draw_bar(c, kViewWidth - 12);
}

}  // namespace tarvolin
