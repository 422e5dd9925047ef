/*
 * Filters the player table by toggles and typed ranges and lists those who pass. on_create() loads
 * the toggles, texts and scroll from db, and on_destroy() stores them back, so a search outlives
 * the screen. Between the two, filter() is the one path to results_: it tidies the six fields,
 * builds a SearchFilter and calls search_players(). update() does not search again; it only
 * scrolls and opens the tapped player.
 */
#include "ui/browse/ricerca.h"

#include <algorithm>

#include "platform/rounding.h"
#include "ui/browse/browse_look.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kToggleLabels[6] = {
    {"FREE AG.", "FREE AG.", "FREE AG."}, {"PM", "PM", "B"}, {"G", "G", "ES"},
    {"SF", "AP", "AL"}, {"PF", "AG", "AP"}, {"C", "C", "P"}};
constexpr Text3 kFieldRows[3] = {
    {"OVERALL", "OVERALL", "OVERALL"}, {"PRICE", "PREZZO", "PRECIO"},
    {"HEIGHT", "ALTEZZA", "ALTURA"}};
constexpr Text3 kLine{"MAX 50 PLAYERS FILTERED PER TIME", "MAX 50 GIOCATORI ESTRATTI PER VOLTA",
                      "MAX 50 JUGADORES EXTRACTOS POR VUELTA"};
constexpr Text3 kRows[] = {kToggleLabels[0], kToggleLabels[1], kToggleLabels[2], kToggleLabels[3],
                           kToggleLabels[4], kToggleLabels[5], kFieldRows[0], kFieldRows[1],
                           kFieldRows[2], kLine};

constexpr float kTT = ricerca::kToggleTop, kTB = ricerca::kToggleBottom;
constexpr TapArea kAreas[] = {
    {ricerca::kFreeAgents, 14, kTT, 190, kTB, When::Press, Edge::Strict, false, &kToggleLabels[0]},
    {ricerca::kRole1, 200, kTT, 298, kTB, When::Press, Edge::Strict, false, &kToggleLabels[1]},
    {ricerca::kRole2, 302, kTT, 400, kTB, When::Press, Edge::Strict, false, &kToggleLabels[2]},
    {ricerca::kRole3, 404, kTT, 502, kTB, When::Press, Edge::Strict, false, &kToggleLabels[3]},
    {ricerca::kRole4, 506, kTT, 604, kTB, When::Press, Edge::Strict, false, &kToggleLabels[4]},
    {ricerca::kRole5, 608, kTT, 706, kTB, When::Press, Edge::Strict, false, &kToggleLabels[5]},
};
// clang-format on

constexpr float kFieldLeft[2] = {200, 460};
constexpr float kFieldWidth = 246;
// An emptied maximum shows its default again.
constexpr const char* kMaxDefaults[3] = {"100", "900000", "300"};

constexpr Color kPanel{26, 34, 52, 255};
constexpr Color kToggleOff{48, 62, 92, 255};
constexpr Color kToggleOn{240, 184, 60, 255};

// Same order as ricerca::fields, a minimum then a maximum for overall, price and height. filter()
// relies on it: even indexes are minimums, odd ones maximums.
std::array<std::string*, ricerca::kFields> stored_texts(Db& db) {
  return {&db.rc_e01_texto, &db.rc_e02_texto, &db.rc_e03_texto,
          &db.rc_e04_texto, &db.rc_e05_texto, &db.rc_e06_texto};
}

std::array<double*, 6> stored_toggles(Db& db) {
  return {&db.rc_cond1, &db.rc_cond2a, &db.rc_cond2b, &db.rc_cond2c, &db.rc_cond2d, &db.rc_cond2e};
}

}  // namespace

// Walks the ids upwards and stops at the fiftieth match, so later players who would pass are left
// out. Every test must hold, and both ends of a range are included: a minimum of 80 lets 80
// through. A minimum above its maximum matches nobody.
std::vector<int> search_players(const Db& db, const SearchFilter& f) {
  std::vector<int> out;
  // No role chosen means every role, not none.
  const bool any_role = std::none_of(f.roles.begin(), f.roles.end(), [](bool r) { return r; });
  auto within = [](double v, int64_t lo, int64_t hi) {
    return v >= static_cast<double>(lo) && v <= static_cast<double>(hi);
  };
  // The stored count is capped by the table's height, so no id runs past the grid's rows.
  const int players = std::min(count_of(db.tot_player), db.grid_player.height());
  for (int id = 0; id < players && static_cast<int>(out.size()) < kMaxResults; ++id) {
    if (f.free_agents && db.team_from_player(id) != kNoClub) continue;
    const int role = to_int(db.ruolo_from_player(id));
    // Role 3 is read from f.roles[2]. The range test comes first to keep the index within 0 to 4;
    // a player with another role value passes only when no role is chosen.
    if (!any_role && !(role >= 1 && role <= 5 && f.roles[role - 1])) continue;
    // The overall is rounded before the test, while price and height are compared as stored.
    if (!within(game_round(db.ovr_from_player(id)), f.ovr_min, f.ovr_max)) continue;
    if (!within(db.prezzo_from_player(id), f.price_min, f.price_max)) continue;
    if (!within(db.altezza_from_player(id), f.height_min, f.height_max)) continue;
    out.push_back(id);
  }
  return out;
}

TextTable ricerca_texts() { return {"ricerca", kRows}; }

std::span<const TapArea> ricerca::areas() { return kAreas; }

ricerca::ricerca(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

void ricerca::on_create() {
  Db& db = g_.db;
  write_back(g_, nav::navigate(nav_state(g_), nav::Control::SearchOpened));
  const auto toggles_in_db = stored_toggles(db);
  for (int k = 0; k < 6; ++k) toggles[k] = *toggles_in_db[k];
  const auto texts = stored_texts(db);
  for (int k = 0; k < kFields; ++k) {
    // Two columns by three rows: field 3, the maximum price, gets x = 460 and y = 210 + 1 * 84 =
    // 294.
    fields[k] = runtime().create<input_number2>(g_, kFieldLeft[k % 2],
                                                kFieldTop + (k / 2) * kFieldStep, kFieldWidth);
    fields[k]->set_depth(kDepthField);
    fields[k]->texto = *texts[k];
  }
  // Needs all toggles and fields in place, since it reads every one of them.
  filter();
  // The kept view: the list as it was when the search last closed.
  list_.set_offset(static_cast<float>(db.rc_offset));
}

void ricerca::on_destroy() {
  Db& db = g_.db;
  db.rc_offset = list_.offset();
  db.rc_height = list_.content_height();
  const auto toggles_in_db = stored_toggles(db);
  for (int k = 0; k < 6; ++k) *toggles_in_db[k] = toggles[k];
  const auto texts = stored_texts(db);
  for (int k = 0; k < kFields; ++k) {
    *texts[k] = fields[k]->texto;
    // The fields are separate objects made in on_create(), so they are ended here, after their
    // texts are copied.
    fields[k]->destroy();
  }
}

// Writes the tidied text back into the fields, so they show what the search used. Field 3 left
// empty becomes "900000", from kMaxDefaults[3 / 2], and goes to price_max; an emptied minimum
// stays empty.
void ricerca::filter() {
  SearchFilter f;
  int64_t* bounds[kFields] = {&f.ovr_min,   &f.ovr_max,    &f.price_min,
                              &f.price_max, &f.height_min, &f.height_max};
  for (int k = 0; k < kFields; ++k) {
    std::string& text = fields[k]->texto;
    text = digits_of(text);
    if (k % 2 == 1 && text.empty()) text = kMaxDefaults[k / 2];
    *bounds[k] = typed_number(text, 0);
  }
  f.free_agents = toggles[0] == 1;
  for (int r = 0; r < 5; ++r) f.roles[r] = toggles[r + 1] == 1;
  results_ = search_players(g_.db, f);
  list_.set_content_height(static_cast<float>(results_.size()) * kRowHeight);
}

// A new filter may give far fewer rows, so the old scroll is dropped instead of pointing past
// their end. on_create() calls filter() directly, as it restores the kept scroll afterwards.
void ricerca::filter_from_top() {
  list_.set_offset(0);
  list_.set_content_height(0);
  filter();
}

bool ricerca::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  // The area ids double as toggle indexes, free agents at 0 and role 1 at 1.
  toggles[a->id] = toggles[a->id] == 0 ? 1 : 0;
  filter_from_top();
  return true;
}

void ricerca::update() {
  Db& db = g_.db;
  const bool unlocked = db.pause == 0;
  list_.step(input(), unlocked);
  if (!unlocked) return;
  // With kListTop at 504, a row whose top stands at 495 still reacts and one at 490 does not.
  const int k = list_.tapped_row(kRowHeight);
  // Rows scrolled under the filter panel do not react.
  if (k < 0 || k >= static_cast<int>(results_.size()) || row_top(k) < kListTop - 10) return;
  db.selected[2] = results_[k];
  if (showing(runtime(), nav::Screen::PlayerCard)) return;
  follow(runtime(), g_, nav::Control::SearchResult);
}

void ricerca::draw(Canvas& c) {
  const Db& db = g_.db;
  const double lang = db.language;
  draw_backdrop(c, kTop, kViewHeight);
  for (int k = 0; k < static_cast<int>(results_.size()); ++k) {
    const float y = row_top(k);
    if (y + kRowHeight < kListTop || y > kViewHeight) continue;
    draw_player_row(c, g_, results_[k], y, kRowHeight, kViewWidth - 22, k);
  }
  list_.draw_bar(c, kViewWidth - 12);

  // The filter panel over the list.
  c.fill_rect(0, kTop, kViewWidth, kListTop - kTop, kPanel);
  c.fill_rect(0, kListTop - 3, kViewWidth, 3, kGoldLine);
  const TextStyle toggle{
      .size = 26, .bold = true, .halign = HAlign::Center, .valign = VAlign::Middle};
  // The press areas are also the drawn boxes, so moving one in kAreas moves both.
  for (const TapArea& a : kAreas) {
    const bool on = toggles[a.id] == 1;
    c.fill_round_rect(a.left, a.top, a.right - a.left, a.bottom - a.top, 14,
                      on ? kToggleOn : kToggleOff);
    c.outline_round_rect(a.left, a.top, a.right - a.left, a.bottom - a.top, 14,
                         on ? kWhite : kRowSubtle, on ? 2.5f : 1.5f);
    TextStyle s = toggle;
    s.color = on ? kRowText : kWhite;
    c.draw_text((a.left + a.right) / 2, (a.top + a.bottom) / 2, pick(*a.label, lang), s);
  }
  const TextStyle row_label{
      .size = 24, .bold = true, .color = kCaptionText, .valign = VAlign::Middle};
  for (int r = 0; r < 3; ++r)
    c.draw_text(16, kFieldTop + r * kFieldStep + 37, pick(kFieldRows[r], lang), row_label);
  const TextStyle line{.size = 22,
                       .bold = true,
                       .color = kDialogText,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle};
  c.draw_text(kViewWidth / 2.0f, (kLineTop + kListTop) / 2 - 2, pick(kLine, lang), line);
}

}  // namespace tarvolin
