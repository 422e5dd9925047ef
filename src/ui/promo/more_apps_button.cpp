/*
 * Starts the second network when the button is created and, after a tap, turns its events into a
 * status line. on_release() asks for the wall and sets clicked_ma; from then on update() writes
 * msg from the events and draw() prints it. Until the network counts as started, the button is
 * neither drawn nor tappable.
 */
#include "ui/promo/more_apps_button.h"

#include <cmath>

#include "platform/runtime.h"
#include "promo/adverts.h"
#include "ui/art/frames.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

constexpr float kSide = 96;
constexpr TapArea kAreas[] = {
    {more_apps_button::kButton, 604, 36, 604 + kSide, 36 + kSide, When::Release},
};
constexpr size_t kStatusMax = 80;

}  // namespace

std::span<const TapArea> more_apps_button::areas() { return kAreas; }

// Counts UTF-8 characters, not bytes: continuation bytes are copied without counting. After 79
// letters, a two-byte "è" becomes the 80th and keeps both bytes, and the next character ends the
// loop, leaving 81 bytes.
std::string status_text(std::string_view error) {
  std::string out;
  size_t chars = 0;
  for (char c : error) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '#') continue;
    const bool starts_a_character = (u & 0xC0) != 0x80;
    if (starts_a_character && chars == kStatusMax) break;  // never half a character
    chars += starts_a_character ? 1 : 0;
    out += c;
  }
  return out;
}

void more_apps_button::on_create() { start_second_network(g_, advert_settings(), true, true); }

bool more_apps_button::shown() const { return g_.second_network.started; }

bool more_apps_button::on_release(double x, double y) {
  if (!shown() || hit(kAreas, When::Release, x, y, g_.db.pause != 0) == nullptr) return false;
  Ads_Second_Wall(g_);
  // The old report is dropped, so the line stays empty until a new event arrives.
  msg.clear();
  clicked_ma = 1;
  return true;
}

void more_apps_button::update() {
  ++frames_;
  const bool over = inside(kAreas[0], input().x(), input().y());
  // Set only when the pointer enters or leaves, not on every frame.
  if (over != over_) opacity = over ? kOverOpacity : kBaseOpacity;
  over_ = over;
  // Fetched before the test below, so the call is made on every frame, tapped or not.
  const std::vector<SecondNetworkEvent>& events = second_network_events(g_, runtime().frame());
  const bool network = g_.sys != nullptr && g_.sys->network_connected();
  if (clicked_ma != 1 || !network) return;
  // With several reports in one frame, the last one that sets msg stays.
  for (const SecondNetworkEvent& e : events) {
    switch (e.kind) {
      case SecondNetworkEvent::kFailed:
      case SecondNetworkEvent::kFailedToo:
        msg = status_text(e.error);
        break;
      case SecondNetworkEvent::kWallCached:
        msg = "More Apps Cached";
        break;
      case SecondNetworkEvent::kWallShown:
        msg = "More Apps Displayed";
        show_system_message(g_, "Other Apps");
        break;
      case SecondNetworkEvent::kInterstitialCached:
        msg = "Interstitial Cached";
        break;
      case SecondNetworkEvent::kInterstitialShown:
        msg = "Interstitial Displayed";
        break;
      default:
        break;
    }
  }
}

void more_apps_button::draw(Canvas& c) {
  if (!shown()) return;
  const TapArea& a = kAreas[0];
  // A slow swell of the picture, a few units either way.
  const float grow = 4 * std::sin(static_cast<float>(frames_) * 0.05f);
  c.fill_circle(a.left + kSide / 2, a.top + kSide / 2, kSide * 0.5f, Color{10, 14, 26, 255},
                opacity);
  c.outline_circle(a.left + kSide / 2, a.top + kSide / 2, kSide * 0.5f, kGoldLine, 3, opacity);
  // Half of grow comes off the corner to keep the picture centred: at 4 it is 72 wide from 12, at
  // -4 it is 64 wide from 16, within the 96 square.
  art::draw_picture(c, {art::Family::Promo, art::kPromoMoreApps}, a.left + 14 - grow / 2,
                    a.top + 14 - grow / 2, kSide - 28 + grow, opacity);
  const TextStyle status{.size = 22,
                         .color = kDialogText,
                         .alpha = 0.8f,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
  if (!msg.empty()) c.draw_text(kViewWidth / 2.0f, kStatusY, "Message: " + msg, status);
}

}  // namespace tarvolin
