// The hub driven headless for the cards: the hub's driver with the market's dialogs stood in for
// by a recorder, players of each kind found in the seeded career, and a card opened the way its
// openers open it.
#pragma once

#include <set>
#include <vector>

#include "ui/cards/card_dialogs.h"
#include "ui/cards/coach_card.h"
#include "ui/cards/player_card.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin::testing {

// The market's dialogs: what was opened, and which kinds count as up.
class RecordedDialogs : public CardDialogs {
 public:
  bool showing(const Runtime&, CardDialog d) const override { return up.count(d) > 0; }
  void open(Runtime&, Game&, CardDialog d) override { opened.push_back(d); }
  std::vector<CardDialog> opened;
  std::set<CardDialog> up;
};

class CardDriver : public HubDriver {
 public:
  CardDriver() { install_card_dialogs(&dialogs); }
  ~CardDriver() { install_card_dialogs(nullptr); }

  // The first player, in id order, of the user's club, of another club, or a free agent.
  int own_player() const {
    return first_where([this](double t) { return t == g.db.squadra_id; });
  }
  int other_player() const {
    return first_where([this](double t) { return t != g.db.squadra_id && t != kNoClub; });
  }
  int free_agent() const {
    return first_where([](double t) { return t == kNoClub; });
  }

  // The card of a player at a code, reached from the club in selected[1] (999 none).
  player_card* open_player(int player, int code, double club = kNoClub, int tab = nav::kFirstTab) {
    g.db.selected[2] = player;
    g.db.selected[1] = club;
    g.db.pag_situa = code;
    rt.destroy_all<HubScreen>();
    open(rt, g, {nav::Screen::PlayerCard, tab});
    frames(1);
    return rt.find<player_card>();
  }
  coach_card* open_coach(int coach, int code, double club = kNoClub) {
    g.db.selected[13] = coach;
    g.db.selected[1] = club;
    g.db.pag_situa = code;
    rt.destroy_all<HubScreen>();
    open(rt, g, {nav::Screen::CoachCard});
    frames(1);
    return rt.find<coach_card>();
  }
  // The last screen the navigation opened; None when it opened none.
  nav::Go last_opened() const { return shown(); }

  RecordedDialogs dialogs;

 private:
  template <class Test>
  int first_where(Test test) const {
    for (int p = 0; p < count_of(g.db.tot_player); ++p)
      if (test(g.db.team_from_player(p))) return p;
    return -1;
  }
};

}  // namespace tarvolin::testing
