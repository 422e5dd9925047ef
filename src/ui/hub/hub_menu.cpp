/*
 * Runs the strip at the top of the hub and the menu that slides in under it. Presses on the strip
 * arrive in on_press, the M key in on_key_held, and taps on entries are picked up by update, which
 * passes the row number to choose. toggle only starts a slide: timers then move menu_x step by
 * step, while menu_state already holds the direction asked for. The order of kEntryTexts is shared
 * by opz, the entry icons and the cases of choose, so these must change together. Continue uses a
 * further timer, whose handler calls Giorno_Avanti.
 */
#include "ui/hub/hub_menu.h"

#include "core/money.h"
#include "season/daily_tick.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/dialogs/questionsave.h"
#include "ui/hub/hub_screens.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kEntryTexts[hub_menu::kEntries] = {
    {"Continue", "Continua", "Continuar"},
    {"News", "News", "Novedades"},
    {"Roster", "Team", "Equipo"},
    {"Trades", "Scambi", "Cambios"},
    {"Training", "Training", "Entrenamiento"},
    {"Schedule", "Calendario", "Calendario"},
    {"Ranking", "Classifica", "Clasifica"},
    {"Competitions", "Competizioni", "Competiciones"},
    {"Search", "Ricerca", "Busqueda"},
    {"Coach Ranking", "Coach Ranking", "Coach Ranking"},
    {"Favorite Players", "Giocatori Preferiti", "Jugadores Favoritos"},
    {"Enable Simulation", "Attiva Simulazione", "Activa Simulacion"},
    {"Enable Autosave", "Attiva Autosave", "Activa Autosave"},
    {"Save/Exit", "Salva/Esci", "Salvar/Salir"},
};
// Takes the place of entry 11 while db.simulazione is 1: the label names what a tap will do, not
// the present state.
constexpr Text3 kDisableSimulation{"Disable Simulation", "Disattiva Simulazione",
                                   "Desactiva Simulacion"};
// The same for entry 12 while db.autosave is 1.
constexpr Text3 kDisableAutosave{"Disable Autosave", "Disattiva Autosave", "Desactiva Autosave"};
// Shown after the switch has been flipped, so this text goes with the new value 1 and the next one
// with 0.
constexpr Text3 kSimulationOn{
    "YOU'VE ENABLED THE MATCH SIMULATION: CONVOCATIONS AND MATCHES OF YOUR TEAM WILL BE SIMULATED BY THE APP",
    "HAI ATTIVATO LA SIMULAZIONE DELLE PARTITE: LE CONVOCAZIONI E LE PARTITE DELLA TUA SQUADRA SARANNO SIMULATE DALLA APP",
    "ACABAS DE ACTIVAR LA SIMULACION DE LOS PARTIDOS: LAS CONVOCATORIAS Y LOS PARTIDOS DE TU EQUIPO SERAN SIMULADOS POR EL JUEGO"};
constexpr Text3 kSimulationOff{
    "YOU'VE DISABLED THE SIMULATION OF MATCHES : YOU WILL ORGANIZE CONVOCATIONS AND MATCHES OF YOUR TEAM",
    "HAI DISATTIVATO LA SIMULAZIONE DELLE PARTITE: GESTIRAI DIRETTAMENTE LE CONVOCAZIONI E LE PARTITE DELLA TUA SQUADRA",
    "ACABAS DE DESACTIVAR LA SIMULACION DE LOS PARTIDOS: GESTIONARAS DIRECTAMENTE LAS CONVOCATORIAS Y LOS PARTIDOS DE TU EQUIPO"};
constexpr Text3 kAutosaveOn{
    "You've just activated auto-saving: everytime you will click on CONTINUE, the game will be saved by the app",
    "Hai attivato il salvataggio automatico: ogni volta che premerai su CONTINUA verrà effettuato un salvataggio della carriera in corso.",
    "Acabas de activar el salvamento automatico: cada vez que le daras a CONTINUA, salvaras en automatico el pertido actual."};
constexpr Text3 kAutosaveOff{
    "You've just desactivated auto-saving: remember you have to save your career on your own!",
    "Hai disattivato il salvataggio automatico: ricordati di salvare spesso per conto tuo!",
    "Acabas de desactivar el salvamento automatico: acuerdate de salvar a menudo por tu cuenta!"};
constexpr Text3 kExperienceHelp{
    "##EXPERIENCE POINTS##You can earn EP everytime your team plays a match, it wins rewards, when you earn your monthly pay, etc... Once you reach 50 or more EP, you will pass to next level as Coach",
    "##PUNTI ESPERIENZA##Puoi guadagnare punti esperienza quando il tuo team gioca partite, vince premi, guadagni il tuo salario mensile...##Quando i tuoi PE sono 50 o più, passerai di livello come Coach",
    "##PUNTOS EXPERIENCIA##Puedes ganar PE cuando tu equipo juega partidos, gana premios, cuando recibes tu salario mensual, etc... Cuando tus PE lleguen a 50 o mas, subiras de nivel como Entrenador"};
constexpr Text3 kToday{"Today: ", "Oggi: ", "Hoy: "};
// clang-format on

constexpr Text3 kRows[] = {kEntryTexts[0],  kEntryTexts[1],  kEntryTexts[2],     kEntryTexts[3],
                           kEntryTexts[4],  kEntryTexts[5],  kEntryTexts[6],     kEntryTexts[7],
                           kEntryTexts[8],  kEntryTexts[9],  kEntryTexts[10],    kEntryTexts[11],
                           kEntryTexts[12], kEntryTexts[13], kDisableSimulation, kDisableAutosave,
                           kSimulationOn,   kSimulationOff,  kAutosaveOn,        kAutosaveOff,
                           kExperienceHelp, kToday};

// The header: the logo, then the three counters in a row, the date under them.
constexpr TapArea kAreas[] = {
    {hub_menu::kLogo, 0, 0, 117, 117},
    {hub_menu::kDiamonds, 126, 6, 292, 60},
    {hub_menu::kMoney, 298, 6, 532, 60},
    {hub_menu::kExperience, 538, 6, 714, 60},
};
// Left edge and vertical middle of the date text; the counters end at y 60, which leaves the date
// its own line inside the 117 high header.
constexpr float kDateX = 132, kDateY = 88;

constexpr Color kMenuPanel{16, 22, 36, 250};
constexpr Color kEntryTop{44, 60, 92, 255};
constexpr Color kEntryBottom{28, 38, 60, 255};
constexpr Color kEntryEdge{70, 90, 128, 255};
constexpr Color kCounterFill{8, 10, 18, 255};

}  // namespace

std::string hub_date_text(const Db& db) {
  return std::string(pick(kToday, db.language)) +
         date_text(db.giorno_curr, db.mese_curr, db.anno_curr);
}

// Hands out kRows, which is filled by hand: a text added above is in this table only once it is
// listed there too.
TextTable hub_menu_texts() { return {"hub_menu", kRows}; }

std::span<const TapArea> hub_menu::areas() { return kAreas; }

// The list scrolls between the header's lower edge and the bottom of the view, over the width of
// an entry.
hub_menu::hub_menu(Game& g) : g_(g), entries_({banner_heightm, kViewHeight, 0, kEntryWidth}) {
  set_depth(kDepthHeader);
}

// Puts the date colour back to its idle value, which news_inbox requires before its CONTINUE will
// act. The experience is copied from the coach's row here, and the header draws that copy rather
// than the table. The content height is 14 * 93 = 1302, the length the list can scroll over.
void hub_menu::on_create() {
  g_.hub_menu.coloredelladata = kDateWhite;
  esperienza_curr = g_.db.grid_coach.num(CoachCol::esperienza, row_of(g_.db.id_allenatore));
  entry_texts();
  entries_.set_content_height(kEntries * kEntryHeight);
}

// Rebuilds the labels from the language and the two switches. They are stored, not looked up while
// drawing, so a change to any of these shows only after another call; choose makes one after
// flipping a switch. The plain texts go in first and the "Disable" ones then overwrite slots 11
// and 12.
void hub_menu::entry_texts() {
  const double lang = g_.db.language;
  for (int k = 0; k < kEntries; ++k) opz[k] = pick(kEntryTexts[k], lang);
  if (g_.db.simulazione == 1) opz[11] = pick(kDisableSimulation, lang);
  if (g_.db.autosave == 1) opz[12] = pick(kDisableAutosave, lang);
}

// Ignored while the game is paused or the menu is between its two resting places. Either way the
// list returns to its top, so the menu does not reopen half scrolled.
void hub_menu::toggle() {
  if (g_.db.pause != 0 || !at_rest()) return;
  entries_.set_offset(0);
  if (menu_state == 0) {
    Runtime& rt = runtime();
    // The search closes the ordinary way so it keeps its filters; everything else of the hub
    // screen goes at once, unclosed. Persistent objects (the state object, a reward card on
    // its way) stay.
    for (HubScreen* s : rt.find_all<HubScreen>())
      if (s->kind() == nav::Screen::Search) s->destroy();
    rt.destroy_all_except({this}, Closing::Skip);
    // Only the state of this step is stored; its destination is not opened, since the menu itself
    // now fills the space under the header.
    write_back(g_, nav::navigate(nav_state(g_), nav::Control::MenuOpened));
    set_timer(kSlideInTimer, 1);
    menu_state = 1;
  } else {
    set_timer(kSlideOutTimer, 1);
    menu_state = 0;
  }
}

// Clears the screens a choice replaces before opening the new one; sweeping afterwards could close
// the screen just opened. Entries that show a message or the save question go through the same
// sweep, which leaves the backdrop behind them.
void hub_menu::choose(int entry) {
  Runtime& rt = runtime();
  Db& db = g_.db;
  Delete_Menu_Sons(rt);
  using nav::Screen;
  switch (entry) {
    case 0:
      // The day is not run inside this call: the timer fires later, when the news screen has been
      // opened and the menu closed.
      set_timer(kTickTimer, 1);
      open(rt, g_, {Screen::News});
      break;
    case 1:
      open(rt, g_, {Screen::News});
      break;
    case 2:
      // The slot is filled before the screen opens, so the team card is made with the user's own
      // club selected. nav_state reads the same slot to tell whether a club is chosen.
      db.selected[1] = db.squadra_id;
      open(rt, g_, {Screen::TeamCard, nav::kTeamRoster});
      break;
    case 3:
      open(rt, g_, {Screen::Trades});
      break;
    case 4:
      open(rt, g_, {Screen::Training});
      break;
    case 5:
      open(rt, g_, {Screen::Schedule});
      break;
    case 6:
      // Selects the championship of the user's team before the standings are created.
      db.selected[0] = db.champ_from_team(db.squadra_id);
      open(rt, g_, {Screen::Standings});
      break;
    case 7:
      open(rt, g_, {Screen::Competitions});
      break;
    case 8:
      open(rt, g_, {Screen::Search});
      break;
    case 9:
      open(rt, g_, {Screen::CoachRanking});
      break;
    case 10:
      open(rt, g_, {Screen::Favourites});
      break;
    case 11:
      // 0 becomes 1 and any other value becomes 0. Turning it on from 0 stores 1, changes the
      // label to "Disable Simulation" and shows kSimulationOn; the value must change first because
      // both later calls read it.
      db.simulazione = db.simulazione == 0 ? 1 : 0;
      entry_texts();
      message_box(g_, pick(db.simulazione == 1 ? kSimulationOn : kSimulationOff, db.language));
      break;
    case 12:
      db.autosave = db.autosave == 0 ? 1 : 0;
      entry_texts();
      message_box(g_, pick(db.autosave == 1 ? kAutosaveOn : kAutosaveOff, db.language));
      break;
    case 13:
      // One save question at a time: a second choice while it is up creates nothing.
      if (rt.find<questionsave>() == nullptr) rt.create<questionsave>(g_);
      break;
    default:
      break;
  }
  // The choice closes the menu at once, with no slide.
  menu_x = kClosed;
  menu_state = 0;
  // A slide timer left running would act on the closed position: at -680 the slide-in test holds,
  // and the menu would start to open again. The tick timer is left alone because Continue has just
  // set it.
  cancel_timer(kSlideInTimer);
  cancel_timer(kSlideOutTimer);
}

// Each slide timer sets itself again after a step and stops once its test fails. Opening goes from
// -680 to 0 in 34 steps of 20: the last move starts at -20, and at 0 the test fails. Closing makes
// its last move from -660 to -680, which is below the limit of -670. Since 680 is a multiple of
// 20, menu_x lands exactly on kOpen or kClosed, and the equality tests elsewhere depend on that; a
// new step size must divide 680.
void hub_menu::on_timer(int k) {
  switch (k) {
    case kSlideInTimer:
      if (menu_x <= -kSlideStep) {
        menu_x += kSlideStep;
        set_timer(kSlideInTimer, 1);
        cancel_timer(kSlideOutTimer);
      }
      break;
    case kSlideOutTimer:
      if (menu_x >= kClosed + 10) {
        menu_x -= kSlideStep;
        set_timer(kSlideOutTimer, 1);
        cancel_timer(kSlideInTimer);
      }
      break;
    case kTickTimer:
      Giorno_Avanti(g_);
      break;
    default:
      break;
  }
}

void hub_menu::on_key_held(Key k) {
  if (k == Key::M) toggle();
}

// Returns true for a press on one of the header's areas and false elsewhere. The pause flag is
// handed to hit along with the position.
bool hub_menu::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  switch (a->id) {
    case kLogo:
      toggle();
      break;
    case kDiamonds:
    case kMoney:
      open(runtime(), g_, {nav::Screen::Currency});
      break;
    case kExperience:
      message_box(g_, pick(kExperienceHelp, g_.db.language));
      break;
    default:
      break;
  }
  return true;
}

// The list is stepped in every state so that it follows the input, but a tapped row counts only
// with the menu fully open and the game not paused. Rows outside 0 to 13 are dropped.
void hub_menu::update() {
  const bool unlocked = g_.db.pause == 0;
  entries_.step(input(), unlocked);
  if (menu_x == kOpen && unlocked) {
    const int entry = entries_.tapped_row(kEntryHeight);
    if (entry >= 0 && entry < kEntries) choose(entry);
  }
}

void hub_menu::draw(Canvas& c) {
  // With nothing below the header (the menu closed without a choice, a toggle's message), the
  // hub's own backdrop shows.
  if (runtime().find<HubScreen>() == nullptr) draw_backdrop(c, banner_heightm, kViewHeight);
  // The header is painted last on purpose: an entry scrolled partly above the list's top is
  // covered by it. Such an entry starts no higher than y 24, inside the header's 117.
  if (menu_x > kClosed) draw_menu(c);
  draw_header(c);
}

// Everything is placed relative to menu_x, so the panel, its gold edge and the entries slide as
// one. The panel is 680 wide, the distance between closed and open, which puts it wholly off
// screen when closed.
void hub_menu::draw_menu(Canvas& c) const {
  const float x = menu_x, top = banner_heightm;
  c.fill_rect(x, top, 680, kViewHeight - top, kMenuPanel);
  c.fill_rect(x + 676, top, 4, kViewHeight - top, kGoldLine);
  const TextStyle label{.size = kTextLarge, .color = kWhite, .valign = VAlign::Middle};
  // -1 matches no entry, so none is highlighted during a slide or a pause, when a tap would do
  // nothing either.
  const int held = g_.db.pause == 0 && menu_x == kOpen ? entries_.held_row(kEntryHeight) : -1;
  for (int k = 0; k < kEntries; ++k) {
    const float y = top + entries_.offset() + k * kEntryHeight;
    // Skips entries wholly outside the list. With no scroll, entry 13 starts at 117 + 13 * 93 =
    // 1326.
    if (y + kEntryHeight < top || y > kViewHeight) continue;
    const float ex = x + 6, ey = y + 5, ew = kEntryWidth - 12, eh = kEntryHeight - 10;
    c.fill_round_rect(ex, ey, ew, eh, 14, kEntryBottom);
    c.vertical_gradient(ex + 4, ey + 3, ew - 8, eh * 0.5f, k == held ? kPressed : kEntryTop,
                        kEntryBottom, k == held ? 0.6f : 1);
    c.outline_round_rect(ex, ey, ew, eh, 14, kEntryEdge, 1.5f);
    art::draw_picture(c, {art::Family::Icon, art::kIconMenuEntry + k}, ex + 14, ey + 6, eh - 12);
    c.draw_text(ex + 100, ey + eh / 2, opz[k], label);
  }
  entries_.draw_bar(c, x + kEntryWidth - 4);
}

void hub_menu::draw_header(Canvas& c) const {
  const Db& db = g_.db;
  c.vertical_gradient(0, 0, kViewWidth, banner_heightm, kHeaderTop, kHeaderBottom);
  c.fill_rect(0, banner_heightm - 3, kViewWidth, 3, kGoldLine);
  // Follows menu_state, not menu_x, so the logo changes as soon as a slide begins rather than when
  // it ends.
  art::draw_picture(c, {art::Family::Icon, menu_state == 1 ? art::kIconLogoOpen : art::kIconLogo},
                    10, 8, 100);
  // Icons and values follow the order of kAreas after the logo, hence the k + 1 below; a counter
  // added or moved has to change in all three.
  const int icons[] = {art::kIconDiamond, art::kIconCoin, art::kIconExperience};
  const double values[] = {db.dmds, db.soldi, esperienza_curr};
  const TextStyle number{.size = kTextMedium,
                         .bold = true,
                         .color = kWhite,
                         .halign = HAlign::Right,
                         .valign = VAlign::Middle};
  for (int k = 0; k < 3; ++k) {
    const TapArea& a = kAreas[k + 1];
    const float h = a.bottom - a.top;
    c.fill_round_rect(a.left, a.top, a.right - a.left, h, h / 2, kCounterFill, 0.85f);
    c.outline_round_rect(a.left, a.top, a.right - a.left, h, h / 2, kGoldLine, 1.5f, 0.7f);
    art::draw_picture(c, {art::Family::Icon, icons[k]}, a.left + 6, a.top + (h - kCounterIcon) / 2,
                      kCounterIcon);
    c.draw_text(a.right - 16, a.top + h / 2, string_thousands(values[k]), number);
  }
  // The colour is read on each draw, so the date shows at once when the idle flag changes.
  const TextStyle date{.size = kTextMedium,
                       .bold = true,
                       .color = color_from_number(g_.hub_menu.coloredelladata),
                       .valign = VAlign::Middle};
  c.draw_text(kDateX, kDateY, hub_date_text(db), date);
}

}  // namespace tarvolin
