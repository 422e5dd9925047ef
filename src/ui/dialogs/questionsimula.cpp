/*
 * Asks whether to play or simulate the match and carries the answer in a flag in the game's
 * tables: on_choice writes it, and closed turns it into the hub or a line-up reminder.
 */
#include "ui/dialogs/questionsimula.h"

#include "core/rooms.h"
#include "promo/adverts.h"
#include "ui/dialogs/message.h"

namespace tarvolin {

namespace {

constexpr Text3 kQuestion{"What do you want to do?", "Cosa vuoi fare?", "Que qiueres hacer?"};
constexpr Text3 kPlay{"PLAY MATCH", "GIOCA MATCH", "JUEGA PARTIDO"};
constexpr Text3 kSimulate{"SIMULATE", "SIMULA", "SIMULA"};
constexpr Text3 kSetYourTeam{"SET YOUR TEAM FOR THE MATCH!",
                             "IMPOSTA LA TUA FORMAZIONE PER LA PARTITA!",
                             "CREA TU FORMACION PARA EL PARTIDO!"};
constexpr Text3 kRows[] = {kQuestion, kPlay, kSimulate, kSetYourTeam};

}  // namespace

TextTable questionsimula_texts() { return {"questionsimula", kRows}; }

void questionsimula::opened() {
  Ads_Second_Interstitial(g_);
  const double lang = g_.db.language;
  question_text = pick(kQuestion, lang);
  opt1 = pick(kPlay, lang);
  opt2 = pick(kSimulate, lang);
  opt3.clear();
}

void questionsimula::on_choice(int area) {
  // Set before close(), since closed() reads it; any other area, the close box too, leaves it as
  // it was.
  if (area == kMiddle) g_.db.questalasimulo = 1;
  close();
}

// The lock comes down with this dialog unless the message takes it up again.
void questionsimula::closed() {
  Runtime& rt = runtime();
  // Any nonzero value goes to the hub, so PLAY MATCH counts on 0 standing here.
  if (g_.db.questalasimulo != 0) {
    rt.goto_room(kRoomHub);
  } else {
    open_message(rt, g_, pick(kSetYourTeam, g_.db.language));
  }
}

}  // namespace tarvolin
