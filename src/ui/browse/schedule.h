// The schedule: the user's club's fixtures of the season, one tab per kind of competition
// (league, playoffs and playouts, winter cup, Universal Cup), each with its date, round, home
// or away, the opponent and the score once played. A tap on a fixture opens the opponent.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class schedule : public HubScreen {
 public:
  static constexpr float kTop = 117, kNameBar = 64, kTabBar = 74;
  static constexpr float kListTop = kTop + kNameBar + kTabBar;
  static constexpr float kRowHeight = 120;
  static constexpr int kMaxEntries = 30;
  static constexpr int kTabs = 4;

  enum Area : int { kTabChamp, kTabPlayoff, kTabCup, kTabUniCup };

  struct Entry {
    int round = 0;
    std::string date;
    int home = -1, away = -1;
    double home_points = 0, away_points = 0;
    std::string label;
    bool filled() const { return home >= 0; }
  };

  // The score, home points first whichever side the user's club is: "75 - 80"; empty while
  // both are 0, which marks a game not yet played.
  static std::string score_text(const Entry& e);

  explicit schedule(Game& g);
  nav::Screen kind() const override { return nav::Screen::Schedule; }

  int tab = kTabChamp;
  // Entries 1 to rows() of the chosen tab, numbered from 0 here.
  const std::vector<Entry>& entries() const { return entries_; }
  int rows() const { return rows_; }
  const DragList& list() const { return list_; }
  float row_top(int k) const { return kListTop + list_.offset() + k * kRowHeight; }

  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void build();

  Game& g_;
  DragList list_;
  std::vector<Entry> entries_;
  int rows_ = 0;
};

// The round's label on a tab: the league round "12° round", a cup's "Semifinals"...
std::string round_label(int tab, int round, double language);

TextTable schedule_texts();

}  // namespace tarvolin
