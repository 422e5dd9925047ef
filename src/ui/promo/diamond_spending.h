// The diamond spending screen, the boost shop: one of three lists chosen by the navigation code
// on arrival, the special abilities of a player of the user's (40), a point on a skill of the
// user's coach (41) or the five boosts of his club (42, 43, 44). Each row shows its price; a
// tap on an available row asks "SURE?" and the question's YES buys it. "+" goes to the currency
// screen and back; OK and the back key return to the hub, which reopens what the user came from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "platform/runtime.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class diamond_spending : public Object {
 public:
  static constexpr int kLeaveTimer = 0;
  static constexpr float kHeaderHeight = 170, kOkHeight = 88;
  static constexpr float kListTop = kHeaderHeight, kListBottom = kViewHeight - kOkHeight;
  static constexpr float kRowHeight = 160, kRowTapHeight = 120;
  static constexpr int kHourRow = 4;  // the club list's training hour, tested again on a tap
  static constexpr double kMaxHours = 30;

  enum Area : int { kPlus, kOk };

  struct Row {
    std::string text;
    double price = -1;  // -1: no price shown
    bool available = false;
    int situation = 0;  // the question's situation that buys it
    int column = -1;    // a coach row's skill column
  };

  explicit diamond_spending(Game& g);

  // The list: 40 abilities, 41 coach skills, 42..44 club boosts; and its return code.
  int list() const { return list_; }
  int pag_situa1 = 0;
  // Rows numbered from 1: contenuti[0] stands for row 1.
  std::vector<Row> contenuti;
  const Row* row(int number) const;
  // The coach and the player the lists are built for, and the surname their texts name.
  int coach() const { return coach_; }
  int player() const { return player_; }
  const std::string& surname() const { return surname_; }
  const DragList& scroll() const { return list_scroll_; }
  float row_top(int number) const;

  // Marks every row unavailable with the "not available" text of its list, no price.
  void all_unavailable();
  void set_unavailable(int number);

  void on_create() override;
  void on_timer(int k) override;
  void on_back() override;
  bool on_press(double x, double y) override;
  bool on_release(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void build_rows();
  void tap_row(int number);
  void leave_by(int control);
  std::string not_available() const;
  void draw_header(Canvas& c) const;
  void draw_row(Canvas& c, int number) const;

  Game& g_;
  int list_ = 42;
  int coach_ = -1, player_ = -1;
  std::string surname_;
  DragList list_scroll_;
};

// The question's YES in situations 2 to 8: each opens the "YOU'VE BOUGHT" message with the
// chosen row's text and carries the purchase out at the row's price.
void Quest_Change40(Runtime& rt, Game& g, int row);
void Quest_Change41(Runtime& rt, Game& g, int row, int column);
void Quest_Change421(Runtime& rt, Game& g, int row);
void Quest_Change422(Runtime& rt, Game& g, int row);
void Quest_Change423(Runtime& rt, Game& g, int row);
void Quest_Change424(Runtime& rt, Game& g, int row);
void Quest_Change425(Runtime& rt, Game& g, int row);
// The situation's routine, as the question's left button runs it.
void buy_with_diamonds(Runtime& rt, Game& g, int situation, int parametro, int parametro1);

TextTable diamond_spending_texts();

}  // namespace tarvolin
