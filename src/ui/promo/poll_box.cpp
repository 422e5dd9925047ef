/*
 * Shows an invitation to a poll inside the common dialog form. When the box opens, it reads the
 * language out of the save file and sets the message and the middle button's label from it;
 * drawing then only uses those stored strings. Choosing the middle button opens the poll page and
 * closes the box, while the close box closes it without opening anything.
 */
#include "ui/promo/poll_box.h"

#include "platform/settings_store.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"

namespace tarvolin {

namespace {

constexpr Text3 kText{"Take part in our poll#on Facebook!#You can win 100 diamonds!",
                      "Partecipa al sondaggio#su Facebook!#Puoi vincere 100 diamanti!",
                      "Participa a la encuesta#de Facebook!#Puedes ganar 100 diamantes!"};
constexpr Text3 kGo{" GO!", "VAI!", "OK!"};
constexpr Text3 kRows[] = {kText, kGo};

constexpr float kLogoSide = 200, kLogoY = 60;
constexpr float kDiamondSide = 62, kDiamondsY = kLogoY + kLogoSide + 24;

}  // namespace

TextTable poll_box_texts() { return {"poll_box", kRows}; }

// The save is opened read-only. A failed open or a zero or absent "room" gives 0 before "lang" is
// looked at, and only an exact 1 or 2 passes through: a stored 7 or 1.5 also ends as 0.
int saved_game_language(const std::string& path) {
  SettingsStore save;
  if (!save.open(path, SettingsStore::Mode::kReadOnly).ok()) return 0;
  if (save.read_real("save", "room", 0) == 0) return 0;
  const double lang = save.read_real("db", "lang", 0);
  return lang == 1 ? 1 : lang == 2 ? 2 : 0;
}

poll_box::poll_box(Game& g, std::string save_path, float x, float y)
    : DialogForm(g, x, y), save_path_(std::move(save_path)) {}

void poll_box::opened() {
  input().consume();
  language = saved_game_language(save_path_);
  text = pick(kText, language);
  ok = pick(kGo, language);
  opt1.clear();
  opt3.clear();
}

void poll_box::closed() { input().consume(); }

void poll_box::on_choice(int area) {
  if (area == kMiddle) {
    // Without a system layer no page is opened, but the box still closes.
    if (g_.sys != nullptr) g_.sys->open_url(g_.pages.poll);
    close();
  } else if (area == kCloseBox) {
    close();
  }
}

void poll_box::draw_body(Canvas& c) const {
  const float cx = x() + kWidth / 2;
  art::draw_mat_frame(c, cx - kLogoSide / 2, y() + kLogoY, kLogoSide);
  art::draw_picture(c, {art::Family::Promo, art::kPromoSocial}, cx - kLogoSide / 2 + 8,
                    y() + kLogoY + 8, kLogoSide - 16);
  // Seven icons stand 62 + 14 = 76 apart, and the 7 is half a gap, which centres the row: it runs
  // from cx - 266 + 7 = cx - 259 to cx + 190 + 7 + 62 = cx + 259.
  for (int k = 0; k < 7; ++k)
    art::draw_picture(c, {art::Family::Icon, art::kIconDiamond},
                      cx + (static_cast<float>(k) - 3.5f) * (kDiamondSide + 14) + 7,
                      y() + kDiamondsY, kDiamondSide);
}

void poll_box::body_slots(Canvas&, std::vector<TextSlot>& slots) const {
  const float left = x(), top = y();
  const TextStyle s{.size = 34,
                    .bold = true,
                    .color = kDialogText,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle,
                    .wrap_width = kTextWrap};
  const TextBox box{left + 24, top + kDiamondsY + kDiamondSide + 16, left + kWidth - 24, top + 553};
  slots.push_back({text, s, left + kWidth / 2, (box.top + box.bottom) / 2, box});
}

}  // namespace tarvolin
