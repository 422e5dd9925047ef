// What the game's routines ask of the screens: the one way from game logic to the runtime.
// The runtime side implements it and Game holds it; bare tests and the headless driver hold
// none (or a scripted one), and then nothing is shown and the routines carry on as they would.
// Every operation has a do-nothing default, so a partial implementation stays valid.
#pragma once

#include <string>
#include <string_view>

#include "core/offers.h"
#include "core/rooms.h"
#include "promo/reward_card.h"

namespace tarvolin {

struct Game;

// What the job-offer dialog shows and the clubs behind its options: after a dismissal (mode 1)
// one club behind the left option; in June (mode 0) up to two, left and middle.
struct NewTeamOffer {
  static constexpr double kNoOffer = 999999;
  std::string question_text;
  double opt0 = 0;               // mode: 1 after a dismissal, 0 the June offers
  std::string opt1, opt2, opt3;  // labels of the left, middle and right option
  double opt01 = kNoOffer, opt02 = kNoOffer, opt03 = kNoOffer;  // the clubs behind them
};

class ScreenSeam {
 public:
  virtual ~ScreenSeam() = default;
  // Opens the message dialog at once, over whatever shows; several may stand at once.
  virtual void message_box(Game&, std::string_view /*text*/, std::string_view /*date_text*/,
                           double /*link1*/, double /*link2*/) {}
  // Changes the screen showing (the call-up, the sponsor choice, the level-up...).
  virtual void go_to(Game&, Room) {}
  // The screen showing now; kRoomNone without a runtime.
  virtual Room current_room(const Game&) const { return kRoomNone; }

  // The daily tick's screens. Without an answer the fixture in selected[4] is played at once
  // by the caller; true when a runner was made that plays it in later frames.
  virtual bool start_off_screen_runner(Game&) { return false; }
  // An off-screen runner is waiting to play or playing.
  virtual bool off_screen_runner_exists(const Game&) const { return false; }
  // The state object's timer 4: the daily tick runs on the next frame.
  virtual void arm_daily_tick(Game&) {}
  // The box score pop-up of fixture match_score.
  virtual void open_box_score(Game&) {}
  // Removes the rewarded-video offer box, when one is up.
  virtual void remove_video_offer(Game&) {}
  // An in-house advert of a kind, unless one is up; the shirt offer box.
  virtual void house_advert(Game&, int /*kind*/) {}
  virtual void shirt_offer(Game&) {}
  // Removes the in-house advert, when one is up.
  virtual void remove_house_advert(Game&) {}
  // Puts up a reward card that carries the reward to its balance; false when there is no
  // screen to show it on (the reward then waits in Game::reward_cards).
  virtual bool put_up_reward_card(Game&, const RewardCard&) { return false; }
  // Credits the amount of every card put up that has not yet credited it; the cards go on.
  virtual void settle_reward_cards(Game&) {}

  // The job-offer dialog: opens it, in place of one that stands (never two at once); its taps
  // call take_offer / close_offer and it closes itself. The one standing, or none.
  virtual void open_new_team_offer(Game&, const NewTeamOffer&) {}
  virtual const NewTeamOffer* new_team_offer(const Game&) const { return nullptr; }
  // Ends this run of the program and starts it again from the beginning, every state as at
  // program start (the way back to the main menu after a career is over).
  virtual void restart_program(Game&) {}
  // The offer dialog of a club's bid for one of the user's players: whether one is up (there is
  // never a second), and opening one over whatever shows. Without one a bid is dropped.
  virtual bool offer_dialog_exists(const Game&) const { return false; }
  virtual void open_offer_dialog(Game&, const Offerta&) {}
  // The trade dialog of a one-for-one request: whether one is up (never a second), and opening
  // one. Without one the request shows nothing.
  virtual bool trade_dialog_exists(const Game&) const { return false; }
  virtual void open_trade_dialog(Game&, const TradeProposal&) {}
};

}  // namespace tarvolin
