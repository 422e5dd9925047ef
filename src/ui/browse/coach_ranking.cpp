/*
 * A scrolling list of the coaches in ranking order, where a tap opens a coach's card. on_create
 * refreshes the ratings and the ranking and fills ranked_, which holds one coach index per row;
 * update and draw both find a row's coach there, so what is tapped is what is shown. The scroll
 * position lives in the Db between visits: on_destroy stores it and on_create restores it.
 */
#include "ui/browse/coach_ranking.h"

#include "core/coaches.h"
#include "platform/rounding.h"
#include "promo/adverts.h"
#include "season/standings.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kTitle{"RANKING COACHS", "CLASSIFICA DEI COACH", "CLASIFICA DE LOS ENTRENADORES"};
constexpr Text3 kLevel{"LEV", "LIV", "NIV"};
constexpr Text3 kExperience{"ESP", "ESP", "ESP"};
constexpr Text3 kRows[] = {kTitle, kLevel, kExperience};

constexpr Color kFirst{92, 222, 96, 255};     // bright green
constexpr Color kPodium{116, 192, 122, 255};  // green: second and third
constexpr Color kOthers{196, 202, 212, 255};  // grey
constexpr Color kUser{250, 214, 70, 255};     // the user's coach, whatever his rank
constexpr Color kRankDisc{30, 38, 56, 255};

// A row's pressed look: its own colour, darker, so that no row pressed reads as the user's yellow.
Color pressed(Color c) {
  // The product is computed as int, so it cannot overflow a byte. The user's 250, 214, 70 becomes
  // 187, 160, 52.
  auto dim = [](uint8_t v) { return static_cast<uint8_t>(v * 3 / 4); };
  return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

constexpr float kNameLeft = 112, kNameRight = 430;
constexpr float kFigureX[] = {498, 578, 658};

}  // namespace

TextTable coach_ranking_texts() { return {"coach_ranking", kRows}; }

coach_ranking::coach_ranking(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

void coach_ranking::on_create() {
  Db& db = g_.db;
  Ads_Second_Interstitial(g_);
  // Bounded by the grid's height as well, so that no loop below goes past its last row.
  const int coaches = std::min(count_of(db.tot_coach), db.grid_coach.height());
  // The ratings of all the coaches are refreshed before the ranking is made, and the ranks are
  // read only after both.
  for (int c = 0; c < coaches; ++c) Calcolo_Ovr_Coach(g_, c);
  Ordina_Ranking(g_);
  // Rank k's coach; a rank no coach holds (the blank row of a long career) stays empty.
  std::vector<int> at(coaches, -1);
  for (int c = 0; c < coaches; ++c) {
    const double rank = db.grid_coach.num(CoachCol::ranking_pos, c);
    // Ranks count from 1 and places in `at` from 0. The range test protects the write, and a
    // fractional rank such as 2.5 is passed over. Should two coaches hold one rank, the later
    // index replaces the earlier.
    if (rank >= 1 && rank <= coaches && rank == std::floor(rank)) at[to_int(rank) - 1] = c;
  }
  ranked_.clear();
  // Closes the gaps, so a row's number on screen is its place in ranked_ and not the stored rank.
  for (int c : at)
    if (c >= 0) ranked_.push_back(c);
  // The saved height goes in before the saved offset, so that the offset is set against the height
  // it was stored with. The height of the present list follows last.
  list_.set_content_height(static_cast<float>(db.rk_height));
  list_.set_offset(static_cast<float>(db.rk_offset));
  list_.set_content_height(static_cast<float>(ranked_.size()) * kRowHeight);
}

void coach_ranking::on_destroy() {
  g_.db.rk_offset = list_.offset();
  g_.db.rk_height = list_.content_height();
}

void coach_ranking::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  // The list is stepped even while the game is paused, but told that it is locked; taps are then
  // ignored by the return below.
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  // A tap can fall on no row or below the last one in a short list, so the index is checked before
  // ranked_ is read.
  if (k < 0 || k >= static_cast<int>(ranked_.size())) return;
  // With the card already showing, a tap must neither change the selected coach nor open the card
  // again.
  if (showing(runtime(), nav::Screen::CoachCard)) return;
  // The choice is stored before the control is followed, so it is in place when the navigation
  // starts.
  db.selected[13] = ranked_[k];
  follow(runtime(), g_, nav::Control::RankingCoach, this);
}

void coach_ranking::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);
  const int held = db.pause == 0 ? list_.held_row(kRowHeight) : -1;
  const TextStyle rank_style{.size = 28,
                             .bold = true,
                             .color = kWhite,
                             .halign = HAlign::Center,
                             .valign = VAlign::Middle};
  const TextStyle name_style{.size = 28,
                             .bold = true,
                             .color = kRowText,
                             .valign = VAlign::Middle,
                             .wrap_width = kNameRight - kNameLeft};
  const Text3* labels[] = {&kOvr, &kLevel, &kExperience};
  for (int k = 0; k < static_cast<int>(ranked_.size()); ++k) {
    const float y = row_top(k);
    // Skips rows wholly above or below the visible list; those partly in view are still drawn.
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    const int coach = ranked_[k];
    // The user's colour is tested first and so wins even in first place. Since k starts at 0, k <
    // 3 here means second and third.
    const Color fill = coach == db.id_allenatore ? kUser
                       : k == 0                  ? kFirst
                       : k < 3                   ? kPodium
                                                 : kOthers;
    const float top = y + 4, h = kRowHeight - 8;
    // The plate starts at 10 and is 34 narrower than the view, which leaves 24 free on the right
    // for the scroll bar.
    c.fill_round_rect(12, top + 3, kViewWidth - 34, h, 12, kShadow, 0.3f);
    c.fill_round_rect(10, top, kViewWidth - 34, h, 12, k == held ? pressed(fill) : fill);
    const float mid = y + kRowHeight / 2;
    c.fill_circle(56, mid, 30, kRankDisc);
    const std::string rank = number_text(k + 1);
    c.draw_text(56, mid, rank, fitted(c, rank, rank_style, 52, 14));
    // Wrapped onto a second line when wider than its column.
    const std::string name = db.grid_coach.str(CoachCol::surname, coach) + " " +
                             db.grid_coach.str(CoachCol::name, coach);
    c.draw_text(kNameLeft, mid, name,
                fitted(c, name, name_style, kNameRight - kNameLeft, 18, kRowHeight - 12));
    const double values[] = {game_round(db.ab_from_coach(coach)),
                             db.grid_coach.num(CoachCol::level, coach),
                             db.grid_coach.num(CoachCol::esperienza, coach)};
    for (int f = 0; f < 3; ++f)
      draw_figure(c, kFigureX[f], mid - 18, mid + 16, pick(*labels[f], lang),
                  number_text(values[f]), 30);
  }
  list_.draw_bar(c, kViewWidth - 12);
  // Drawn after the rows so that it covers those sliding up under it.
  draw_title_bar(c, kTop, kTitleBar, pick(kTitle, lang));
}

}  // namespace tarvolin
