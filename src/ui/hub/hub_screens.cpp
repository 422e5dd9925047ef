/*
 * Decides which screen stands below the hub's header and turns that decision into objects or room
 * changes. A control passes through follow: the stored fields become a nav::State, nav::navigate
 * works out a step, and follow_step closes, stores and opens as the step says. The start of the
 * hub takes a similar path through hub_start, after any pending day has been run. The state lives
 * in db between calls, so it outlasts the screens, which are destroyed and made anew.
 */
#include "ui/hub/hub_screens.h"

#include "core/rooms.h"
#include "platform/rounding.h"
#include "season/daily_tick.h"
#include "ui/browse/coach_ranking.h"
#include "ui/browse/competitions_list.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/cards/coach_card.h"
#include "ui/cards/level_up.h"
#include "ui/cards/player_card.h"
#include "ui/cards/training.h"
#include "ui/dialogs/dialog_hooks.h"
#include "ui/hub/hub_menu.h"
#include "ui/hub/news_inbox.h"
#include "ui/market/manage_dialogs.h"
#include "ui/market/offer_screens.h"
#include "ui/market/trades.h"
#include "ui/promo/diamond_spending.h"
#include "ui/promo/promo_rooms.h"
#include "ui/season/sponsor_choice.h"
#include "ui/team/team_card.h"

namespace tarvolin {

namespace {

nav::Screen screen_of(LinkCard card) {
  switch (card) {
    case LinkCard::Player:
      return nav::Screen::PlayerCard;
    case LinkCard::Coach:
      return nav::Screen::CoachCard;
    case LinkCard::Team:
      return nav::Screen::TeamCard;
  }
  // Reached only by a value outside the three cards; open does nothing with None.
  return nav::Screen::None;
}

// The message links open the cards of the hub; the keyboard re-filters an open search.
class HubDialogHooks : public DialogHooks {
 public:
  bool card_showing(Runtime& rt, LinkCard c) override { return showing(rt, screen_of(c)); }
  void open_card(Runtime& rt, Game& g, LinkCard c) override { open(rt, g, {screen_of(c)}); }
  void close_news_screens(Runtime& rt) override { rt.destroy_all<news_inbox>(); }
  void buy_with_diamonds(Runtime& rt, Game& g, int situation, int p, int p1) override {
    // The namespace must be spelled out: the bare name would find this member, which takes the
    // same arguments, and call itself without end.
    tarvolin::buy_with_diamonds(rt, g, situation, p, p1);
  }
  void keyboard_closed(Runtime& rt) override {
    if (ricerca* r = rt.find<ricerca>()) r->filter_from_top();
  }
};

}  // namespace

bool showing(const Runtime& rt, nav::Screen s) {
  for (const HubScreen* h : rt.find_all<HubScreen>())
    if (h->kind() == s) return true;
  return false;
}

void open(Runtime& rt, Game& g, nav::Go go) {
  using S = nav::Screen;
  // Rooms are dealt with first, because they are entered through the runtime and are not HubScreen
  // objects that showing could find.
  switch (go.to) {
    case S::None:
      return;
    case S::Hub:
      rt.goto_room(kRoomHub);
      return;
    case S::Currency:
      rt.goto_room(kRoomCurrency);
      return;
    case S::DiamondSpending:
      rt.goto_room(kRoomDiamondSpending);
      return;
    default:
      break;
  }
  if (showing(rt, go.to)) return;  // at most one of a kind
  switch (go.to) {
    case S::News:
      rt.create<news_inbox>(g);
      break;
    case S::Schedule:
      rt.create<schedule>(g);
      break;
    case S::Standings:
      rt.create<standing>(g);
      break;
    case S::Competitions:
      rt.create<competitions_list>(g);
      break;
    case S::Search:
      rt.create<ricerca>(g);
      break;
    case S::Favourites:
      rt.create<favourites_list>(g);
      break;
    case S::TeamCard: {
      team_card* t = rt.create<team_card>(g);
      // A new card already stands on its first tab, so only another tab needs setting.
      if (go.tab != nav::kFirstTab) t->open_on(go.tab);
      break;
    }
    case S::CoachRanking:
      rt.create<coach_ranking>(g);
      break;
    case S::PlayerCard: {
      player_card* card = rt.create<player_card>(g);
      if (go.tab != nav::kFirstTab) card->opz_sel = go.tab;
      break;
    }
    case S::CoachCard:
      rt.create<coach_card>(g);
      break;
    case S::Training:
      rt.create<training>(g);
      break;
    case S::Trades:
      rt.create<trades>(g);
      break;
    default:  // the rooms, opened above
      break;
  }
}

void Delete_Menu_Sons(Runtime& rt) {
  for (HubScreen* s : rt.find_all<HubScreen>())
    if (nav::closed_by_menu_sons(s->kind())) s->destroy();
}

// Packs the fields that decide navigation into one value, so nav::navigate needs no access to the
// game. A club counts as chosen when slot 1 differs from kNoClub.
nav::State nav_state(const Game& g) {
  const Db& db = g.db;
  nav::State s;
  s.code = to_int(db.pag_situa);
  s.kept = to_int(db.pag_situaz);
  s.team_tab = to_int(db.tm_opz_sel);
  s.club = db.selected[1] != kNoClub;
  s.locked = db.pause != 0;
  return s;
}

// Slot 1 is touched only when the step asks for it; otherwise the chosen club survives the step.
void write_back(Game& g, const nav::Step& step) {
  Db& db = g.db;
  db.pag_situa = step.state.code;
  db.pag_situaz = step.state.kept;
  db.tm_opz_sel = step.state.team_tab;
  if (step.clear_club) db.selected[1] = kNoClub;
}

// A step to None still stores its state, but leaves the screens, from and the touch as they are.
// Otherwise the old screens go before the new one opens, since open refuses a kind that is already
// showing and a later sweep could take the new screen with it.
void follow_step(Runtime& rt, Game& g, const nav::Step& step, Object* from) {
  if (step.go.to == nav::Screen::None) {
    write_back(g, step);
    return;
  }
  if (step.sweep) Delete_Menu_Sons(rt);
  if (from != nullptr) from->destroy();
  write_back(g, step);
  rt.input().consume();  // the touch in progress does not act on the new screen
  open(rt, g, step.go);
}

nav::Step follow(Runtime& rt, Game& g, nav::Control c, Object* from) {
  const nav::Step step = nav::navigate(nav_state(g), c);
  follow_step(rt, g, step, from);
  return step;
}

// The kept code is reset and the pending day is run before nav_state is read, so the step is
// decided on the values they leave behind.
void hub_start(Runtime& rt, Game& g) {
  rt.input().consume();
  g.db.pag_situaz = -1;
  if (g.db.questalasimulo != 0) Giorno_Avanti(g);
  const nav::Step step = nav::navigate(nav_state(g), nav::Control::HubStart);
  // A card already on show stays as it is.
  const nav::Screen to = step.go.to;
  // Leaves before the sweep and before write_back, so the step's new state is not stored in this
  // case.
  if ((to == nav::Screen::PlayerCard || to == nav::Screen::CoachCard) && showing(rt, to)) return;
  if (step.sweep) Delete_Menu_Sons(rt);
  write_back(g, step);
  open(rt, g, step.go);
}

void register_hub_rooms(Runtime& rt, Game& g) {
  // Static because the dialogs are given its address and use it after this function has returned.
  // The room functions below hold g by reference, so the game must outlive them.
  static HubDialogHooks hooks;
  install_dialog_hooks(&hooks);
  install_card_dialogs(&market_card_dialogs());
  rt.register_room(kRoomHub, [&g](Runtime& r) {
    // The menu object comes first, so the header exists when hub_start opens a screen under it.
    r.create<hub_menu>(g);
    hub_start(r, g);
  });
  rt.register_room(kRoomSponsorChoice, [&g](Runtime& r) { r.create<sponsor_choice>(g); });
  register_promo_rooms(rt, g);
  rt.register_room(kRoomLevelUp, [&g](Runtime& r) { r.create<level_up>(g); });
  register_offer_rooms(rt, g);
}

}  // namespace tarvolin
