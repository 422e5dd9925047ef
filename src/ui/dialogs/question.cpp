#include "ui/dialogs/question.h"

#include "core/rooms.h"
#include "promo/adverts.h"
#include "promo/rating_counter.h"
#include "season/career_start.h"
#include "ui/art/badges.h"
#include "ui/art/frames.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/dialogs/program_end.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/kit/common_texts.h"

namespace tarvolin {

namespace {

constexpr Text3 kSure{"SURE?", "SICURO?", "SEGURO?"};
constexpr Text3 kSuggestions{"Why not? Send your suggestions to: ",
                             "Perchè no? Manda i tuoi suggerimenti e problemi riscontrati a: ",
                             "Por que no? Manda tus sugerencias a: "};
constexpr Text3 kRows[] = {kSure, kYes, kNo, kCancel, kSuggestions};

// The club preview's places, relative to the dialog. Its closing question stands twelve lines
// down, so the lines are a little smaller than a message's to keep it above the buttons.
constexpr float kBadgeX = 40, kBadgeY = 32, kBadgeSide = 120;
constexpr float kPreviewTop = 172, kPreviewSize = 24;

// The rating answers of situations 9 and 10: the counter is written, the lock comes down with
// the dialog and the program ends. The suggestion alert names its address; with no address
// set there is nothing to name, and the alert is left out.
void rating_answer(question& q, double counter, const std::string* address) {
  Game& g = q.game();
  if (address != nullptr && !address->empty())
    show_system_message(g, std::string(pick(kSuggestions, g.db.language)) + *address);
  write_rating_counter(counter);
  Runtime& rt = q.runtime();
  q.destroy();
  end_program(rt);
}

}  // namespace

TextTable question_texts() { return {"question", kRows}; }

void question::opened() {
  AdsG_Banner(g_);
  const double lang = g_.db.language;
  question_text = pick(kSure, lang);
  opt1 = pick(kYes, lang);
  opt2 = pick(kNo, lang);
  opt3 = pick(kCancel, lang);
}

void question::closed() { AdsG_Die(g_); }

void Quest_Exit(question& q) {
  Runtime& rt = q.runtime();
  free_tables_at_quit(rt, q.game());
  q.destroy();
  end_program(rt);
}

void Quest_Choose_Team(question& q) {
  Runtime& rt = q.runtime();
  Inizio_Partita(q.game());
  q.destroy();
  rt.goto_room(kRoomHub);
}

void question::on_choice(int area) {
  Runtime& rt = runtime();
  if (area == kLeft) {
    AdsG_Die(g_);
    switch (situation) {
      case 0:
        Quest_Exit(*this);
        break;
      case 1:
        Quest_Choose_Team(*this);
        break;
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
        dialog_hooks().buy_with_diamonds(rt, g_, situation, parametro, parametro1);
        break;
      case 9:
        Quest_Leave(*this);
        break;
      case 10:
        Quest_Love(*this);
        break;
      default:
        break;  // no action: a plain close
    }
    close();
    return;
  }
  if (situation == 10 && area == kMiddle) return rating_answer(*this, 60, &g_.pages.suggestions);
  if (situation == 10 && area == kRight) return rating_answer(*this, 60, &g_.pages.suggestions2);
  if (situation == 9 && area == kMiddle) return rating_answer(*this, 60, nullptr);
  if (situation == 9 && area == kRight) return rating_answer(*this, -1, nullptr);
  if ((situation == 9 || situation == 10) && area == kCloseBox) {
    close();
    end_program(rt);
    return;
  }
  close();
}

void question::draw_body(Canvas& c) const {
  if (situation != 1) return;
  const float bx = x() + kBadgeX, by = y() + kBadgeY;
  art::draw_mat_frame(c, bx, by, kBadgeSide);
  art::draw_badge(c, g_.db, g_.db.squadra_id, bx, by, kBadgeSide);
}

void question::body_slots(Canvas&, std::vector<TextSlot>& slots) const {
  if (situation != 1) return;
  const float left = x(), top = y();
  const TextStyle name{.size = kTextSmall,
                       .bold = true,
                       .color = kTintOrange,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle,
                       .wrap_width = 390};
  slots.push_back({qsd0,
                   name,
                   left + 370,
                   top + kBadgeY + kBadgeSide / 2,
                   {left + 170, top + 20, left + 575, top + kPreviewTop - 6}});
  // The columns line up by their line breaks.
  const TextBox rows{left + 24, top + kPreviewTop - 6, left + kWidth - 24, top + 553};
  const TextStyle labels{.size = kPreviewSize, .color = kDialogText};
  const TextStyle values{.size = kPreviewSize, .color = kTintRed, .halign = HAlign::Right};
  const TextStyle closing{.size = kPreviewSize,
                          .bold = true,
                          .color = kTintYellow,
                          .halign = HAlign::Center,
                          .wrap_width = kTextWrap};
  slots.push_back({qs1, labels, left + 40, top + kPreviewTop, rows});
  slots.push_back({qd1, values, left + kWidth - 40, top + kPreviewTop, rows});
  slots.push_back({qsd1, closing, left + 349, top + kPreviewTop, rows});
}

}  // namespace tarvolin
