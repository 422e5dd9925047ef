/*
 * Carries the work that belongs to no single screen: delayed jobs, advert events and the closing
 * question. Screens arm a timer, and on_timer runs the matching job on the shared Game when it
 * expires.
 */
#include "ui/state_object.h"

#include <string>

#include "core/startup.h"
#include "platform/runtime.h"
#include "season/daily_tick.h"
#include "ui/dialogs/questionsave.h"

namespace tarvolin {

// open_game creates this object once, before the first room, and the rooms registered there do not
// recreate it, so it has to survive room changes.
void StateObject::on_create() { set_persistent(true); }

void StateObject::on_timer(int k) {
  if (k == kDailyTickTimer) Giorno_Avanti(g_);
  if (k == kRelabelTimer) Relabel_Reference_Tables(g_);
}

bool StateObject::on_close() { return ask_before_closing(runtime(), g_); }

// The advert networks' events are taken at every frame, listened to or not.
void StateObject::update() { take_advert_events(g_, runtime().frame()); }

void StateObject::on_key_held(Key k) {
#ifdef TARVOLIN_DEBUG
  // Developer keys; a release build has none.
  switch (k) {
    case Key::Z:
      // Checks the whole player table and reports each surname cell that does not hold text.
      for (int id = 0; id < count_of(g_.db.tot_player); ++id)
        if (!g_.db.grid_player.at(static_cast<int>(PlayerCol::surname), id).is_text())
          show_system_message(
              g_, "il giocatore con id " + std::to_string(id) + " ha un cognome numerico!!!");
      break;
    case Key::B:
      Aggiungi(g_, 100, kRewardDiamonds);
      break;
    case Key::C:
      Aggiungi(g_, 1000, kRewardCoins);
      break;
    case Key::D:
      Aggiungi(g_, 5, kRewardExperience);
      break;
    default:
      break;
  }
#else
  (void)k;
#endif
}

}  // namespace tarvolin
