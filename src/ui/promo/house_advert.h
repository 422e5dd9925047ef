// The game's own adverts, one object for the eight kinds: two top banners (0 an energy
// supplement, 1 the sister game's shirts) and six pop-ups (2 a skin-care product, 3 the shirts
// again, 4 a site of app reviews and 5 a blog, both in Italian only, 6 the paid edition, 7 a
// herbal supplement). Each opens its page in the browser. A press on a top banner opens its page
// and removes it; the screen beneath stays usable. A pop-up holds the lock while it is up; a
// press on its panel opens its page again and again, and only its close box removes it. Both act
// on the press and swallow it, on strict bounds. Kinds 4 and 5 become 2 or 3 on the first frame
// they stand outside Italian, showing nothing on it. An advert whose page is not set is never
// shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "ui/kit/modal.h"
#include "ui/kit/tap_table.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class house_advert : public ModalObject {
 public:
  static constexpr float kBandHeight = 117;
  static constexpr float kPanelX = 40, kPanelY = 200, kPanelW = 640, kPanelH = 950;

  enum Area : int { kBand, kPanel, kCloseBox };

  house_advert(Game& g, int kind);

  int kind() const { return kind_; }
  bool top_banner() const { return kind_ == 0 || kind_ == 1; }
  // A kind 4 or 5 outside Italian, before its first frame has turned it into 2 or 3.
  bool turning() const { return turning_; }
  bool holds_lock() const override { return !top_banner() && !turning_; }

  std::string text;      // kind 3's text, in the language of its creation
  std::string prodotto;  // the shirt shop page of that language (kinds 1 and 3)

  // The page a press opens now, empty when none is set.
  std::string page() const;

  bool on_press(double x, double y) override;
  void update() override;
  void draw(Canvas& c) override;

  static std::span<const TapArea> banner_areas();
  static std::span<const TapArea> popup_areas();

 protected:
  void opened() override;

 private:
  void draw_banner(Canvas& c) const;
  void draw_popup(Canvas& c) const;
  std::string popup_text() const;

  int kind_;
  bool turning_ = false;
  uint64_t turned_at_ = UINT64_MAX;  // the frame a kind 4 or 5 turned into another
};

// The head and the tail of a promotion's text around its run of empty lines (where its picture
// stands), as drawn above and below the picture.
std::pair<std::string, std::string> around_picture(const std::string& text);

TextTable house_advert_texts();

}  // namespace tarvolin
