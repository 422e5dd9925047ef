// The main menu's more-apps button: a tap released on it asks the second network for its wall
// of other apps. Under the menu's flags a status line tells what the network last reported once
// the button was tapped ("Message: " and the report, the same in every language), and nothing
// before. Without the second network (its identifiers are build settings) the button is not
// there.
#pragma once

#include <span>
#include <string>

#include "core/game.h"
#include "platform/object.h"
#include "ui/kit/tap_table.h"

namespace tarvolin {

class more_apps_button : public Object {
 public:
  static constexpr float kBaseOpacity = 0.6f, kOverOpacity = 0.79f;
  static constexpr float kStatusY = 156;

  enum Area : int { kButton };

  explicit more_apps_button(Game& g) : g_(g) {}

  std::string msg;     // the network's last report
  int clicked_ma = 0;  // 1 once the user asked for the wall
  float opacity = kBaseOpacity;

  // The second network was started: only then can the wall be asked for.
  bool shown() const;

  void on_create() override;
  bool on_release(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> areas();

 private:
  Game& g_;
  bool over_ = false;
  int frames_ = 0;  // the picture's slow pulse
};

// A network's error text as the status line may show it: printable characters only, no line
// breaks of ours, at most 80 of them.
std::string status_text(std::string_view error);

}  // namespace tarvolin
