/*
 * Runs the start screen: language flags, new game, continue, links to pages, credits and the exit
 * question. One table, kAreas, serves touches, labels and drawing, while a button's id also
 * indexes kLooks and opacity_. Flags act on the press and set the language; buttons act on the
 * release, if unlocked and shown, and pass through act. update keeps the opacities in step with
 * the pointer between those events. Loading a saved career and composing the credits are free
 * functions that need no menu object.
 */
#include "ui/start/main_menu.h"

#include "core/rooms.h"
#include "core/save_file.h"
#include "core/startup.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/kit/style.h"
#include "ui/promo/more_apps_button.h"
#include "ui/promo/poll_box.h"
#include "ui/promo/reward_toast.h"
#include "ui/state_object.h"

namespace tarvolin {

namespace {

constexpr Text3 kNewGameLabel{"NEW GAME", "NUOVA PARTITA", "NUEVO PARTIDO"};
constexpr Text3 kContinueLabel{"CONTINUE", "CONTINUA", "CONTINUAR"};
constexpr Text3 kGamesLabel{"GAMES", "GIOCHI", "JUEGOS"};
constexpr Text3 kCreditsTitle{"CREDITS", "CREDITI", "CREDITOS"};
constexpr Text3 kCreator{"Creator: ", "Creatore: ", "Creador: "};
constexpr Text3 kThanks{"Thanks to: ", "Grazie a: ", "Gracias a: "};
constexpr Text3 kRows[] = {kNewGameLabel, kContinueLabel, kGamesLabel,
                           kCreditsTitle, kCreator,       kThanks};

// Each flag's message, always in the flag's own language.
constexpr std::string_view kChosen[3] = {"#CHOSEN LANGUAGE##ENGLISH!", "#LINGUA SCELTA##ITALIANO!",
                                         "#IDIOMA ELEGIDO##ESPANOL!"};

constexpr std::string_view kTitle = "TARVOLIN";

// The buttons' rows in the order they are tested, then the flags (on the press, under the lock
// too). The hit test is strict, as on every screen.
constexpr float kButtonLeft = 140, kButtonRight = 580, kButtonH = 110;
constexpr float kRoundTop = 1104, kRoundSide = 96;
// Steps of 136 leave 40 units between buttons 96 wide; the last one ends at 680.
constexpr float kRoundX[5] = {40, 176, 312, 448, 584};
constexpr float kFlagSide = 116, kFlagTop = 26;
constexpr float kFlagX[3] = {162, 302, 442};
// The cloth of a flag stands in the middle of its square: only a press on it counts.
constexpr float kClothInX = 5, kClothInY = 22;
constexpr float kBallLeft = 215, kBallTop = 165, kBallSide = 290;

// A true locked lets the area answer while the lock is held, as the flags do. An area without a
// label gets no text slot.
constexpr TapArea tap_row(int id, float l, float t, float r, float b, When w, bool locked,
                          const Text3* label = nullptr) {
  return {id, l, t, r, b, w, Edge::Strict, locked, label};
}
constexpr TapArea round_row(int id, int k) {
  return tap_row(id, kRoundX[k], kRoundTop, kRoundX[k] + kRoundSide, kRoundTop + kRoundSide,
                 When::Release, false);
}
// Trims the square to the cloth: the first flag's picture spans 162 to 278 across and 26 to 142
// down, but it answers only within 167 to 273 and 48 to 120.
constexpr TapArea flag_row(int id, int k) {
  return tap_row(id, kFlagX[k] + kClothInX, kFlagTop + kClothInY, kFlagX[k] + kFlagSide - kClothInX,
                 kFlagTop + kFlagSide - kClothInY, When::Press, true);
}

constexpr TapArea kAreas[] = {
    tap_row(main_menu::kNewGame, kButtonLeft, 640, kButtonRight, 640 + kButtonH, When::Release,
            false, &kNewGameLabel),
    tap_row(main_menu::kContinue, kButtonLeft, 785, kButtonRight, 785 + kButtonH, When::Release,
            false, &kContinueLabel),
    tap_row(main_menu::kGames, kButtonLeft, 930, kButtonRight, 930 + kButtonH, When::Release, false,
            &kGamesLabel),
    tap_row(main_menu::kBall, kBallLeft, kBallTop, kBallLeft + kBallSide, kBallTop + kBallSide,
            When::Release, false),
    round_row(main_menu::kInfo, 0),
    round_row(main_menu::kCredits, 1),
    round_row(main_menu::kSocialPage, 2),
    round_row(main_menu::kSocialAccount, 3),
    round_row(main_menu::kExit, 4),
    flag_row(main_menu::kLang0, 0),
    flag_row(main_menu::kLang1, 1),
    flag_row(main_menu::kLang2, 2),
};

// Opacity of each button: its base, the pointer over it, after a release; and its picture.
struct Look {
  float base, over, after;
  int icon;  // -1: the labelled button's own picture
};
// Indexed directly by button id, so the rows must stand in the order of the ids, and a new button
// needs its row at the matching place. Flags have no entry.
constexpr Look kLooks[main_menu::kButtonCount] = {
    {0.9f, 0.95f, 0.99f, -1},
    {0.9f, 0.95f, 0.99f, -1},
    {0.9f, 0.95f, 0.99f, -1},
    {0.6f, 0.79f, 0.99f, art::kIconMenuBall},
    {0.6f, 0.79f, 0.99f, art::kIconInfo},
    {0.6f, 0.79f, 0.99f, art::kIconCredits},
    {0.8f, 0.89f, 0.99f, art::kIconSocialPage},
    {0.8f, 0.89f, 0.99f, art::kIconSocialAccount},
    {0.6f, 0.79f, 0.99f, art::kIconExit},
};

// Finds the area by id, so kAreas need not be in id order. An unknown id yields the first area
// instead of failing, so callers should pass only ids that have one.
const TapArea& area_of(int id) {
  for (const TapArea& a : kAreas)
    if (a.id == id) return a;
  return kAreas[0];
}

void open_page(Game& g, std::string_view address) {
  // Without a system object the tap simply opens nothing.
  if (g.sys != nullptr) g.sys->open_url(address);
}

}  // namespace

TextTable main_menu_texts() { return {"main menu", kRows}; }

std::span<const TapArea> main_menu::areas() { return kAreas; }

// Joins the names in thanks, separated by semicolons, with commas and drops empty pieces: "A;;B"
// becomes "A, B". With both sources empty the result is empty; with only one filled, both lines
// still appear, one of them without a name.
std::string credits_text(double language, std::string_view creator, std::string_view thanks) {
  if (creator.empty() && thanks.empty()) return {};
  std::string names;
  size_t start = 0;
  while (start <= thanks.size()) {
    // When no semicolon is left, find returns the largest size_t, and min turns that into the end
    // of the text. start then becomes size + 1, which ends the loop.
    const size_t end = std::min(thanks.find(';', start), thanks.size());
    if (end > start) {
      if (!names.empty()) names += ", ";
      names.append(thanks.substr(start, end - start));
    }
    start = end + 1;
  }
  std::string out(pick(kCreditsTitle, language));
  out += "#";
  out += pick(kCreator, language);
  out += creator;
  out += "#";
  out += pick(kThanks, language);
  out += names;
  return out;
}

bool continue_saved_career(Runtime& rt, Game& g, const std::string& path) {
  const LoadResult r = load_game(g, path, is_saved_room);
  // Any result but a full load returns here, before relabelling or a change of room, so a caller
  // on the menu stays there.
  if (r.kind != LoadResult::Kind::loaded) return false;
  // The relabelling is handed to the StateObject when the runtime has one; otherwise the tables
  // are relabelled on the spot.
  if (StateObject* state = rt.find<StateObject>())
    state->arm_relabel();
  else
    Relabel_Reference_Tables(g);
  // A saved screen not built yet opens the hub, where the day goes on.
  if (!rt.goto_room(r.room)) rt.goto_room(kRoomHub);
  return true;
}

main_menu::main_menu(Game& g) : g_(g) {
  // update writes an opacity only when the pointer crosses a button's edge, so the resting values
  // have to be set here.
  for (int b = 0; b < kButtonCount; ++b) opacity_[b] = kLooks[b].base;
}

void main_menu::on_create() {
  Runtime& rt = runtime();
  // A reward still on its way belongs to a career that has ended: it must not land in the next.
  rt.destroy_all<reward_toast>();
  g_.reward_cards.clear();
  rt.create<more_apps_button>(g_);
  // The sister game's poll, once at the program's start, when its page is set.
  if (!g_.career_in_memory && !g_.pages.poll.empty()) rt.create<poll_box>(g_);
}

// Buttons whose page is not set are hidden. Their areas stay in kAreas, so on_release, text_slots
// and draw each ask here; a new user of the table must do the same. Credits need only one of their
// two texts.
bool main_menu::shown(int button) const {
  const PromoPages& p = g_.pages;
  switch (button) {
    case kGames:
      return !p.games.empty();
    case kInfo:
      return !p.info.empty();
    case kSocialPage:
      return !p.social.empty();
    case kSocialAccount:
      return !p.social_account.empty();
    case kCredits:
      return !p.credits_creator.empty() || !p.credits_thanks.empty();
    default:
      return true;
  }
}

void main_menu::update() {
  // The pointer entering or leaving a button, whatever the lock holds.
  const double x = input().x(), y = input().y();
  // Reacts to the change, not to the state, so the brightness set by a release survives while the
  // pointer stays put. For new game that is 0.9 at rest, 0.95 on entering, 0.99 after the release
  // and 0.9 again on leaving.
  for (int b = 0; b < kButtonCount; ++b) {
    const bool over = inside(area_of(b), x, y);
    if (over != over_[b]) opacity_[b] = over ? kLooks[b].over : kLooks[b].base;
    over_[b] = over;
  }
}

bool main_menu::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  // Only flags are press areas, so the id less kLang0 is 0, 1 or 2. The three flag ids must stay
  // consecutive, in the order of kChosen and of the languages.
  const int lang = a->id - kLang0;
  g_.db.language = lang;
  open_message(runtime(), g_, kChosen[lang]);
  if (StateObject* state = runtime().find<StateObject>()) state->arm_relabel();
  return true;
}

bool main_menu::on_release(double x, double y) {
  const TapArea* a = hit(kAreas, When::Release, x, y, g_.db.pause != 0);
  // A hidden button's area can still be hit, so the release is refused here and reported as not
  // handled.
  if (a == nullptr || !shown(a->id)) return false;
  // Written before act, which may leave this room.
  opacity_[a->id] = kLooks[a->id].after;
  act(a->id);
  return true;
}

void main_menu::act(int button) {
  Runtime& rt = runtime();
  switch (button) {
    case kNewGame:
      rt.goto_room(kRoomNewCoach);
      break;
    case kContinue:
      continue_saved_career(rt, g_);
      break;
    case kGames:
      open_page(g_, g_.pages.games);
      break;
    case kInfo:
      open_page(g_, g_.pages.info);
      break;
    case kSocialPage:
      open_page(g_, g_.pages.social);
      break;
    case kSocialAccount:
      open_page(g_, g_.pages.social_account);
      break;
    case kCredits:
      open_message(rt, g_,
                   credits_text(g_.db.language, g_.pages.credits_creator, g_.pages.credits_thanks));
      break;
    case kExit:
      // The release that opened the question is spent here: it never reaches its buttons.
      input().consume();
      // Keeps at most one question open. Situation 0 is the exit question; the club preview uses
      // the same dialog with situation 1.
      if (rt.find<question>() == nullptr) rt.create<question>(g_)->situation = 0;
      input().consume();
      break;
    default:
      break;  // the ball only lights up
  }
}

// Labels take the current opacity of their button, so text and picture brighten together.
std::vector<TextSlot> main_menu::text_slots() const {
  std::vector<TextSlot> slots;
  for (const TapArea& a : kAreas) {
    if (a.label == nullptr || !shown(a.id)) continue;
    const TextStyle s{.size = kTextLarge,
                      .bold = true,
                      .color = kWhite,
                      .alpha = opacity_[a.id],
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
    slots.push_back({std::string(pick(*a.label, g_.db.language)),
                     s,
                     (a.left + a.right) / 2,
                     (a.top + a.bottom) / 2,
                     {a.left + 20, a.top + 10, a.right - 20, a.bottom - 10}});
  }
  return slots;
}

void main_menu::draw(Canvas& c) {
  art::draw_court_backdrop(c);
  // Painted before the buttons so that it lies behind the ball, with its centre at the ball's own,
  // 360 by 310.
  art::draw_glow(c, kBallLeft + kBallSide / 2, kBallTop + kBallSide / 2, kBallSide * 0.95f,
                 Color{255, 150, 60, 255});
  for (int k = 0; k < 3; ++k)
    art::draw_picture(c, {art::Family::Flag, k}, kFlagX[k], kFlagTop, kFlagSide);
  const TextStyle title{.size = 96,
                        .bold = true,
                        .color = Color{255, 214, 120, 255},
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  TextStyle shadow = title;
  shadow.color = kShadow;
  shadow.alpha = 0.5f;
  // The shadow goes first, 4 right and 6 down, so the title covers all but its edge.
  c.draw_text(kViewWidth / 2.0f + 4, 552 + 6, kTitle, shadow);
  c.draw_text(kViewWidth / 2.0f, 552, kTitle, title);
  for (int b = 0; b < kButtonCount; ++b) {
    if (!shown(b)) continue;
    const TapArea& a = area_of(b);
    if (kLooks[b].icon < 0)
      art::draw_menu_button(c, a.left, a.top, a.right - a.left, a.bottom - a.top, opacity_[b]);
    else
      art::draw_round_button(c, kLooks[b].icon, a.left, a.top, a.right - a.left, opacity_[b]);
  }
  const std::vector<TextSlot> labels = text_slots();
  for (const TextSlot& t : labels) {
    TextStyle shade = t.style;
    shade.color = Color{90, 30, 0, 255};
    // Scaled from the label's own alpha, so the shade fades with it: 0.9 gives 0.54. All shades
    // are drawn before draw_slots puts the labels on top.
    shade.alpha *= 0.6f;
    c.draw_text(t.x + 2, t.y + 3, t.text, shade);
  }
  draw_slots(c, labels);
}

}  // namespace tarvolin
