/*
 * Draws tabs straight from the rows of a tap table, so each tab's look follows its tap area, and
 * lights a row whose id equals `chosen`.
 */
#include "ui/kit/tab_bar.h"

#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Color kTabFill{30, 40, 62, 255};
constexpr Color kTabChosen{52, 70, 108, 255};

}  // namespace

void draw_tab_bar(Canvas& c, std::span<const TapArea> tabs, int chosen, double language) {
  const TextStyle label{.size = 26,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  for (const TapArea& a : tabs) {
    const bool lit = a.id == chosen;
    const float w = a.right - a.left, h = a.bottom - a.top;
    c.fill_rect(a.left, a.top, w, h, lit ? kTabChosen : kTabFill);
    c.fill_rect(a.right - 1, a.top + 12, 1, h - 24, kRowSubtle);
    if (a.label != nullptr) {
      const std::string_view text = pick(*a.label, language);
      // The label keeps 8 units clear on either side: fitted() gets the width less 16 and lowers
      // the size from 26 to 16 at the least.
      c.draw_text((a.left + a.right) / 2, (a.top + a.bottom) / 2, text,
                  fitted(c, text, label, w - 16));
    }
    if (lit) c.fill_rect(a.left + 16, a.bottom - 7, w - 32, 5, kGoldLine);
  }
}

}  // namespace tarvolin
