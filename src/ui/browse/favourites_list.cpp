/*
 * Lists the favourite players from a copy held in shown_, so the rows on screen change only when
 * take_copy() runs or the list is cleared. Touches are split: on_press() handles the clear bar and
 * the remove boxes, while update() opens the card for a tap on the rest of a row. A removal sets a
 * timer, and on_timer() then takes the copy again; creation takes the first one.
 */
#include "ui/browse/favourites_list.h"

#include <cmath>

#include "core/favourites.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

constexpr Text3 kTitle{"FAVORITE PLAYERS#MAX 50 PLAYERS", "LISTA PREFERITI#MAX 50 GIOCATORI",
                       "JUGADORES FAVORITOS#EN FAVORITOS MAX 50 JUGADORES"};
constexpr Text3 kEmpty{"Your Favorite Players List is empty",
                       "La tua lista Giocatori Preferiti è vuota", "No hay Jugadores Favoritos"};
constexpr Text3 kClear{"Clear favorite players", "Elimina tutti i giocatori preferiti",
                       "Elimina todos los jugadores favoritos"};
constexpr Text3 kRows[] = {kTitle, kEmpty, kClear};

constexpr TapArea kAreas[] = {
    {favourites_list::kClearBar, 0, favourites_list::kBarTop, kViewWidth,
     favourites_list::kListTop},
};

constexpr Color kBar{140, 40, 36, 255};
constexpr Color kBarEmpty{72, 80, 94, 255};

}  // namespace

TextTable favourites_list_texts() { return {"favourites_list", kRows}; }

std::span<const TapArea> favourites_list::areas() { return kAreas; }

favourites_list::favourites_list(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

// Copies the ids and resizes the scroll with them, as the two must agree: 3 players give a height
// of 330.
void favourites_list::take_copy() {
  shown_ = favourite_players(g_);
  list_.set_content_height(static_cast<float>(shown_.size()) * kRowHeight);
}

void favourites_list::on_create() {
  write_back(g_, nav::navigate(nav_state(g_), nav::Control::FavouritesOpened));
  take_copy();
}

void favourites_list::on_timer(int k) {
  if (k == kRefreshTimer) take_copy();
}

// The inverse of row_top(): with no scroll, y = 520 gives (520 - 291) / 110 = 2.08, so row 2. The
// floor keeps a point above the first row negative, where a plain cast would turn -0.5 into row 0.
// Returns -1 over the header and past the last row.
int favourites_list::row_under(double y) const {
  if (y < kListTop) return -1;
  const double k = std::floor((y - kListTop - list_.offset()) / kRowHeight);
  return k >= 0 && k < static_cast<double>(shown_.size()) ? static_cast<int>(k) : -1;
}

bool favourites_list::on_press(double x, double y) {
  if (g_.db.pause != 0) return false;
  if (hit(kAreas, When::Press, x, y, false) != nullptr) {
    g_.db.lista_selezionati[0] = 0;
    // This path sets no refresh timer, so the copy and its height are emptied here.
    shown_.clear();
    list_.set_content_height(0);
    return true;
  }
  // The remove box is the strip with x above 622; update() leaves taps in that strip alone.
  const int k = x > kRemoveLeft ? row_under(y) : -1;
  if (k < 0) return false;
  Elimina_Selezionati(g_, shown_[k]);
  set_timer(kRefreshTimer, 1);
  return true;
}

void favourites_list::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  if (k < 0 || k >= static_cast<int>(shown_.size()) || input().x() > kRemoveLeft) return;
  db.selected[2] = shown_[k];
  if (showing(runtime(), nav::Screen::PlayerCard)) return;
  follow(runtime(), g_, nav::Control::FavouritesPlayer, this);
}

void favourites_list::draw(Canvas& c) {
  const double lang = g_.db.language;
  draw_backdrop(c, kTop, kViewHeight);
  for (int k = 0; k < static_cast<int>(shown_.size()); ++k) {
    const float y = row_top(k);
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_player_row(c, g_, shown_[k], y, kRowHeight, kRemoveLeft - 6, k);
    c.fill_round_rect(kRemoveLeft + 4, y + 18, kViewWidth - kRemoveLeft - 26, kRowHeight - 36, 14,
                      kBar);
    art::draw_picture(c, {art::Family::Icon, art::kIconClose}, kRemoveLeft + 16, y + 26,
                      kRowHeight - 52);
  }
  list_.draw_bar(c, kViewWidth - 12);
  // Drawn after the rows, so that the title and the bar cover those scrolled above kListTop.
  draw_title_bar(c, kTop, kTitleHeight, pick(kTitle, lang));
  const bool empty = shown_.empty();
  c.fill_rect(0, kBarTop, kViewWidth, kBarHeight, empty ? kBarEmpty : kBar);
  c.fill_rect(0, kListTop - 3, kViewWidth, 3, kGoldLine);
  const TextStyle bar{.size = kTextMedium,
                      .bold = true,
                      .color = kWhite,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  c.draw_text(kViewWidth / 2.0f, kBarTop + kBarHeight / 2, pick(empty ? kEmpty : kClear, lang),
              bar);
}

}  // namespace tarvolin
