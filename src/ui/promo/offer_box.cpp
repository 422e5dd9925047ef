/*
 * Offers a club shirt in a dialog whose middle button opens the shop page. open_shirt_offer()
 * turns the user's club into a mode, and the mode picks both the words and the picture. opened()
 * fixes the text and the page in the current language, and body_slots() lays the words above and
 * below the framed shirt.
 */
#include "ui/promo/offer_box.h"

#include "platform/runtime.h"
#include "ui/art/frames.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/promo/house_advert.h"

namespace tarvolin {

namespace {

constexpr Text3 kBuy{" BUY!", "COMPRA", "COMPRA"};
// A brand's offer: the brand on a line of its own, the picture's place, the offer.
constexpr Text3 kBrandOffer{
    "Do you love#{0}?#Here is its new shirt!########SPECIAL OFFER!#10% OFF JUST FOR YOU!",
    "Ami i#{0}?#Ecco la loro nuova maglia!########OFFERTA SPECIALE!#10% DI SCONTO SOLO PER TE!",
    "Te gustan los#{0}?#Aqui esta su nueva camiseta!########OFERTA ESPECIAL!#10% DE DESCUENTO "
    "SOLO PARA TI!"};
constexpr Text3 kGeneralOffer{
    "Do you love the clubs#of QLHV?#Here are their shirts!########SPECIAL OFFER!#10% OFF JUST "
    "FOR YOU!",
    "Ami i club di QLHV?#Ecco le loro maglie!########OFFERTA SPECIALE!#10% DI SCONTO SOLO PER TE!",
    "Te gustan los clubes#de QLHV?#Aqui estan sus camisetas!########OFERTA ESPECIAL!#10% DE "
    "DESCUENTO SOLO PARA TI!"};
constexpr Text3 kRows[] = {kBuy, kBrandOffer, kGeneralOffer};

// The sister game's brands, shirt modes 1 to 7, and the clubs that wear them.
constexpr const char* kBrands[7] = {"QUARNISE", "MIRTHALON", "SKOLVARIN", "ORNETHAL",
                                    "GLIMRADE", "VELMORAN",  "TUNDERACK"};
// Goes with kBrands by index, so the two must keep the same order.
constexpr int kBrandClubs[7] = {0, 5, 30, 40, 73, 85, 90};

constexpr float kPanelX = 210, kPanelY = 196, kPanelSide = 280;

}  // namespace

TextTable offer_box_texts() { return {"offer_box", kRows}; }

// Club 30 is at index 2 and gives mode 3; a club not in the list gives 8, the general offer.
int shirt_mode(double club) {
  for (int k = 0; k < 7; ++k)
    if (club == kBrandClubs[k]) return k + 1;
  return 8;
}

std::string shirt_offer_text(int mode, double language) {
  if (mode < 1 || mode > 7) return std::string(pick(kGeneralOffer, language));
  std::string t(pick(kBrandOffer, language));
  // Every language's text must keep "{0}": if find() failed, replace() would throw.
  t.replace(t.find("{0}"), 3, kBrands[mode - 1]);
  return t;
}

void open_shirt_offer(Runtime& rt, Game& g) {
  const int lang = g.db.language == 1 ? 1 : g.db.language == 2 ? 2 : 0;
  // No box is created when the shop page of the user's language is not set.
  if (g.pages.shirts[static_cast<size_t>(lang)].empty()) return;
  rt.create<offer_box>(g, shirt_mode(g.db.squadra_id));
}

offer_box::offer_box(Game& g, int mode, float x, float y)
    : DialogForm(g, x, y), cosasitratta(mode) {}

void offer_box::opened() {
  input().consume();
  const double lang = g_.db.language;
  text = shirt_offer_text(cosasitratta, lang);
  prodotto = g_.pages.shirts[static_cast<size_t>(lang == 1 ? 1 : lang == 2 ? 2 : 0)];
  ok = pick(kBuy, lang);
  // These two stay without a label; on_choice() answers only the middle button and the close box.
  opt1.clear();
  opt3.clear();
}

void offer_box::closed() { input().consume(); }

void offer_box::on_choice(int area) {
  if (area == kMiddle) {
    if (g_.sys != nullptr) g_.sys->open_url(prodotto);
    close();
  } else if (area == kCloseBox) {
    close();
  }
}

void offer_box::draw_body(Canvas& c) const {
  art::draw_mat_frame(c, x() + kPanelX, y() + kPanelY, kPanelSide);
  // A mode outside 1 to 8 shows picture 8, in line with shirt_offer_text(), which falls back to
  // the general words.
  const int shirt = cosasitratta >= 1 && cosasitratta <= 8 ? cosasitratta : 8;
  art::draw_picture(c, {art::Family::Promo, art::kPromoShirt + shirt}, x() + kPanelX + 10,
                    y() + kPanelY + 10, kPanelSide - 20);
}

void offer_box::body_slots(Canvas& c, std::vector<TextSlot>& slots) const {
  const auto [head, tail] = around_picture(text);
  const float left = x(), top = y();
  TextStyle s{.size = 32,
              .bold = true,
              .color = kDialogText,
              .halign = HAlign::Center,
              .valign = VAlign::Middle,
              .wrap_width = kTextWrap};
  // Clear of the close box in the top-right corner, and as far from the left edge.
  const TextBox above{left + 124, top + 24, left + kWidth - 124, top + kPanelY - 14};
  // The head has 24 to 182 below the dialog's top, 158 units, ending 14 above the frame.
  slots.push_back({head, fitted(c, head, s, above.right - above.left, 18, above.bottom - above.top),
                   left + kWidth / 2, (above.top + above.bottom) / 2, above});
  s.color = kTintYellow;
  const TextBox below{left + 24, top + kPanelY + kPanelSide + 14, left + kWidth - 24, top + 553};
  // The tail has only 490 to 553, 63 units, so a long offer depends on fitted() to find room.
  slots.push_back({tail, fitted(c, tail, s, below.right - below.left, 18, below.bottom - below.top),
                   left + kWidth / 2, (below.top + below.bottom) / 2, below});
}

}  // namespace tarvolin
