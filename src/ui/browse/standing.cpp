/*
 * Shows one championship's table, with a colour band for the zone of each place. on_create() takes
 * the championship from db.selected[0], calls Ordina_Classifica and then files each club in
 * club_at by its place, counted from 1, with -1 for none. update() and draw() work from that index
 * and do not sort again, though draw() reads team names and figures from db at each call. The
 * scroll is kept in db.cl_offset between visits.
 */
#include "ui/browse/standing.h"

#include <algorithm>
#include <cmath>

#include "core/money.h"
#include "platform/rounding.h"
#include "promo/adverts.h"
#include "season/standings.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kPoints{"PTS", "PTI", "PTS"};
constexpr Text3 kWon{"WON", "VIN", "VEN"};
constexpr Text3 kLost{"LOS", "PER", "PER"};
constexpr Text3 kDiff{"DIF", "DIF", "DIF"};
constexpr Text3 kRows[] = {kPoints, kWon, kLost, kDiff};

// The top and bottom colours of each band: promotion green, playoff cyan to green, grey,
// playout orange to yellow, relegation red.
struct Band {
  Color top, bottom;
};
// Indexed by the value of Zone, so the two must keep the same order.
constexpr Band kBands[] = {{{54, 186, 84, 255}, {30, 140, 60, 255}},
                           {{60, 200, 220, 255}, {60, 184, 110, 255}},
                           {{150, 156, 168, 255}, {118, 124, 138, 255}},
                           {{240, 130, 40, 255}, {240, 204, 60, 255}},
                           {{214, 56, 48, 255}, {160, 30, 28, 255}}};

}  // namespace

// Each chain tests places from the top, so a limit covers only what the earlier ones left: in
// championship 3, place 12 fails <= 11 and meets <= 15, a Playout, while place 16 falls through to
// Relegation. Championship 5 has no Promotion, and 0 and 1 have no zone below place 3.
Zone zone_of(int championship, int place) {
  switch (championship) {
    case 0:
    case 1:
      return place == 1 ? Zone::Promotion : place <= 3 ? Zone::Playoff : Zone::None;
    case 2:
      return place == 1    ? Zone::Promotion
             : place <= 5  ? Zone::Playoff
             : place <= 11 ? Zone::None
             : place <= 13 ? Zone::Playout
                           : Zone::Relegation;
    case 3:
    case 4:
      return place == 1    ? Zone::Promotion
             : place <= 5  ? Zone::Playoff
             : place <= 11 ? Zone::None
             : place <= 15 ? Zone::Playout
                           : Zone::Relegation;
    case 5:
      return place <= 8    ? Zone::Playoff
             : place <= 11 ? Zone::None
             : place <= 15 ? Zone::Playout
                           : Zone::Relegation;
    default:
      return Zone::None;
  }
}

TextTable standing_texts() { return {"standing", kRows}; }

standing::standing(Game& g) : g_(g), list_({kListTop, kViewHeight}) { club_at.fill(-1); }

void standing::on_create() {
  Db& db = g_.db;
  // Asked for only once the game has passed its starting year.
  if (db.anno_curr > db.anno_partenza) Ads_Second_Interstitial(g_);
  write_back(g_, nav::navigate(nav_state(g_), nav::Control::StandingsOpened));
  const double champ = db.selected[0];
  // The selection is a double, so it must be whole and in range before it serves as a row: 2.5
  // fails the floor test, and no club is then placed.
  if (champ >= 0 && champ < db.tot_champ && champ == std::floor(champ)) {
    championship = to_int(champ);
    clubs = std::clamp(to_int(db.grid_champ.num(ChampCol::max_team, championship)), 0, 16);
    name = db.grid_champ.str(ChampCol::name, championship);
    // Must run before the loop, which reads the clubs' places.
    Ordina_Classifica(g_, championship);
    for (int t = 0; t < std::min(count_of(db.tot_team), db.grid_team.height()); ++t) {
      if (db.champ_from_team(t) != championship) continue;
      const int place = to_int(db.pos_from_team(t));
      // A place outside 1 to clubs is dropped; if two clubs share a place, the later one stays.
      if (place >= 1 && place <= clubs) club_at[place] = t;
    }
  }
  list_.set_content_height(clubs * kRowHeight);
  list_.set_offset(static_cast<float>(db.cl_offset));
}

// Puts the scroll where on_create() looks for it, so the next opening starts at the same rows
// unless the competitions list has zeroed it.
void standing::on_destroy() {
  g_.db.cl_offset = list_.offset();
  g_.db.cl_height = list_.content_height();
}

void standing::on_back() { follow(runtime(), g_, nav::Control::BackOnStandings); }

void standing::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  // Row k holds place k + 1, as tapped rows count from 0 and places from 1.
  if (k < 0 || k >= clubs || club_at[k + 1] < 0) return;
  if (showing(runtime(), nav::Screen::TeamCard)) return;
  db.selected[1] = club_at[k + 1];
  follow(runtime(), g_, nav::Control::StandingsClub, this);
}

void standing::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);
  const TextStyle place_style{.size = 30,
                              .bold = true,
                              .color = kWhite,
                              .halign = HAlign::Center,
                              .valign = VAlign::Middle};
  TextStyle club{.size = 27, .bold = true, .valign = VAlign::Middle};
  const Text3* labels[] = {&kPoints, &kWon, &kLost, &kDiff};
  for (int place = 1; place <= clubs; ++place) {
    const float y = row_top(place);
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    const int t = club_at[place];
    draw_row_plate(c, 10, y + 4, kViewWidth - 22, y + kRowHeight - 4, place);
    const Band& b = kBands[static_cast<int>(zone_of(championship, place))];
    // The gradient stops 6 short of this rounded plate at the top and the bottom, where the
    // plate's own colour shows.
    c.fill_round_rect(10, y + 4, 64, kRowHeight - 8, 12, b.bottom);
    c.vertical_gradient(10, y + 10, 64, kRowHeight - 20, b.top, b.bottom);
    c.draw_text(42, y + kRowHeight / 2, number_text(place), place_style);
    if (t < 0) continue;
    const bool user = t == db.squadra_id;
    club.color = user ? kUserBlue : kBlack;
    const std::string team = db.name_from_team(t);
    c.draw_text(90, y + kRowHeight / 2, team, fitted(c, team, club, 300, 18));
    // The order must match labels, as one index serves both; the columns stand at 440, 508, 576
    // and 644.
    const double values[] = {db.pti_from_team(t), db.wins_from_team(t), db.loses_from_team(t),
                             db.grid_team.num(TeamCol::point_diff, t)};
    for (int k = 0; k < 4; ++k)
      draw_figure(c, 440 + k * 68, y + 24, y + 55, pick(*labels[k], lang),
                  number_text(game_round(values[k])), 28);
  }
  list_.draw_bar(c, kViewWidth - 12);
  draw_title_bar(c, kTop, kTitleBar, name);
}

}  // namespace tarvolin
