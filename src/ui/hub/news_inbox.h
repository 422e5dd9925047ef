// The news screen, the hub's default: the news items newest first, unread ones marked, a tap
// opening an item in the message dialog (whose links lead to its cards); at its foot the date
// of the user's next match and CONTINUE, which runs the day. With at most one item it offers
// the day's rewarded video or shows the tip of the day.
#pragma once

#include <span>
#include <vector>

#include "ui/hub/hub_screens.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class news_inbox : public HubScreen {
 public:
  static constexpr int kTickTimer = 4;
  static constexpr float banner_heightn = 117;
  static constexpr float kBarHeight = 117;
  static constexpr float kBarTop = kViewHeight - kBarHeight;
  static constexpr float kRowHeight = 160, kRowTapHeight = 120;
  static constexpr float kDragRight = 650;

  enum Area : int { kContinue };

  explicit news_inbox(Game& g);
  nav::Screen kind() const override { return nav::Screen::News; }

  // The news table's rows listed, newest first (archived ones are not).
  const std::vector<int>& listed() const { return rows_; }
  const DragList& list() const { return list_; }
  // Whether the tip of the day shows this frame.
  bool tip_shown() const { return tip_; }
  // The top of listed row k on the screen, as laid out now.
  float row_top(int k) const;

  bool on_release(double x, double y) override;
  void on_timer(int k) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  bool date_white() const;
  void open_item(int row);
  void video_and_tip();

  Game& g_;
  DragList list_;
  std::vector<int> rows_;
  bool tip_ = false;
};

TextTable news_inbox_texts();

}  // namespace tarvolin
