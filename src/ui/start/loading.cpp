/*
 * Shows a greeting panel while a new career is built in one blocking call. on_create composes the
 * strings and arms a timer; the frames until it fires let draw put the panel on the screen.
 * on_timer then builds the career and moves to the next room. text_slots stacks the paragraphs by
 * their measured heights, which is why it needs the canvas.
 */
#include "ui/start/loading.h"

#include "core/rooms.h"
#include "core/startup.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// The welcome is said in two pieces, the coach's surname between them.
constexpr Text3 kWelcomeBefore{"Welcome in Tarvolin, Coach ", "Benvenuto in Tarvolin, Coach ",
                               "Bienvenido a  Tarvolin, Coach "};
// Follows the surname directly, so each language carries its own leading space, the exclamation
// mark and the # that parts the greeting from the next sentence.
constexpr Text3 kWelcomeAfter{" !#Creating database, could take several minutes...",
                              " !#Creazione del database, può impiegare qualche minuto...",
                              " !#Creacion del database, se podrian necesitar algunos minutos..."};
constexpr Text3 kOffers{
    "Sign new players, do trades, train and improve your team, and fight to win Cup and "
    "Championship!!",
    "Ingaggia nuovi giocatori, fai scambi, allena e migliora la tua squadra, e prova a vincere "
    "Coppa e Campionato!!",
    "Ficha nuevos jugadores, entrena y mejora tu equipo, y gana Copa y Liga!!"};
constexpr Text3 kChoice{
    "You will choose between 5 Championships and 92 Teams!!",
    "Potrai scegliere di allenare una delle 92 Squadre tra 5 Campionati!!",
    "Podras entrenar uno de los 92 Equipos eligiendo entre 5 Ligas diferentes!!"};
constexpr Text3 kOverwrite{
    "Remember: when you will save this new game, it will overwrite the previous one!",
    "Ricordati che quando salverai la nuova partita, sovrascriverai quella esistente!",
    "Recuerda: En cuanto salves un partido nuevo, borraras el partido en curso!"};
constexpr Text3 kPatience{
    "...be patient some minutes please, the game is not stopped! I'm creating hundreds of "
    "players!!!",
    "...abbi pazienza qualche minuto, il gioco non è bloccato! Sto generando centinaia di "
    "giocatori!!!",
    "...un poquito de paciencia,  el  juego no se ha bloqueado. Estoy creando centenares de "
    "jugadores!!!"};
constexpr Text3 kCaption{"LOADING...", "CARICAMENTO...", "CARGANDO..."};
constexpr Text3 kRows[] = {kWelcomeBefore, kWelcomeAfter, kOffers, kChoice,
                           kOverwrite,     kPatience,     kCaption};

// The panel, and the five texts down it with room between them.
constexpr float kPanelX = 30, kPanelY = 150, kPanelW = 660, kPanelH = 980;
constexpr float kMargin = 40, kTextsTop = 220, kGap = 34;
// The ball takes 870 to 1020, and the caption is centred at 1080 in the strip left above the
// panel's end at 1130.
constexpr float kBallSide = 150, kBallY = 870;

}  // namespace

TextTable loading_texts() { return {"loading screen", kRows}; }

void loading::on_create() {
  const double lang = g_.db.language;
  // The surname has to be in the data before this screen opens. The text is a copy, so nothing the
  // build does to the data later can alter it.
  benvenuto = std::string(pick(kWelcomeBefore, lang)) + g_.db.coachsurname +
              std::string(pick(kWelcomeAfter, lang));
  benvenuto1 = pick(kOffers, lang);
  benvenuto2 = pick(kChoice, lang);
  benvenuto3 = pick(kOverwrite, lang);
  benvenuto4 = pick(kPatience, lang);
  caption = pick(kCaption, lang);
  // The delay is what makes the panel visible: a build started right here would block before draw
  // had shown anything.
  set_timer(kBuildTimer, kBuildFrames);
}

void loading::on_timer(int k) {
  if (k != kBuildTimer) return;
  // The whole build in this one frame; the panel drawn before stays on the screen meanwhile.
  New_Career_Load(g_);
  // Comes after the build has returned, so the next room opens on a finished career.
  runtime().goto_room(kRoomChampionshipChoice);
}

// Each paragraph starts where the one before ends, plus a gap of 34: a greeting 60 high puts the
// second at 220 + 60 + 34 = 314. Text is measured with the very style it is drawn in, wrap width
// of 580 included; a different style would give wrong heights and uneven gaps.
std::vector<TextSlot> loading::text_slots(Canvas& c) const {
  std::vector<TextSlot> slots;
  const float wrap = kPanelW - 2 * kMargin;
  // The five paragraphs share this box, which ends at 860, just above the ball. From 220 down,
  // less four gaps of 34, that leaves 504 units for the text itself, a limit to remember when
  // wording grows in one language.
  const TextBox inside{kPanelX + 10, kPanelY + 10, kPanelX + kPanelW - 10, kBallY - 10};
  float y = kTextsTop;
  const std::string* texts[] = {&benvenuto, &benvenuto1, &benvenuto2, &benvenuto3, &benvenuto4};
  for (size_t k = 0; k < 5; ++k) {
    // The greeting, index 0, stands out by size, weight and colour; index 3 is the overwrite
    // warning and gets its own tint. Reordering texts would move these looks to other paragraphs.
    const TextStyle s{.size = k == 0 ? kTextMedium : kTextSmall,
                      .bold = k == 0,
                      .color = k == 0   ? kTintYellow
                               : k == 3 ? kTintOrange
                                        : kDialogText,
                      .halign = HAlign::Center,
                      .wrap_width = wrap};
    slots.push_back({*texts[k], s, kViewWidth / 2.0f, y, inside});
    y += c.measure_text(*texts[k], s).height + kGap;
  }
  const TextStyle cap{.size = kTextLarge,
                      .bold = true,
                      .color = kWhite,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
  slots.push_back({caption,
                   cap,
                   kViewWidth / 2.0f,
                   kBallY + kBallSide + 60,
                   {kPanelX, kBallY + kBallSide, kPanelX + kPanelW, kPanelY + kPanelH}});
  return slots;
}

void loading::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.6f);
  c.fill_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 34, kShadow, 0.55f);
  c.outline_round_rect(kPanelX, kPanelY, kPanelW, kPanelH, 34, kDialogEdge, 3, 0.7f);
  art::draw_picture(c, {art::Family::Icon, art::kIconMenuBall}, (kViewWidth - kBallSide) / 2,
                    kBallY, kBallSide);
  draw_slots(c, text_slots(c));
}

}  // namespace tarvolin
