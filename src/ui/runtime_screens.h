// The game's way to the screens of one runtime: the screen seam the game and the headless
// driver hand to Game::screens (the message dialog, screen changes, the screen showing, the
// off-screen runner, the state object's tick timer and the offer dialog).
#pragma once

#include "core/screen_seam.h"

namespace tarvolin {

class Runtime;

class RuntimeScreens : public ScreenSeam {
 public:
  explicit RuntimeScreens(Runtime& rt) : rt_(rt) {}

  void message_box(Game& g, std::string_view text, std::string_view date_text, double link1,
                   double link2) override;
  void go_to(Game& g, Room room) override;
  Room current_room(const Game& g) const override;
  bool start_off_screen_runner(Game& g) override;
  bool off_screen_runner_exists(const Game& g) const override;
  void arm_daily_tick(Game& g) override;
  void remove_video_offer(Game& g) override;
  void house_advert(Game& g, int kind) override;
  void shirt_offer(Game& g) override;
  void remove_house_advert(Game& g) override;
  bool put_up_reward_card(Game& g, const RewardCard& card) override;
  void settle_reward_cards(Game& g) override;
  void open_box_score(Game& g) override;
  void restart_program(Game& g) override;
  void open_new_team_offer(Game& g, const NewTeamOffer& offer) override;
  const NewTeamOffer* new_team_offer(const Game& g) const override;
  bool offer_dialog_exists(const Game& g) const override;
  void open_offer_dialog(Game& g, const Offerta& offer) override;
  bool trade_dialog_exists(const Game& g) const override;
  void open_trade_dialog(Game& g, const TradeProposal& proposal) override;

 protected:
  Runtime& runtime() const { return rt_; }

 private:
  Runtime& rt_;
};

}  // namespace tarvolin
