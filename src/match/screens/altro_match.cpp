/*
 * Plays an off-screen fixture over a few timer events while a results panel covers the view.
 * Creation prepares the match state from the selected row, a first timer arms the match timer, and
 * each firing of that one either ends level and is armed again or books the match. After booking,
 * the user's snapshot is handed on, the daily tick runs and the runner destroys itself. Drawing
 * only shows the result texts held in the database and keeps the game paused.
 */
#include "match/screens/altro_match.h"

#include <string>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "season/daily_tick.h"
#include "ui/tip_box.h"

namespace tarvolin {

namespace {

// The panel across the middle of the view.
constexpr float kPanelX = 60, kPanelY = 700, kPanelW = 960, kPanelH = 560;
constexpr float kBadge = 120;
constexpr Color kPanelFill{246, 243, 236, 255};
constexpr Color kPanelFrame{40, 52, 70, 255};
constexpr Color kHomeRed{196, 30, 36, 255};
constexpr Color kAwayBlue{28, 64, 170, 255};

// Any language other than 1 or 2 gets the English text.
const char* panel_header(double language) {
  if (language == 1) return "###Risultati dagli altri campi##";
  if (language == 2) return "###Resultados desde otros campos##";
  return "###Results from other courts##";
}

// The panel's picture: a ball.
void draw_ball(Canvas& c, float cx, float cy, float r) {
  c.fill_circle(cx, cy, r, Color{230, 120, 30, 255});
  c.outline_circle(cx, cy, r, Color{70, 35, 10, 255}, 4);
  c.line(cx - r, cy, cx + r, cy, Color{70, 35, 10, 255}, 4);
  c.line(cx, cy - r, cx, cy + r, Color{70, 35, 10, 255}, 4);
}

// A club's badge: a roundel in the club's card colour with its short name; club 92 (or any
// id that is no club) draws the empty badge.
void draw_badge(Canvas& c, const Game& g, double club, float x, float y) {
  const float r = kBadge / 2;
  const float cx = x + r, cy = y + r;
  const Db& db = g.db;
  // Both bounds matter, since the club's row is read from grid_team below.
  if (club < 0 || club >= db.tot_team || club >= db.grid_team.height()) {
    c.fill_circle(cx, cy, r, Color{120, 124, 130, 255});
    c.outline_circle(cx, cy, r - 8, Color{200, 204, 210, 255}, 5);
    return;
  }
  c.fill_circle(cx, cy, r, kPanelFrame);
  c.fill_circle(cx, cy, r - 7,
                color_from_number(db.grid_team.num(TeamCol::coloresfondo, row_of(club))));
  c.outline_circle(cx, cy, r - 16, kWhite, 4);
  TextStyle style;
  style.size = 34;
  style.bold = true;
  style.color = kWhite;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  std::string name = db.name_from_team(club);
  size_t cut = 0;
  // Takes up to three whole UTF-8 characters: continuation bytes (10xxxxxx) stay with their lead
  // byte, so "Olé" cuts at 4 bytes, not 3.
  for (int k = 0; k < 3 && cut < name.size(); ++k) {
    ++cut;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) ++cut;
  }
  c.draw_text(cx, cy, name.substr(0, cut), style);
}

}  // namespace

void AltroMatchRunners::create_runner(Game& g) { rt_.create<altro_match>(g, *this); }

// selected[4] must already hold the fixture's row, as it is read here once.
void altro_match::on_create() {
  g_.db.pause = 1;
  init_match_state(g_, st_, row_of(g_.db.selected[4]));
  set_timer(kFirstTimer, to_int(st_.corr));
}

void altro_match::on_timer(int k) {
  if (k == kFirstTimer) {
    set_timer(kMatchTimer, to_int(st_.corr));
    return;
  }
  if (k != kMatchTimer) return;
  if (!Gioca_Fino_Al_Termine(g_, st_)) {  // level: an overtime after one more period
    set_timer(kMatchTimer, to_int(st_.corr));
    return;
  }
  BoxScoreSnapshot snapshot;
  Chiudi_Partita_Altra(g_, st_, &snapshot);
  if (snapshot.match_row >= 0) {
    // An existing temp_score is reused, so a newer snapshot replaces the older one.
    temp_score* keep = runtime().find<temp_score>();
    if (keep == nullptr) keep = runtime().create<temp_score>();
    keep->snapshot = std::move(snapshot);
  }
  // The next fixture's runner is made inside this call and plays in later frames.
  Giorno_Avanti(g_, &runners_);
  destroy();
}

void altro_match::draw(Canvas& c) {
  Db& db = g_.db;
  // Set again at each draw because a finished runner's on_destroy clears the pause after the daily
  // tick may have made the next runner.
  db.pause = 1;
  input().consume_press();

  c.fill_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 28, kPanelFill);
  c.outline_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 28, kPanelFrame, 6);
  draw_ball(c, kPanelX + 70, kPanelY + 70, 42);

  // Three texts on one centre: their leading line breaks stack them.
  const float cx = kPanelX + kPanelW / 2 + kBadge / 2;
  const float cy = kPanelY + kPanelH / 2;
  // Without a first result text no text is drawn, but both badges still are.
  if (!db.risultati_n1.empty()) {
    TextStyle style;
    style.size = 30;
    style.halign = HAlign::Center;
    style.valign = VAlign::Middle;
    style.color = kBlack;
    c.draw_text(cx, cy, panel_header(db.language) + db.risultati2, style);
    style.bold = true;
    style.color = kHomeRed;
    c.draw_text(cx, cy, db.risultati_n1, style);
    style.color = kAwayBlue;
    c.draw_text(cx, cy, "###" + db.risultati_n2, style);
  }
  const float line = c.line_height(30);
  // Subtracting half a badge centres the roundels 0.5 and 4.5 text lines below the panel's middle,
  // four lines apart.
  draw_badge(c, g_, db.risultati_c1, kPanelX + 40, cy + 0.5f * line - kBadge / 2);
  draw_badge(c, g_, db.risultati_c2, kPanelX + 40, cy + 4.5f * line - kBadge / 2);

  Suggerimenti_Continua(c, g_, 1, -1);

  input().consume_press();
  db.pause = 1;
}

void altro_match::on_destroy() {
  input().consume_press();
  g_.db.pause = 0;
}

}  // namespace tarvolin
