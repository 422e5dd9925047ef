/*
 * Draws one advert, works out which web page it leads to and acts on presses. The kind number
 * drives it all: page() maps it to an address, popup_text() to words and the draw functions to
 * pictures. opened() fills text and prodotto before page() is first asked, then destroys an advert
 * that has nowhere to lead. A kind 4 or 5 outside Italian stays inert until update() changes its
 * kind, and turning_ marks that wait for the presses, the drawing and the lock.
 */
#include "ui/promo/house_advert.h"

#include "platform/runtime.h"
#include "ui/art/frames.h"
#include "ui/art/promo_art.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// The pop-ups' texts: a heading, a run of empty lines where the picture stands, the rest.
constexpr std::string_view kGap = "########";

// clang-format off
constexpr Text3 kSupplementLines{
    "MORE ENERGY, MORE VITALITY!#Try our natural energy supplement",
    "PIÙ ENERGIA, PIÙ VITALITÀ!#Prova il nostro integratore naturale",
    "MAS ENERGIA, MAS VITALIDAD!#Prueba nuestro suplemento natural"};
constexpr Text3 kShirtLines{
    "THE SPECIAL SHIRTS OF QLHV#are here: get yours now!",
    "LE MAGLIE UFFICIALI DEL GIOCO#sono arrivate: prendi la tua!",
    "LAS CAMISETAS ESPECIALES DE QLHV#ya estan aqui: consigue la tuya!"};
// The eight # characters must stay together: around_picture() looks for that run, and with fewer
// of them the whole text would be drawn as the heading.
constexpr Text3 kShirtText{
    "Do you love the clubs#of QLHV?#Here are their shirts!########SPECIAL OFFER!#10% OFF JUST FOR YOU!",
    "Ami i club di QLHV?#Ecco le loro maglie!########OFFERTA SPECIALE!#10% DI SCONTO SOLO PER TE!",
    "Te gustan los clubes#de QLHV?#Aqui estan sus camisetas!########OFERTA ESPECIAL!#10% DE DESCUENTO SOLO PARA TI!"};
// The closing # puts the address that popup_text() appends on a line of its own. Being in one
// language, this text is no Text3 and so has no place in kRows.
constexpr std::string_view kReviewsText =
    "La tua prossima app#o il tuo prossimo gioco?#Cercali qui!########Le migliori recensioni#";
constexpr std::string_view kBlogText =
    "Un nuovo blog!########Scienza, psicologia,#vivere meglio#e psichedelia";
// The ## before the last line is shorter than the gap, so it stays in the tail as one empty line.
constexpr Text3 kProText{
    "Tarvolin#PRO########An editor to customise the names#No adverts#40 bonus diamonds##GET IT NOW!",
    "Tarvolin#PRO########Un editor per personalizzare i nomi#Nessuna pubblicità#40 diamanti in regalo##SCARICALO ORA!",
    "Tarvolin#PRO########Un editor para personalizar los nombres#Sin publicidad#40 diamantes de regalo##CONSIGUELO AHORA!"};
constexpr Text3 kHerbalText{
    "Natural vigour#for men########A 100% herbal formula#Discover it now!",
    "Vigore naturale#per l'uomo########Formula 100% erboristica#Scoprila ora!",
    "ORVENIX########Vigor natural para el hombre#Formula 100% herbal#Descubrela ahora!"};
// clang-format on
constexpr Text3 kRows[] = {kSupplementLines, kShirtLines, kShirtText, kProText, kHerbalText};

constexpr TapArea kBannerAreas[] = {
    {house_advert::kBand, 0, 0, kViewWidth, house_advert::kBandHeight, When::Press, Edge::Strict,
     true},
};
// The panel first, then the close box just above its top-right corner.
constexpr TapArea kPopupAreas[] = {
    {house_advert::kPanel, house_advert::kPanelX, house_advert::kPanelY,
     house_advert::kPanelX + house_advert::kPanelW, house_advert::kPanelY + house_advert::kPanelH,
     When::Press, Edge::Strict, true},
    {house_advert::kCloseBox, 590, 96, 690, 196, When::Press, Edge::Strict, true},
};

constexpr Color kBandTop{250, 250, 246, 255};
constexpr Color kBandBottom{226, 228, 236, 255};
constexpr Color kBandText{30, 36, 52, 255};
constexpr Color kPopupTop{250, 248, 242, 255};
constexpr Color kPopupBottom{224, 226, 234, 255};
constexpr Color kPopupHeading{170, 40, 40, 255};

// Heights down the panel, which runs from 200 to 1150: the heading has 230 to 460, the usual
// picture 500 to 800, and the rest of the text 850 to 1120.
constexpr float kHeadTop = kPopupAreas[0].top + 30;
constexpr float kPictureTop = 500, kPictureSide = 300;
constexpr float kTailTop = 850;

// Folds the stored language into an index: 1 Italian, 2 Spanish, any other value English at 0, so
// by_language() stays within its three pages.
int language(const Game& g) { return g.db.language == 1 ? 1 : g.db.language == 2 ? 2 : 0; }

const std::string& by_language(const std::array<std::string, 3>& pages, const Game& g) {
  return pages[static_cast<size_t>(language(g))];
}

}  // namespace

TextTable house_advert_texts() { return {"house_advert", kRows}; }

// Cuts at the first run of eight # and skips the whole run, even a longer one. For kBlogText the
// gap is at 14 and the rest starts at 22, giving "Un nuovo blog!" and the text from "Scienza" on.
// Shorter runs stay in both halves as line breaks. Without a gap everything is head; with nothing
// after it the tail is empty.
std::pair<std::string, std::string> around_picture(const std::string& text) {
  const size_t gap = text.find(kGap);
  if (gap == std::string::npos) return {text, {}};
  const size_t rest = text.find_first_not_of('#', gap);
  return {text.substr(0, gap), rest == std::string::npos ? std::string() : text.substr(rest)};
}

std::span<const TapArea> house_advert::banner_areas() { return kBannerAreas; }
std::span<const TapArea> house_advert::popup_areas() { return kPopupAreas; }

house_advert::house_advert(Game& g, int kind) : ModalObject(g), kind_(kind) {
  set_depth(kDepthDialog);
  turning_ = (kind == 4 || kind == 5) && g.db.language != 1;
}

// Both strings are filled whatever the kind, since a kind 4 or 5 may become 3 later and needs them
// then. prodotto must be set before page() is called, because kinds 1 and 3 return it.
void house_advert::opened() {
  text = pick(kShirtText, g_.db.language);
  prodotto = by_language(g_.pages.shirts, g_);
  // A turning advert is spared here: the page of its first kind tells nothing about the kind it
  // will become. update() makes the same test after the change.
  if (!turning_ && page().empty()) destroy();
}

// Kind 0 follows the language of the moment, while 1 and 3 keep the page stored by opened(). An
// unknown kind gives an empty string, so opened() removes it.
std::string house_advert::page() const {
  const PromoPages& p = g_.pages;
  switch (kind_) {
    case 0:
      return by_language(p.supplement, g_);
    case 1:
    case 3:
      return prodotto;
    case 2:
      return p.skincare;
    case 4:
      return p.reviews;
    case 5:
      return p.blog;
    case 6:
      return p.pro_edition;
    case 7:
      return p.herbal;
    default:
      return {};
  }
}

// The change happens once: the new kind is 2 or 3, so the first test ends every later call.
void house_advert::update() {
  if ((kind_ != 4 && kind_ != 5) || g_.db.language == 1) return;
  // Outside Italian the two Italian pop-ups give way to another, on even odds, showing nothing
  // on the frame they turn.
  g_.rng.reseed_from_clock();
  kind_ = g_.rng.random(1) < 0.5 ? 2 : 3;
  turning_ = false;
  // turning_ is already false when draw() next runs, so this frame number is what keeps the
  // present frame empty.
  turned_at_ = runtime().frame();
  if (page().empty()) {
    destroy();
    return;
  }
  // holds_lock() has just gone from false to true, as kinds 2 and 3 are pop-ups and turning_ is
  // cleared, so the lock has to be brought in line with it.
  sync_modal_lock(g_, runtime());
}

// A press outside the areas returns false and is not consumed.
bool house_advert::on_press(double x, double y) {
  if (turning_) return false;
  const TapArea* a = hit(top_banner() ? banner_areas() : popup_areas(), When::Press, x, y, true);
  if (a == nullptr) return false;
  input().consume();
  if (a->id == kCloseBox) {
    destroy();
    return true;
  }
  // The page is asked for at each press, so it belongs to the current kind. Without a system
  // object nothing opens, but a banner still goes.
  if (g_.sys != nullptr) g_.sys->open_url(page());
  if (a->id == kBand) destroy();
  return true;
}

void house_advert::draw(Canvas& c) {
  if (turning_ || turned_at_ == runtime().frame()) return;
  if (top_banner())
    draw_banner(c);
  else
    draw_popup(c);
}

void house_advert::draw_banner(Canvas& c) const {
  c.fill_rect(0, kBandHeight - 2, kViewWidth, 8, kShadow, 0.3f);
  c.vertical_gradient(0, 0, kViewWidth, kBandHeight, kBandTop, kBandBottom);
  c.fill_rect(0, kBandHeight - 4, kViewWidth, 4, kGoldLine);
  const TextStyle lines{.size = 28,
                        .bold = true,
                        .color = kBandText,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  if (kind_ == 0) {
    // The pictures take 108 units at either end, and the text is fitted to 480 between them.
    art::draw_picture(c, {art::Family::Promo, art::kPromoSupplement}, 8, 8, 100);
    art::draw_picture(c, {art::Family::Promo, art::kPromoSupplement}, kViewWidth - 108, 8, 100);
    const std::string t(pick(kSupplementLines, g_.db.language));
    c.draw_text(kViewWidth / 2.0f, kBandHeight / 2, t, fitted(c, t, lines, 480, 16, 100));
    return;
  }
  // The shirts are 90 wide and 72 apart, so each covers 18 units of the one before. The last ends
  // at 6 + 144 + 90 = 240, just before the text's space starts at 242.
  const int shirts[] = {5, 3, 1};
  for (int k = 0; k < 3; ++k)
    art::draw_picture(c, {art::Family::Promo, art::kPromoShirt + shirts[k]}, 6 + 72.0f * k, 14, 90);
  const std::string t(pick(kShirtLines, g_.db.language));
  c.draw_text(242 + 474 / 2.0f, kBandHeight / 2, t, fitted(c, t, lines, 460, 16, 100));
}

// Kind 2 has no words, and draw_popup() stops after its picture. Kind 3 keeps the language it was
// opened in; 6 and 7 follow the current one. Kind 4 ends with the address its press opens.
std::string house_advert::popup_text() const {
  const double lang = g_.db.language;
  switch (kind_) {
    case 3:
      return text;
    case 4:
      return std::string(kReviewsText) + g_.pages.reviews;
    case 5:
      return std::string(kBlogText);
    case 6:
      return std::string(pick(kProText, lang));
    case 7:
      return std::string(pick(kHerbalText, lang));
    default:
      return {};
  }
}

// Paints from back to front: shade, shadow, panel, close mark, pictures, words. The panel and the
// close mark take their places from kPopupAreas, so what is seen and what is pressed move
// together.
void house_advert::draw_popup(Canvas& c) const {
  c.fill_rect(0, 0, kViewWidth, kViewHeight, kShadow, 0.45f);
  const TapArea& panel = kPopupAreas[0];
  const float w = panel.right - panel.left, h = panel.bottom - panel.top;
  c.fill_round_rect(panel.left + 6, panel.top + 10, w, h, 30, kShadow, 0.45f);
  art::draw_panel(c, panel.left, panel.top, w, h, 30, kPopupTop, kPopupBottom);
  c.outline_round_rect(panel.left, panel.top, w, h, 30, kDialogEdge, 5);
  const TapArea& close = kPopupAreas[1];
  c.fill_circle((close.left + close.right) / 2, (close.top + close.bottom) / 2, 46, kCloseRed);
  c.outline_circle((close.left + close.right) / 2, (close.top + close.bottom) / 2, 46, kWhite, 4);
  const TextStyle x_mark{.size = 56,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
  c.draw_text((close.left + close.right) / 2, (close.top + close.bottom) / 2 - 2, "X", x_mark);

  // The pictures in the middle of the panel.
  const float cx = kViewWidth / 2.0f;
  auto picture = [&c](int number, float x, float y, float side) {
    art::draw_picture(c, {art::Family::Promo, number}, x, y, side);
  };
  switch (kind_) {
    case 2:
      picture(art::kPromoSkincare, cx - 260, panel.top + 200, 520);
      break;
    case 3:
      // The large shirt spans 470 to 730 and the two small ones 720 to 870, set 20 units either
      // side of the centre line.
      picture(art::kPromoShirt + 8, cx - 130, kPictureTop - 30, 260);
      picture(art::kPromoShirt + 7, cx - 170, kPictureTop + 220, 150);
      picture(art::kPromoShirt + 6, cx + 20, kPictureTop + 220, 150);
      break;
    case 4:
      picture(art::kPromoReviews, cx - kPictureSide / 2, kPictureTop, kPictureSide);
      break;
    case 5:
      picture(art::kPromoBlog, cx - kPictureSide / 2, kPictureTop, kPictureSide);
      break;
    case 6:
      picture(art::kPromoProEdition, cx - kPictureSide / 2, kPictureTop, kPictureSide);
      break;
    default:
      picture(art::kPromoHerbal, cx - kPictureSide / 2, kPictureTop, kPictureSide);
      break;
  }
  const std::string all = popup_text();
  if (all.empty()) return;
  const auto [head, tail] = around_picture(all);
  const float tw = w - 60;
  const TextStyle heading{.size = kind_ == 6 ? 72.0f : 44.0f,
                          .bold = true,
                          .color = kPopupHeading,
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle,
                          .wrap_width = tw};
  // Centred at (230 + 460) / 2 = 345, with 230 units of height to fit into.
  c.draw_text(cx, (kHeadTop + kPictureTop - 40) / 2, head,
              fitted(c, head, heading, tw, 20, kPictureTop - 40 - kHeadTop));
  const TextStyle rest{.size = 32,
                       .bold = true,
                       .color = kBandText,
                       .halign = HAlign::Center,
                       .valign = VAlign::Middle,
                       .wrap_width = tw};
  const float bottom = panel.bottom - 30;
  c.draw_text(cx, (kTailTop + bottom) / 2, tail, fitted(c, tail, rest, tw, 18, bottom - kTailTop));
}

}  // namespace tarvolin
