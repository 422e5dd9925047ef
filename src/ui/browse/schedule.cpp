/*
 * Lists the fixtures of the user's club for the chosen tab and opens the opponent on a tap.
 * update() rebuilds entries_ from the match table each time, before it handles the scroll and the
 * tap, so a tapped row is looked up in the list just built; on_press() deals with the tabs alone.
 * draw() reads the same entries_ and rows_ and paints the header last. db.selected[1] carries the
 * chosen club to the next screen.
 */
#include "ui/browse/schedule.h"

#include <algorithm>

#include "core/money.h"
#include "platform/rounding.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"
#include "ui/kit/tab_bar.h"
#include "ui/tip_box.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kTabLabels[schedule::kTabs] = {
    {"CHAMP", "CHAMP", "CHAMP"}, {"PLAY-OFF", "PLAY-OFF", "PLAY-OFF"},
    {"CUP", "COPPA", "COPA"}, {"UNI CUP", "UNI CUP", "UNI CUP"}};
constexpr Text3 kLeagueRound{"° round", "^ giornata", "° round"};
constexpr Text3 kPlayoffRound{"° round", "° turno", "° round"};
constexpr Text3 kCupRounds[4] = {
    {"Eight-finals", "Ottavi", "Octavos"}, {"Quarterfinals", "Quarti", "Cuartos"},
    {"Semifinals", "Semifinali", "Semifinales"}, {"Final", "Finale", "Final"}};
constexpr Text3 kUniRounds[6] = {
    {"First Round", "Trentaduesimi", "Primer turno"}, {"Sixteen-finals", "Sedicesimi", "Decimosextos"},
    {"Eight-finals", "Ottavi", "Octavos"}, {"Quarterfinals", "Quarti", "Cuartos"},
    {"Semifinals", "Semifinali", "Semifinales"}, {"Final", "Finale", "Final"}};
constexpr Text3 kRows[] = {
    kTabLabels[0], kTabLabels[1], kTabLabels[2], kTabLabels[3], kLeagueRound, kPlayoffRound,
    kCupRounds[0], kCupRounds[1], kCupRounds[2], kCupRounds[3], kUniRounds[0], kUniRounds[1],
    kUniRounds[2], kUniRounds[3], kUniRounds[4], kUniRounds[5]};

// The kind of calendar day each tab lists.
constexpr double kTabKinds[schedule::kTabs] = {0, 1, 3, 5};

constexpr float kTabTop = schedule::kTop + schedule::kNameBar;
constexpr TapArea kAreas[] = {
    {schedule::kTabChamp, 0, kTabTop, 180, schedule::kListTop, When::Press, Edge::Strict, false, &kTabLabels[0]},
    {schedule::kTabPlayoff, 180, kTabTop, 360, schedule::kListTop, When::Press, Edge::Strict, false, &kTabLabels[1]},
    {schedule::kTabCup, 360, kTabTop, 540, schedule::kListTop, When::Press, Edge::Strict, false, &kTabLabels[2]},
    {schedule::kTabUniCup, 540, kTabTop, 720, schedule::kListTop, When::Press, Edge::Strict, false, &kTabLabels[3]},
};
// clang-format on

constexpr Color kWin{26, 130, 60, 255};
constexpr Color kLoss{180, 50, 40, 255};

}  // namespace

// League and playoff rounds are numbered, while cup rounds are named from a table at round - 1:
// round 3 is "Semifinals" in the cup but "Eight-finals" in the Universal Cup. A round outside a
// cup's table gives an empty label instead of reading beyond it.
std::string round_label(int tab, int round, double language) {
  switch (tab) {
    case schedule::kTabChamp:
      return std::to_string(round).append(pick(kLeagueRound, language));
    case schedule::kTabPlayoff:
      return std::to_string(round).append(pick(kPlayoffRound, language));
    case schedule::kTabCup:
      return round >= 1 && round <= 4 ? std::string(pick(kCupRounds[round - 1], language)) : "";
    case schedule::kTabUniCup:
      return round >= 1 && round <= 6 ? std::string(pick(kUniRounds[round - 1], language)) : "";
    default:
      return "";
  }
}

TextTable schedule_texts() { return {"schedule", kRows}; }

std::string schedule::score_text(const Entry& e) {
  if (e.home_points == 0 && e.away_points == 0) return "";
  return number_text(e.home_points) + " - " + number_text(e.away_points);
}

std::span<const TapArea> schedule::areas() { return kAreas; }

// build() never goes beyond kMaxEntries, so this one reservation serves every rebuild.
schedule::schedule(Game& g) : g_(g), list_({kListTop, kViewHeight}) {
  entries_.reserve(kMaxEntries);
}

// Goes through the fixtures in table order, without sorting, and keeps those with the club on
// either side whose calendar day is of the tab's kind. The round and date come from the day's row,
// the clubs and points from the match row.
void schedule::build() {
  const Db& db = g_.db;
  const MatchTable& m = db.grid_match;
  entries_.clear();
  const double club = db.squadra_id;
  // Capped by the grid's height as well as the stored count, so no row past the table is read.
  const int fixtures = std::min(count_of(db.tot_match), m.height());
  for (int row = 0; row < fixtures && static_cast<int>(entries_.size()) < kMaxEntries; ++row) {
    const double home = m.num(MatchCol::casa, row), away = m.num(MatchCol::ospiti, row);
    if (home != club && away != club) continue;
    const double day = db.gior_from_match(row);
    if (db.tipo_from_gior(day) != kTabKinds[tab]) continue;
    const int d = row_of(day);
    Entry e;
    e.round = to_int(db.grid_gior.num(GiorCol::giornata, d));
    e.date = date_text(db.grid_gior.num(GiorCol::giorno, d), db.grid_gior.num(GiorCol::mese, d),
                       db.grid_gior.num(GiorCol::anno, d));
    e.home = to_int(home);
    e.away = to_int(away);
    e.home_points = m.num(MatchCol::pti_casa, row);
    e.away_points = m.num(MatchCol::pti_ospiti, row);
    e.label = round_label(tab, e.round, db.language);
    entries_.push_back(std::move(e));
  }
  // The league gives the club one fixture a round: its tab shows every round.
  rows_ = tab == kTabChamp
              ? std::min(kMaxEntries, to_int(db.ngiornate_from_champ(db.champ_from_team(club))))
              : static_cast<int>(entries_.size());
  // Pads the league tab with blank entries whose home is -1: 30 rounds with 28 fixtures found give
  // 2 blanks. Without them draw() and update() would index past the end. With more entries than
  // rows the size is kept, and just the first rows_ are shown.
  entries_.resize(std::max<size_t>(entries_.size(), static_cast<size_t>(rows_)));
}

bool schedule::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  // The area's id is the tab number, which also picks the day kind in kTabKinds. A press on the
  // open tab is still taken, but changes nothing.
  if (a->id != tab) {
    tab = a->id;
    entries_.clear();
  }
  return true;
}

void schedule::update() {
  Db& db = g_.db;
  // Holds the user's own club until a tap puts the opponent there.
  db.selected[1] = db.squadra_id;
  build();
  list_.set_content_height(static_cast<float>(rows_) * kRowHeight);
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  const int k = list_.tapped_row(kRowHeight);
  if (k < 0 || k >= rows_ || !entries_[k].filled()) return;
  const Entry& e = entries_[k];
  // The opponent is whichever side is not the user's club: with club 12, home 7 and away 12 give
  // 7.
  db.selected[1] = e.home == db.squadra_id ? e.away : e.home;
  follow(runtime(), g_, nav::Control::ScheduleFixture, this);
}

void schedule::draw(Canvas& c) {
  const Db& db = g_.db;
  draw_backdrop(c, kTop, kViewHeight);
  const TextStyle small{.size = 22, .color = kRowSubtle, .valign = VAlign::Middle};
  const TextStyle name{.size = 30, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  TextStyle score{.size = 32, .bold = true, .halign = HAlign::Right, .valign = VAlign::Middle};
  for (int k = 0; k < rows_; ++k) {
    const float y = row_top(k);
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_row_plate(c, 12, y + 6, kViewWidth - 24, y + kRowHeight - 6, k);
    const Entry& e = entries_[k];
    // A league round without a fixture keeps its empty plate, and update() ignores a tap on it.
    if (!e.filled()) continue;
    c.draw_text(34, y + 34, e.date + "   " + e.label, small);
    const bool at_home = e.home == db.squadra_id;
    art::draw_picture(c, {art::Family::Icon, at_home ? art::kIconHome : art::kIconAway}, 30, y + 52,
                      50);
    c.draw_text(96, y + 78, db.name_from_team(at_home ? e.away : e.home), name);
    const std::string result = score_text(e);
    if (!result.empty()) {
      // The text keeps home points first, but the colour is judged from the club's side: 75 - 80
      // is kLoss at home and kWin away.
      const double ours = at_home ? e.home_points : e.away_points;
      const double theirs = at_home ? e.away_points : e.home_points;
      score.color = ours > theirs ? kWin : kLoss;
      c.draw_text(kViewWidth - 48, y + 78, result, score);
    }
  }
  list_.draw_bar(c, kViewWidth - 12);
  if (rows_ == 0) Suggerimenti_Continua(c, g_, kTipPlaceList, tab);

  // The header over the list: the club's name, then the tabs.
  draw_title_bar(c, kTop, kNameBar, db.name_from_team(db.squadra_id));
  // Like the title bar, drawn after the rows, which may reach above kListTop while scrolled.
  draw_tab_bar(c, kAreas, tab, db.language);
}

}  // namespace tarvolin
