/*
 * Carries out the game's screen requests on one Runtime, so that game code can open dialogs,
 * change rooms or ask what is showing through the ScreenSeam interface alone. The class keeps no
 * state of its own besides the runtime reference: questions are answered by looking for live
 * objects of a type, and requests create, destroy or call them.
 */
#include "ui/runtime_screens.h"

#include "platform/runtime.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/new_team_offer.h"
#include "ui/dialogs/offerta.h"
#include "ui/market/scambio.h"
#include "ui/match/altro_match.h"
#include "ui/match/boxscore.h"
#include "ui/promo/house_advert.h"
#include "ui/promo/offer_box.h"
#include "ui/promo/reward_toast.h"
#include "ui/promo/video_offer.h"
#include "ui/state_object.h"

namespace tarvolin {

void RuntimeScreens::message_box(Game& g, std::string_view text, std::string_view date_text,
                                 double link1, double link2) {
  open_message(rt_, g, text, date_text, link1, link2);
}

void RuntimeScreens::go_to(Game&, Room room) { rt_.goto_room(room); }

Room RuntimeScreens::current_room(const Game&) const {
  return static_cast<Room>(rt_.current_room());
}

bool RuntimeScreens::start_off_screen_runner(Game& g) {
  // Creates a runner without looking for an existing one; off_screen_runner_exists() is the
  // separate question, and the reward cards use it to choose their exit.
  rt_.create<altro_match>(g);
  return true;
}

bool RuntimeScreens::off_screen_runner_exists(const Game&) const {
  return rt_.count<altro_match>() > 0;
}

void RuntimeScreens::arm_daily_tick(Game&) {
  // Does nothing when the runtime has no state object.
  if (StateObject* state = rt_.find<StateObject>()) state->arm_daily_tick();
}

void RuntimeScreens::remove_video_offer(Game&) { rt_.destroy_all<video_offer>(); }

void RuntimeScreens::house_advert(Game& g, int kind) {
  // Keeps one advert at a time: a second request is dropped along with its kind. The namespace is
  // spelled out because the member function of the same name hides the class here.
  if (rt_.count<tarvolin::house_advert>() == 0) rt_.create<tarvolin::house_advert>(g, kind);
}
void RuntimeScreens::shirt_offer(Game& g) { open_shirt_offer(rt_, g); }
void RuntimeScreens::remove_house_advert(Game&) { rt_.destroy_all<tarvolin::house_advert>(); }

bool RuntimeScreens::put_up_reward_card(Game& g, const RewardCard& card) {
  rt_.create<reward_toast>(g, card);
  return true;
}

void RuntimeScreens::settle_reward_cards(Game&) {
  // Credits the cards but leaves them in flight; when one lands later, its settled flag stops a
  // second credit.
  for (reward_toast* t : rt_.find_all<reward_toast>()) t->settle();
}
void RuntimeScreens::open_box_score(Game& g) { open_boxscore(rt_, g); }

void RuntimeScreens::restart_program(Game&) { rt_.request_restart(); }

void RuntimeScreens::open_new_team_offer(Game& g, const NewTeamOffer& offer) {
  tarvolin::open_new_team_offer(rt_, g, offer);
}

const NewTeamOffer* RuntimeScreens::new_team_offer(const Game&) const {
  const auto* up = rt_.find<tarvolin::new_team_offer>();
  // The pointer leads into the live dialog, so it must not be kept after the dialog goes; null
  // means that none is up.
  return up ? &up->offer() : nullptr;
}

bool RuntimeScreens::offer_dialog_exists(const Game&) const { return rt_.count<offerta>() > 0; }

void RuntimeScreens::open_offer_dialog(Game& g, const Offerta& offer) {
  open_offerta(rt_, g, offer);
}

bool RuntimeScreens::trade_dialog_exists(const Game&) const { return rt_.count<scambio>() > 0; }

void RuntimeScreens::open_trade_dialog(Game& g, const TradeProposal& proposal) {
  open_scambio(rt_, g, proposal);
}

}  // namespace tarvolin
