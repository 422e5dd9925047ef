// A career played with no window: the real runtime without drawing, the game's own screens
// seam, and an autopilot in the user's place. The driver and the whole-season tests share it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/save_file.h"
#include "market_moves.h"
#include "platform/runtime.h"
#include "ui/runtime_screens.h"
#include "ui/state_object.h"

namespace tarvolin::sim {

// The user's side of the screens the daily tick opens. Rooms without a screen of their own yet
// are only remembered; the autopilot then answers them through the routines their taps call.
class Autopilot : public RuntimeScreens {
 public:
  explicit Autopilot(Runtime& rt) : RuntimeScreens(rt) {}

  void go_to(Game& g, Room room) override;
  Room current_room(const Game&) const override { return room_; }
  void open_box_score(Game&) override { box_score_up_ = true; }
  // Rewards wait in Game::reward_cards for the end of the day; no advert stands over the game.
  bool put_up_reward_card(Game&, const RewardCard&) override { return false; }
  void house_advert(Game&, int) override {}
  void shirt_offer(Game&) override {}
  void open_new_team_offer(Game&, const NewTeamOffer& offer) override { offer_ = offer; }
  const NewTeamOffer* new_team_offer(const Game&) const override {
    return offer_ ? &*offer_ : nullptr;
  }
  void restart_program(Game&) override { game_over_ = true; }
  // A message is read and closed at once with its OK: headless, none stands over the game.
  void message_box(Game&, std::string_view, std::string_view, double, double) override {
    ++messages;
  }

  bool offer_dialog_exists(const Game&) const override { return bid_.has_value(); }
  void open_offer_dialog(Game& g, const Offerta& o) override;
  bool trade_dialog_exists(const Game&) const override { return trade_.has_value(); }
  void open_trade_dialog(Game& g, const TradeProposal& t) override;

  // Something waits for the user: a screen the tick sent him to, the box score, a job offer
  // or a club's bid.
  bool waiting() const {
    return room_ != kRoomHub || box_score_up_ || offer_.has_value() || bid_.has_value() ||
           trade_.has_value();
  }
  // Answers what waits: the richest sponsor on the list, the five level-up points on the
  // weakest skills, the call-up's SIMULATE, the box score's close box, a job offer taken
  // (its left option) or refused (its close square) as `accept_offers` says, a bid by
  // accepts_bid, a trade's first option.
  void answer(Game& g);
  // The career ended: the user refused the offer after a dismissal.
  bool game_over() const { return game_over_; }

  bool accept_offers = true;
  int sponsor_choices = 0, level_ups = 0, call_ups = 0;
  int dismissal_offers = 0, june_offers = 0, clubs_taken = 0;
  int messages = 0;
  MarketLog market;

 private:
  void answer_offer(Game& g);

  Room room_ = kRoomHub;
  bool box_score_up_ = false;
  std::optional<NewTeamOffer> offer_;
  bool game_over_ = false;
  std::optional<Offerta> bid_;
  std::optional<TradeProposal> trade_;
  bool bid_asked_for_ = false;  // the user's own market offer, not a club's bid
};

// The row of a club's earliest fixture by its date, or -1: where the match screens' tests and
// benchmarks start a match day.
int first_fixture_of(const Db& db, double club);

class Career {
 public:
  // `sys`, when given, hears the program start's messages too.
  explicit Career(uint64_t seed, SystemServices* sys = nullptr);
  Career(const Career&) = delete;
  Career& operator=(const Career&) = delete;

  // A new career at a club (the coach form's names), the career start run.
  void start(const std::string& first, const std::string& last, int club);
  // A saved career through the game's own loading; false (and a message) when refused. A
  // coach saved out of work is offered a club again at once.
  bool load(const std::string& path);

  // One game day to its close, the user's decisions answered and his reward cards credited
  // once the hub shows the day closed; false when the day does not end. After a game over it
  // plays nothing more. With the market on, the user first makes the day's move of the
  // autopilot's market.
  bool play_day();
  bool game_over() const { return pilot_.game_over(); }
  Autopilot& autopilot() { return pilot_; }

  Game g;
  bool market = false;
  // The time the autopilot's own market moves took (its searches and the offers it makes), so
  // a benchmark can tell the driver's work from the game's.
  std::chrono::steady_clock::duration autopilot_time{};

 private:
  Runtime rt_{nullptr};
  Autopilot pilot_{rt_};
  StateObject* state_ = nullptr;
  bool idle() const;

 public:
  const Autopilot& pilot() const { return pilot_; }
};

}  // namespace tarvolin::sim
