/*
 * Fills the shared player rows with seven figures: the games as a rounded count, then six season
 * totals divided by those games. The base class gathers the players and handles scrolling and
 * taps; its draw_rows calls draw_figures back for each row it draws, and the caption bar is
 * painted last. Captions, column centres and totals are matched by position alone, so a change in
 * the order of one must be made in all three.
 */
#include "ui/team/stats_team.h"

#include <cmath>
#include <cstdlib>

#include "platform/rounding.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Text3 kCaptions[] = {{"NAME", "NOME", "NOMBRE"}, {"PG", "PG", "PJ"},
                               {"MIN", "MIN", "MIN"},      {"PTS", "PTI", "PTS"},
                               {"REB", "RIM", "REB"},      {"ASS", "ASS", "ASI"},
                               {"REC", "RUB", "ROB"},      {"BLO", "STO", "TAP"}};

// The centres of the seven figures' columns: games, then the six averages.
constexpr float kFigureX[] = {246, 316, 384, 452, 520, 588, 656};

}  // namespace

std::string per_game_text(double total, double games) {
  if (games == 0) return "-";
  const double v = total / games;
  if (v == std::floor(v) && v >= 0 && v <= 9) return number_text(v);
  // Whole tenths let the sign and the digits be written apart: 7.54 becomes 75 and prints as 7.5,
  // and -0.3 becomes -3 and prints as -0.3, where -3 / 10 alone would give 0 and lose the minus.
  const int64_t tenths = to_int64(game_round(v * 10));
  const int64_t size = std::llabs(tenths);
  std::string out = tenths < 0 ? "-" : "";
  out.append(std::to_string(size / 10)).append(".").append(std::to_string(size % 10));
  return out;
}

TextTable stats_team_texts() { return {"stats_team", kCaptions}; }

// tm_opz_sel 3 as a card opens: its back key brings this tab back.
stats_team::stats_team(Game& g)
    : PlayerListTab(g, kListTop, kRowHeight, nav::Control::StatsPlayer, true) {}

void stats_team::draw_figures(Canvas& c, int p, float mid) {
  const Db& db = g_.db;
  const TextStyle figure{.size = 25,
                         .bold = true,
                         .color = kRowText,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
  const double games = db.giocate_from_stat(p);
  const double totals[] = {db.min_from_stat(p), db.pti_from_stat(p), db.reb_from_stat(p),
                           db.ass_from_stat(p), db.rec_from_stat(p), db.blo_from_stat(p)};
  const std::string games_text = number_text(game_round(games));
  c.draw_text(kFigureX[0], mid, games_text, fitted(c, games_text, figure, 60, 14));
  // Place 0 of kFigureX belongs to the games, so average f stands at f + 1.
  for (int f = 0; f < 6; ++f) {
    const std::string v = per_game_text(totals[f], games);
    c.draw_text(kFigureX[f + 1], mid, v, fitted(c, v, figure, 62, 14));
  }
}

void stats_team::draw(Canvas& c) {
  draw_rows(c);
  draw_captions(c, kTop, kCaptionHeight, kCaptions, kFigureX);
}

}  // namespace tarvolin
