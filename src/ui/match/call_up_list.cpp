/*
 * Lets the user call up players for the next match from a scrolling list of his club, under a
 * fixed banner with the fixture and a button to the live match. on_create() builds the list once,
 * sorted by role, and every row number used later is an index into it. update() turns a tap on a
 * row into a call-up, and on_release() handles the button, which leads on only when the call-ups
 * suffice. text_slots() and draw() share the row positions, and both list and button stand still
 * while db.pause is set.
 */
#include "ui/match/call_up_list.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/rooms.h"
#include "match/call_ups.h"
#include "platform/canvas.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "season/fixtures.h"
#include "ui/art/backdrops.h"
#include "ui/art/badges.h"
#include "ui/art/icons.h"
#include "ui/art/match_icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/kit/style.h"
#include "ui/match/match_kit.h"

namespace tarvolin {

namespace {

constexpr Text3 kNextMatch{"Next match is on ", "Prossima partita: ", "Proximo partido: "};
constexpr Text3 kVs{"VS: ", "VS: ", "VS: "};
constexpr Text3 kGoToMatchLabel{"GO TO MATCH", "VAI ALLA PARTITA", "VE AL PARTIDO"};
constexpr Text3 kRefusal{
    "YOU MUST CHOOSE AT LEAST THE STARTING FIVE TO PLAY THIS MATCH!!!",
    "DEVI CONVOCARE ALMENO UN QUINTETTO PER POTER GIOCARE LA PARTITA!!!",
    "TIENES QUE CONVOCAR POR LO MENOS 5 JUGADORES PARA PODER JUGAR EL PARTIDO!!!"};
constexpr Text3 kOvr{"OVR", "OVR", "OVR"};
constexpr Text3 kCond{"COND", "COND", "COND"};
constexpr Text3 kRoles[5] = {{"Playmaker", "Playmaker", "Base"},
                             {"Guard", "Guardia", "Escolta"},
                             {"Small Forward", "Ala Piccola", "Alero"},
                             {"Power Forward", "Ala Grande", "Ala Pivot"},
                             {"Center", "Centro", "Pivot"}};
// call_up_texts() hands out this table, so a text added above has to be listed here too to be part
// of it.
constexpr Text3 kRows[] = {kNextMatch, kVs,       kGoToMatchLabel, kRefusal,  kOvr,     kCond,
                           kRoles[0],  kRoles[1], kRoles[2],       kRoles[3], kRoles[4]};

// The button takes the right third of the banner; the boxes of the banner's other texts end 8
// short of this edge.
constexpr float kButtonLeft = kViewWidth * 2.0f / 3;
constexpr TapArea kAreas[] = {{call_up_list::kGoToMatch, kButtonLeft, 0, kViewWidth,
                               call_up_list::kBannerHeight, When::Release, Edge::Strict, false,
                               &kGoToMatchLabel}};

constexpr Color kRowTop{40, 56, 92, 255};
constexpr Color kRowBottom{24, 32, 56, 255};
constexpr Color kRowPressed{90, 140, 230, 255};
constexpr Color kBannerTop{22, 34, 62, 255}, kBannerBottom{14, 20, 40, 255};
constexpr Color kSoftText{176, 192, 222, 255};

// Row parts, from the row's top.
constexpr float kCircleX = 40, kCircleR = 27;
constexpr float kNameX = 80, kNameRight = 292;
constexpr float kOvrX = 324, kCondX = 384, kFigureHalf = 30;
constexpr float kMarkerX = 426, kMarker = 36;

}  // namespace

TextTable call_up_texts() { return {"call-up", kRows}; }

std::span<const TapArea> call_up_list::areas() { return kAreas; }

// The drag area starts at the banner's lower edge and is only as wide as the list, which keeps the
// banner and its button out of the scrolling part.
call_up_list::call_up_list(Game& g)
    : g_(g), list_(DragList::Area{kBannerHeight, static_cast<float>(kViewHeight), 0, kWidth}) {}

// The roster is read once, here. A player who joins or leaves the club later would not change the
// rows until the object is created again.
void call_up_list::on_create() {
  set_depth(kDepthScreen - 1);  // the banner stands over both lists' rows
  const Db& db = g_.db;
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (db.team_from_player(id) == db.squadra_id) estraz.push_back(id);
  // By role, the players of one role in id order.
  std::stable_sort(estraz.begin(), estraz.end(), [&db](double a, double b) {
    return db.ruolo_from_player(a) < db.ruolo_from_player(b);
  });
  // Filled after the sort, so ruole[k] is the role of estraz[k]. Ids 4, 7 and 9 with roles 3, 1
  // and 3 give estraz 7, 4, 9 and ruole 1, 3, 3.
  for (double id : estraz) ruole.push_back(db.ruolo_from_player(id));
  estrattii = static_cast<int>(estraz.size());
  // The height of all rows together, on screen or not, tells the list how far it can scroll.
  list_.set_content_height(kRowHeight * static_cast<float>(estrattii));
  // selected[4] names the fixture; its two clubs are kept so that the banner can tell the
  // opponent.
  const int row = row_of(db.selected[4]);
  ho = db.grid_match.num(MatchCol::casa, row);
  aw = db.grid_match.num(MatchCol::ospiti, row);
  runtime().create<questionsimula>(g_);
}

void call_up_list::update() {
  // The lock state is read once, so the scrolling and the tap of one frame go by the same answer.
  const bool unlocked = g_.db.pause == 0;
  list_.step(input(), unlocked);
  const int k = list_.tapped_row(kRowHeight);
  // The tapped row comes from the height alone, so a tap below the last player can give a number
  // past the end; the upper bound keeps it from indexing estraz.
  if (unlocked && k >= 0 && k < estrattii)
    Convoca_Giocatore(g_, row_of(g_.db.squadra_id), estraz[k]);
}

// Returns false for a release outside the button or under the lock, leaving it to others. On the
// button, any answer but 1 from Convocazione_Minima() keeps the user here and opens the refusal
// message.
bool call_up_list::on_release(double x, double y) {
  if (hit(kAreas, When::Release, x, y, g_.db.pause != 0) == nullptr) return false;
  if (Convocazione_Minima(g_, row_of(g_.db.squadra_id)) == 1) {
    runtime().goto_room(kRoomLiveMatch);
  } else {
    open_message(runtime(), g_, pick(kRefusal, g_.db.language));
  }
  return true;  // consumed: nothing else sees this release
}

// Appends seven texts for each visible row and then exactly three for the banner. draw() counts
// those three from the end, so they must stay last and their number must match there.
std::vector<TextSlot> call_up_list::text_slots() const {
  const Db& db = g_.db;
  const double lang = db.language;
  std::vector<TextSlot> out;
  for (int k = 0; k < estrattii; ++k) {
    const float top = row_top(k);
    // Skips a row that lies wholly behind the banner or below the view. A row that is partly
    // covered stays in, and the banner is painted over it. draw() uses the same test, so a row's
    // texts and its panel appear together.
    if (top + kRowHeight <= kBannerHeight || top >= kViewHeight) continue;
    const double p = estraz[k];
    const TextStyle centred{.size = 24,
                            .bold = true,
                            .color = Color{20, 30, 56, 255},
                            .halign = HAlign::Center,
                            .valign = VAlign::Middle};
    const float mid = top + kRowHeight / 2;
    out.push_back({db.numero_from_player(p),
                   centred,
                   kCircleX,
                   mid,
                   {kCircleX - kCircleR, mid - kCircleR, kCircleX + kCircleR, mid + kCircleR}});
    out.push_back({short_name(db, p),
                   TextStyle{.size = 25,
                             .bold = true,
                             .color = kWhite,
                             .valign = VAlign::Middle,
                             .wrap_width = kNameRight - kNameX},
                   kNameX,
                   top + 34,
                   {kNameX - 2, top + 6, kNameRight, top + 64}});
    // Roles count from 1 and the table from 0: role 4 reads kRoles[3], Power Forward. A role
    // outside 1 to 5 gives an empty word instead of a read past the table.
    const double role = db.ruolo_from_player(p);
    const std::string role_word =
        role >= 1 && role <= 5 ? std::string(pick(kRoles[to_int(role) - 1], lang)) : "";
    out.push_back({role_word,
                   TextStyle{.size = 20, .color = kSoftText, .valign = VAlign::Middle},
                   kNameX,
                   top + 78,
                   {kNameX - 2, top + 64, kNameRight, top + 94}});
    // The three arrays run in parallel: entry 0 is the overall figure, entry 1 the condition, each
    // with its caption and its column centre.
    const double figures[2] = {db.ovr_from_player(p), db.cond_from_player(p)};
    const Text3* captions[2] = {&kOvr, &kCond};
    const float xs[2] = {kOvrX, kCondX};
    for (int f = 0; f < 2; ++f) {
      out.push_back({std::string(pick(*captions[f], lang)),
                     TextStyle{.size = 15,
                               .bold = true,
                               .color = kCaptionText,
                               .halign = HAlign::Center,
                               .valign = VAlign::Middle},
                     xs[f],
                     top + 26,
                     {xs[f] - kFigureHalf, top + 12, xs[f] + kFigureHalf, top + 40}});
      // Rounded for display only; the player's value in the db keeps its fraction.
      out.push_back({number_text(game_round(figures[f])),
                     TextStyle{.size = 26,
                               .bold = true,
                               .color = kWhite,
                               .halign = HAlign::Center,
                               .valign = VAlign::Middle},
                     xs[f],
                     top + 62,
                     {xs[f] - kFigureHalf, top + 44, xs[f] + kFigureHalf, top + 80}});
    }
  }
  // The banner.
  const std::string opponent = db.name_from_team(ho == db.squadra_id ? aw : ho);
  out.push_back({std::string(pick(kNextMatch, lang)) + Next_Match(g_),
                 TextStyle{.size = 27, .color = kDialogText, .valign = VAlign::Middle},
                 24,
                 54,
                 {16, 20, kButtonLeft - 8, 88}});
  // The opponent is the fixture's other club: the away one when the user's club plays at home,
  // otherwise the home one.
  out.push_back({std::string(pick(kVs, lang)) + opponent,
                 TextStyle{.size = 30,
                           .bold = true,
                           .color = Color{255, 214, 120, 255},
                           .valign = VAlign::Middle,
                           .wrap_width = kButtonLeft - 40},
                 24,
                 118,
                 {16, 88, kButtonLeft - 8, 160}});
  out.push_back({std::string(pick(kGoToMatchLabel, lang)),
                 TextStyle{.size = 30,
                           .bold = true,
                           .color = Color{24, 30, 48, 255},
                           .halign = HAlign::Center,
                           .valign = VAlign::Middle,
                           .wrap_width = kViewWidth - kButtonLeft - 40},
                 (kButtonLeft + kViewWidth) / 2,
                 kBannerHeight / 2,
                 {kButtonLeft + 10, 18, kViewWidth - 10, kBannerHeight - 18}});
  return out;
}

void call_up_list::draw(Canvas& c) {
  const Db& db = g_.db;
  // Under the lock no row lights up, as update() would ignore the tap; -1 matches no row.
  const int held = g_.db.pause == 0 ? list_.held_row(kRowHeight) : -1;
  for (int k = 0; k < estrattii; ++k) {
    const float top = row_top(k);
    if (top + kRowHeight <= kBannerHeight || top >= kViewHeight) continue;
    c.vertical_gradient(0, top + 1, kWidth, kRowHeight - 2, held == k ? kRowPressed : kRowTop,
                        kRowBottom);
    c.fill_rect(0, top + kRowHeight - 2, kWidth, 2, kDialogEdge, 0.3f);
    const float mid = top + kRowHeight / 2;
    c.fill_circle(kCircleX, mid, kCircleR, kWhite);
    c.outline_circle(kCircleX, mid, kCircleR, kDialogEdge, 3);
    const double p = estraz[k];
    // The marker at the row's right end is the injury icon for a player who is not available, and
    // the club's badge for the others.
    if (db.inj_from_player(p) != kAvailable) {
      art::draw_picture(c, {art::Family::Icon, art::kIconInjury}, kMarkerX, mid - kMarker / 2,
                        kMarker);
    } else {
      art::draw_badge(c, db, db.squadra_id, kMarkerX, mid - kMarker / 2, kMarker);
    }
  }
  std::vector<TextSlot> slots = text_slots();
  // Splits the texts into rows and banner. With two visible rows there are 2 * 7 + 3 = 17 texts,
  // so the banner's begin at index 14. The three are there even with an empty roster, so the
  // subtraction cannot wrap below zero.
  const size_t banner = slots.size() - 3;
  for (size_t k = 0; k < banner; ++k)
    c.draw_text(slots[k].x, slots[k].y, slots[k].text, slots[k].style);
  list_.draw_bar(c, kWidth - DragList::kBarWidth);

  // Painted after the rows, their texts and the scroll bar, so that a row scrolled halfway up
  // disappears behind the banner.
  c.vertical_gradient(0, 0, kViewWidth, kBannerHeight, kBannerTop, kBannerBottom);
  c.fill_rect(0, kBannerHeight - 3, kViewWidth, 3, kDialogEdge);
  c.fill_round_rect(kButtonLeft + 6, 12, kViewWidth - kButtonLeft - 14, kBannerHeight - 26, 18,
                    Color{244, 192, 70, 255});
  c.outline_round_rect(kButtonLeft + 6, 12, kViewWidth - kButtonLeft - 14, kBannerHeight - 26, 18,
                       Color{255, 236, 170, 255}, 3);
  // The banner's own texts wait until its background and button are painted, which would otherwise
  // cover them.
  for (size_t k = banner; k < slots.size(); ++k)
    c.draw_text(slots[k].x, slots[k].y, slots[k].text, slots[k].style);
}

}  // namespace tarvolin
