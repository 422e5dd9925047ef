#include "ui/match/altro_match.h"

#include <string>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "season/daily_tick.h"
#include "ui/art/badges.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/texts.h"
#include "ui/match/match_kit.h"
#include "ui/tip_box.h"

namespace tarvolin {

namespace {

// The panel across the middle of the view.
constexpr float kPanelX = 40, kPanelY = 467, kPanelW = 640, kPanelH = 373;
constexpr float kBadge = 80;
constexpr float kPanelText = 24;
constexpr Color kPanelFill{246, 243, 236, 255};
constexpr Color kPanelFrame{40, 52, 70, 255};

constexpr Text3 kPanelHeader{"###Results from other courts##", "###Risultati dagli altri campi##",
                             "###Resultados desde otros campos##"};

}  // namespace

void altro_match::opened() {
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
  keep_temp_score(runtime(), std::move(snapshot));
  // The next fixture's runner is made inside this call and plays in later frames.
  continue_day_after_match(g_);
  destroy();
}

void altro_match::draw(Canvas& c) {
  const Db& db = g_.db;
  c.fill_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 20, kPanelFill);
  c.outline_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 20, kPanelFrame, 4);
  art::draw_picture(c, {art::Family::Icon, art::kIconBall}, kPanelX + 19, kPanelY + 19, 56);

  // Three texts on one centre: their leading line breaks stack them.
  const float cx = kPanelX + kPanelW / 2 + kBadge / 2;
  const float cy = kPanelY + kPanelH / 2;
  if (!db.risultati_n1.empty()) {
    TextStyle style;
    style.size = kPanelText;
    style.halign = HAlign::Center;
    style.valign = VAlign::Middle;
    style.color = kBlack;
    c.draw_text(cx, cy, std::string(pick(kPanelHeader, db.language)) + db.risultati2, style);
    style.bold = true;
    style.color = kHomeRed;
    c.draw_text(cx, cy, db.risultati_n1, style);
    style.color = kAwayBlue;
    c.draw_text(cx, cy, "###" + db.risultati_n2, style);
  }
  const float line = c.line_height(kPanelText);
  art::draw_badge(c, db, db.risultati_c1, kPanelX + 27, cy + 0.5f * line - kBadge / 2, kBadge);
  art::draw_badge(c, db, db.risultati_c2, kPanelX + 27, cy + 4.5f * line - kBadge / 2, kBadge);

  Suggerimenti_Continua(c, g_, 1, -1);
}

// The press of the frame the runner leaves in stays with it.
void altro_match::closed() { input().consume_press(); }

}  // namespace tarvolin
