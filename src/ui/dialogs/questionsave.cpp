#include "ui/dialogs/questionsave.h"

#include "core/rooms.h"
#include "core/save_file.h"
#include "core/unsaved_progress.h"
#include "promo/rating_counter.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/program_end.h"
#include "ui/dialogs/question.h"
#include "ui/dialogs/rating_prompt.h"

namespace tarvolin {

namespace {

constexpr Text3 kQuestion{"What do you want to do?", "Cosa vuoi fare?", "Que qiueres hacer?"};
constexpr Text3 kSave{"SAVE", "SALVA", "SALVA"};
constexpr Text3 kBackToMenu{"BACK TO MENU", "TORNA AL MENU", "VUELVE AL MENU"};
constexpr Text3 kExit{"EXIT", "ESCI", "SALIR"};
constexpr Text3 kSaved{"###Game saved correctly", "###Salvataggio effettuato",
                       "###Todos los datos se han salvado con exito"};
// A save that could not be written says so; the career in memory goes on and the old slot
// stays whole.
constexpr Text3 kNotSaved{
    "###GAME NOT SAVED!##The save file could not be written: your last "
    "saved game is unchanged.",
    "###PARTITA NON SALVATA!##Non è stato possibile scrivere il file di "
    "salvataggio: l'ultimo salvataggio è rimasto com'era.",
    "###PARTIDO NO SALVADO!##No se ha podido escribir el archivo: tu "
    "ultimo partido salvado no ha cambiado."};
constexpr Text3 kRows[] = {kQuestion, kSave, kBackToMenu, kExit, kSaved, kNotSaved};

}  // namespace

TextTable questionsave_texts() { return {"questionsave", kRows}; }

bool ask_before_closing(Runtime& rt, Game& g) {
  if (!is_career_room(rt.current_room())) return false;
  // The rating prompt's questions (10, then 9) come after EXIT: the user has chosen to go.
  for (const question* q : rt.find_all<question>())
    if (q->situation == 9 || q->situation == 10) return false;
  if (!has_unsaved_progress(g)) return false;
  if (rt.find<questionsave>() == nullptr) rt.create<questionsave>(g);
  return true;
}

void questionsave::opened() {
  const double lang = g_.db.language;
  question_text = pick(kQuestion, lang);
  opt1 = pick(kSave, lang);
  opt2 = pick(kBackToMenu, lang);
  opt3 = pick(kExit, lang);
}

void questionsave::on_choice(int area) {
  Runtime& rt = runtime();
  switch (area) {
    case kLeft: {
      settle_rewards(g_);  // rewards still flying are saved as credited
      // Opened by the window's close button on a screen a save cannot reopen (a match, an
      // offer), the career is saved at the hub, where it goes on when loaded.
      const int room = is_saved_room(rt.current_room()) ? rt.current_room() : kRoomHub;
      const FileStatus s = save_game(g_, room, save_path);
      open_message(rt, g_, pick(s.ok() ? kSaved : kNotSaved, g_.db.language));
      close();
      break;
    }
    case kMiddle:
      // Nothing is freed and nothing saved: the loop stops at the end of this frame and a
      // fresh program starts.
      rt.request_restart();
      break;
    case kRight:
      free_tables_at_quit(rt, g_);
      if (read_rating_counter() == 1) {
        Rating_Google(rt, g_, 0, this);
      } else {
        close();
        end_program(rt);
      }
      break;
    default:
      close();
      break;
  }
}

}  // namespace tarvolin
