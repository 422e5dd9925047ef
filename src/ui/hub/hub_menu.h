// The hub screen's controlling object, made anew at every start of the hub screen: the header
// (logo, date, diamonds, the coach's money and experience), the slide-in menu of fourteen
// entries that opens every screen of the hub, and the daily tick started from its Continue.
// The date's colour, the tick's idle flag, is Game::hub_menu.coloredelladata.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/drag_list.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class hub_menu : public Object {
 public:
  static constexpr int kSlideInTimer = 0;
  static constexpr int kSlideOutTimer = 2;
  static constexpr int kTickTimer = 4;
  static constexpr float kClosed = -680, kOpen = 0, kSlideStep = 20;
  static constexpr float banner_heightm = 117;
  static constexpr float kEntryWidth = 670, kEntryHeight = 93;
  static constexpr int kEntries = 14;
  static constexpr float kCounterIcon = 40;  // a header counter's icon, at its left end

  // The header's areas, acted on at the press.
  enum Area : int { kLogo, kDiamonds, kMoney, kExperience };

  explicit hub_menu(Game& g);

  double esperienza_curr = 0;
  std::array<std::string, kEntries> opz;
  float menu_x = kClosed;  // the menu's left edge: -680 closed, 0 open
  int menu_state = 0;      // 0 closed or closing, 1 open or opening

  const DragList& entries() const { return entries_; }
  // The menu at rest, open or closed: only then does it take a toggle.
  bool at_rest() const { return menu_x == kOpen || menu_x == kClosed; }
  // The M key and the logo: opens or closes the menu.
  void toggle();
  // An entry's action, as a tap on it runs it.
  void choose(int entry);

  void on_create() override;
  void on_timer(int k) override;
  void on_key_held(Key k) override;
  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  void entry_texts();
  void draw_header(Canvas& c) const;
  void draw_menu(Canvas& c) const;

  Game& g_;
  DragList entries_;
};

// "Today: " and the date, day/month/year without leading zeros, in the language.
std::string hub_date_text(const Db& db);

TextTable hub_menu_texts();

}  // namespace tarvolin
