/*
 * Shows a dated message with up to two linked pictures, each resolved from a number. link1_of and
 * link2_of only look things up, and the press test, the drawing and the captions each call them
 * afresh, so all three agree on what a number means. A press on a link that opens a card records
 * the selection, opens the card through the hooks and closes the dialog. open_message fills in the
 * text and references after creating the object, and opened() reads none of them.
 */
#include "ui/dialogs/message.h"

#include <algorithm>
#include <cmath>

#include "promo/adverts.h"
#include "ui/art/badges.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/sprite_book.h"
#include "ui/kit/common_texts.h"
#include "ui/navigation.h"

namespace tarvolin {

namespace {

// The link pictures' frames, relative to the dialog: pressed with the strict hit test.
constexpr float kFaceLeft = 64, kFaceRight = 184, kBadgeLeft = 524, kBadgeRight = 634;
constexpr float kLinkTop = 554, kLinkBottom = 733;
constexpr float kCaptionSize = 20;

// In the order of the references: 1000002 becomes trophy id 1002 and takes the third name.
constexpr const char* kCupNames[] = {"Universal Cup", "Paradiso Cup", "Purgatorio Cup",
                                     "Inferno Cup"};

// Rejects fractions, infinities and NaN, so the casts to integer ids that follow lose nothing.
bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

// The number's range picks the kind: 1000000 to 1000003 a trophy, a negative one a coach (-12 is
// coach 12), 0 to 999998 a player. -999 means no link, so coach 999 cannot be linked; nor can
// coach 0, since 0 is player 0. Whatever fits no range or no existing row keeps the kind None.
MessageLink link1_of(const Game& g, double ref1) {
  const Db& db = g.db;
  MessageLink l;
  if (!whole(ref1)) return l;
  if (ref1 >= 1000000 && ref1 <= 1000003) {
    l.kind = MessageLink::Kind::Trophy;
    l.id = static_cast<long long>(ref1) - 1000000 + 1000;
    l.picture = static_cast<int>(l.id);
    l.caption = kCupNames[l.id - 1000];
    return l;
  }
  if (ref1 < 0 && ref1 != -999) {
    const double c = -ref1;
    // Checked against both the count and the grid's height, so the name lookups below stay within
    // existing rows.
    if (c >= db.tot_coach || c >= db.grid_coach.height()) return l;
    l.kind = MessageLink::Kind::Coach;
    l.id = static_cast<long long>(c);
    // The coach whose id is db.id_allenatore shows the face stored in db.coachface; the others get
    // one derived from their id.
    l.picture = c == db.id_allenatore ? to_int(db.coachface) : art::coach_face(l.id);
    l.caption = "COACH " + short_name(db.grid_coach.str(CoachCol::surname, static_cast<int>(l.id)),
                                      db.grid_coach.str(CoachCol::name, static_cast<int>(l.id)));
    return l;
  }
  if (ref1 >= 0 && ref1 < 999999) {
    if (ref1 >= db.tot_player || ref1 >= db.grid_player.height()) return l;
    l.kind = MessageLink::Kind::Player;
    l.id = static_cast<long long>(ref1);
    l.picture = art::player_face(l.id);
    l.caption = short_name(db.surname_from_player(ref1), db.name_from_player(ref1));
  }
  return l;
}

MessageLink link2_of(const Game& g, double ref2) {
  const Db& db = g.db;
  MessageLink l;
  if (!whole(ref2)) return l;
  // Tested before the club range, so 999 means the free agents even if a club had that id.
  if (ref2 == 999) {
    l.kind = MessageLink::Kind::FreeAgents;
    l.picture = art::kFreeAgentsBadge;
    l.caption = "Free Agents";
    return l;
  }
  if (ref2 >= 0 && ref2 < db.tot_team && ref2 < db.grid_team.height()) {
    l.kind = MessageLink::Kind::Club;
    l.id = static_cast<long long>(ref2);
    l.picture = static_cast<int>(l.id);
    l.caption = db.name_from_team(ref2);
  }
  return l;
}

// Counts characters, not bytes, so accented letters do not shrink the text: up to 19 is large, 20
// to 69 medium, 70 or more small.
float message_text_size(std::string_view text) {
  const size_t n = utf8_length(text);
  return n < 20 ? kTextLarge : n < 70 ? kTextMedium : kTextSmall;
}

message* open_message(Runtime& rt, Game& g, std::string_view text, std::string_view date_text,
                      double link1, double link2) {
  message* m = rt.create<message>(g);
  m->text = text;
  m->datanew = date_text;
  m->ref1 = link1;
  m->ref2 = link2;
  return m;
}

void message::opened() {
  input().consume_press();  // the press that opened it acts on nothing else
  AdsG_Banner(g_);
  ok = pick(kOk, g_.db.language);
  // The lead is added by the timer and not here, because open_message assigns the text only after
  // create() returns.
  set_timer(kLeadTimer, 1);
}

// Not re-armed, so a single "#" is added. Texts of 70 characters or more, which are drawn small,
// go without it.
void message::on_timer(int k) {
  if (k == kLeadTimer && utf8_length(text) < 70) text = "#" + text;
}

void message::closed() {
  AdsG_Die(g_);
  Ads_Die(g_);
}

void message::on_choice(int area) {
  if (area == kMiddle || area == kCloseBox) close();
}

// The coordinates are relative to the dialog. The comparisons are strict, so a press exactly on an
// edge, such as rx = 64, does nothing. The two pictures do not overlap, so at most one lookup
// applies.
void message::on_box_press(double rx, double ry) {
  if (!(kLinkTop < ry && ry < kLinkBottom)) return;
  MessageLink l;
  if (kFaceLeft < rx && rx < kFaceRight) l = link1_of(g_, ref1);
  if (kBadgeLeft < rx && rx < kBadgeRight) l = link2_of(g_, ref2);
  if (!l.opens_card()) return;
  Db& db = g_.db;
  Runtime& rt = runtime();
  DialogHooks& hooks = dialog_hooks();
  // Whatever is neither a coach nor a player counts as a club, which relies on opens_card() having
  // turned the other kinds away.
  const LinkCard card = l.kind == MessageLink::Kind::Coach    ? LinkCard::Coach
                        : l.kind == MessageLink::Kind::Player ? LinkCard::Player
                                                              : LinkCard::Team;
  // The card's navigation code: it was reached from a news link.
  const nav::Control link = card == LinkCard::Coach    ? nav::Control::NewsCoachLink
                            : card == LinkCard::Player ? nav::Control::NewsPlayerLink
                                                       : nav::Control::NewsClubLink;
  db.pag_situa = nav::navigate({}, link).state.code;
  // If a card of this kind is already showing, its selection stays as it is; the navigation code
  // is still set, and the news screens and this dialog still close.
  if (!hooks.card_showing(rt, card)) {
    const size_t slot = card == LinkCard::Coach ? 13 : card == LinkCard::Player ? 2 : 1;
    db.selected[slot] = static_cast<double>(l.id);
    hooks.open_card(rt, g_, card);
  }
  hooks.close_news_screens(rt);
  close();
}

void message::draw_body(Canvas& c) const {
  const MessageLink left = link1_of(g_, ref1), right = link2_of(g_, ref2);
  if (left.kind != MessageLink::Kind::None) {
    const float side = kFaceRight - kFaceLeft;
    const float px = x() + kFaceLeft, py = y() + kLinkTop;
    // The picture is a square and the rest of the height is the caption's bar: 120 wide leaves 179
    // - 120 = 59 here, while the badge's 110 leaves 69.
    art::draw_picture_frame(c, px, py, side, kLinkBottom - kLinkTop - side);
    const art::Family f = left.kind == MessageLink::Kind::Trophy  ? art::Family::Trophy
                          : left.kind == MessageLink::Kind::Coach ? art::Family::CoachFace
                                                                  : art::Family::PlayerFace;
    // Metal shines on a dark mat; a face brings its own background.
    if (f == art::Family::Trophy) c.fill_rect(px, py, side, side, Color{36, 54, 92, 255});
    art::draw_picture(c, {f, left.picture}, px, py, side);
  }
  if (right.kind != MessageLink::Kind::None) {
    const float side = kBadgeRight - kBadgeLeft;
    const float px = x() + kBadgeLeft, py = y() + kLinkTop;
    art::draw_picture_frame(c, px, py, side, kLinkBottom - kLinkTop - side);
    c.fill_rect(px, py, side, side, kWhite);
    // The badge is inset by 5 on each side, so it measures 100 within its white 110 square.
    art::draw_badge(c, g_.db,
                    right.kind == MessageLink::Kind::Club ? right.id : art::kFreeAgentsBadge,
                    px + 5, py + 5, side - 10);
  }
}

void message::body_slots(Canvas& c, std::vector<TextSlot>& slots) const {
  const float left = x(), top = y();
  const TextStyle date{.size = kTextSmall, .color = kDialogText, .halign = HAlign::Center};
  slots.push_back(
      {datanew, date, left + 349, top + 65, {left + 100, top + 55, left + 575, top + 130}});
  // The size also decides the weight: message_text_size returns the constant itself, so the exact
  // comparison with kTextLarge holds.
  const float size = message_text_size(text);
  const TextStyle body{.size = size,
                       .bold = size == kTextLarge,
                       .color = kDialogText,
                       .halign = HAlign::Center,
                       .wrap_width = kTextWrap};
  slots.push_back(
      {text, body, left + 349, top + 130, {left + 20, top + 100, left + kWidth - 20, top + 553}});
  TextStyle caption{.size = kCaptionSize,
                    .bold = true,
                    .color = kCaptionText,
                    .halign = HAlign::Center,
                    .valign = VAlign::Middle};
  const MessageLink links[2] = {link1_of(g_, ref1), link2_of(g_, ref2)};
  const float lefts[2] = {kFaceLeft, kBadgeLeft}, rights[2] = {kFaceRight, kBadgeRight};
  for (int k = 0; k < 2; ++k) {
    if (links[k].kind == MessageLink::Kind::None) continue;
    const float side = rights[k] - lefts[k];
    caption.wrap_width = side - 4;
    // The bar matches the one draw_body leaves under the picture. Sizes from 20 down to 13 are
    // tried; a caption that fits at none of them is drawn at 12.
    const float bar_top = top + kLinkTop + side, bar_bottom = top + kLinkBottom;
    // A long name takes a smaller type, so it stays in its bar with no word broken.
    for (caption.size = kCaptionSize; caption.size > kCaptionSize * 0.6f; caption.size -= 1)
      if (fits_unbroken(c, links[k].caption, caption, bar_bottom - bar_top)) break;
    slots.push_back({links[k].caption,
                     caption,
                     left + (lefts[k] + rights[k]) / 2,
                     (bar_top + bar_bottom) / 2,
                     {left + lefts[k] - 2, bar_top, left + rights[k] + 2, bar_bottom}});
  }
}

}  // namespace tarvolin
