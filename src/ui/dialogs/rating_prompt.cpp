#include "ui/dialogs/rating_prompt.h"

#include <string>

#include "promo/rating_counter.h"
#include "ui/dialogs/program_end.h"
#include "ui/dialogs/question.h"

namespace tarvolin {

namespace {

constexpr Text3 kFirst{"Do you love#Tarvolin?", "Ti piace#Tarvolin?", "Te gusta#Tarvolin?"};
constexpr Text3 kSecond{"Great!#Why not rate it on#Google Play?",
                        "Grandioso!#Lascia una valutazione su#Google Play!",
                        "Estupendo!#Por que no nos evaluas en #Google Play?"};
constexpr Text3 kRate{"YES!", "CERTO!", "SI!"};
constexpr Text3 kLater{"Later", "Più Tardi", "Despues"};
constexpr Text3 kNever{"Don't ask#me more", "Mai", "No me#preguntes mas"};
constexpr Text3 kRows[] = {kFirst, kSecond, kRate, kLater, kNever};

}  // namespace

TextTable rating_texts() { return {"rating prompt", kRows}; }

void Rating_Google(Runtime& rt, Game& g, int step, Object* replaced) {
  // Only on Android does the prompt wait for a network; elsewhere it is not asked.
  const bool android = g.sys != nullptr && g.sys->runs_on_android();
  if (android && !g.sys->network_connected()) {
    if (replaced) replaced->destroy();
    end_program(rt);
    return;
  }
  rt.input().consume_press();
  // The question opens before the dialog it replaces closes, so the lock never drops between.
  question* q = rt.create<question>(g);
  const double lang = g.db.language;
  if (step == 0) {
    q->situation = 10;
    q->question_text = pick(kFirst, lang);
  } else {
    q->situation = 9;
    q->question_text = pick(kSecond, lang);
    q->opt1 = pick(kRate, lang);
    q->opt2 = pick(kLater, lang);
    q->opt3 = pick(kNever, lang);
  }
  if (replaced) replaced->destroy();
}

void Quest_Love(question& q) {
  // Without a store page there is nowhere to rate the game: the rating question is never asked,
  // and the first question's YES is answered as its YES! would be, opening nothing.
  if (q.game().pages.store.empty()) return Quest_Leave(q);
  Rating_Google(q.runtime(), q.game(), 1, &q);
}

void Quest_Leave(question& q) {
  Game& g = q.game();
  write_rating_counter(60);
  if (!g.pages.store.empty() && g.sys) g.sys->open_url(g.pages.store);
  Runtime& rt = q.runtime();
  q.destroy();
  end_program(rt);
}

}  // namespace tarvolin
