#include "ui/kit/tab_bar.h"

#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

constexpr Color kTabFill{30, 40, 62, 255};
constexpr Color kTabChosen{52, 70, 108, 255};
constexpr Color kManageFill{196, 112, 30, 255};
constexpr Color kManageTop{236, 150, 56, 255};

}  // namespace

void draw_tab_bar(Canvas& c, std::span<const TapArea> tabs, int chosen, double language,
                  int button_id) {
  const TextStyle label{.size = 26,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  for (const TapArea& a : tabs) {
    const bool lit = a.id == chosen && a.id != button_id;
    const float w = a.right - a.left, h = a.bottom - a.top;
    c.fill_rect(a.left, a.top, w, h, lit ? kTabChosen : kTabFill);
    if (a.id == button_id) {
      c.fill_round_rect(a.left + 8, a.top + 10, w - 16, h - 20, 14, kManageFill);
      c.vertical_gradient(a.left + 12, a.top + 12, w - 24, (h - 20) * 0.5f, kManageTop,
                          kManageFill);
    } else {
      c.fill_rect(a.right - 1, a.top + 12, 1, h - 24, kRowSubtle);
    }
    if (a.label != nullptr) {
      const std::string_view text = pick(*a.label, language);
      c.draw_text((a.left + a.right) / 2, (a.top + a.bottom) / 2, text,
                  fitted(c, text, label, w - 16));
    }
    if (lit) c.fill_rect(a.left + 16, a.bottom - 7, w - 32, 5, kGoldLine);
  }
}

}  // namespace tarvolin
