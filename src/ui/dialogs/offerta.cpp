#include "ui/dialogs/offerta.h"

#include "market/computer_offers.h"
#include "platform/rounding.h"
#include "ui/art/badges.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"

namespace tarvolin {

namespace {

constexpr Text3 kReject{"REJECT", "RIFIUTA", "RECHAZA"};
constexpr Text3 kAccept{"ACCEPT", "ACCETTA", "ACEPTA"};
constexpr Text3 kRows[] = {kReject, kAccept};

// The player and the club that wants him, side by side over the bid, an arrow between them:
// relative to the dialog, in the band above the text and left of the close box.
constexpr float kPictureTop = 18, kPictureSide = 86;
constexpr float kFaceLeft = 215, kArrowLeft = 317, kArrowSide = 64, kBadgeLeft = 397;

}  // namespace

TextTable offerta_texts() { return {"offerta", kRows}; }

void offerta::fill(const Offerta& bid) {
  bid_ = bid;
  question_text = bid.question_text;
}

void offerta::opened() {
  input().consume_press();  // the press that was going on acts on nothing beneath
  const double lang = g_.db.language;
  opt1 = pick(kReject, lang);
  opt2 = pick(kAccept, lang);
  opt3.clear();
  if (g_.screens) g_.screens->remove_video_offer(g_);
}

void offerta::on_choice(int area) {
  if (area == kRight) return;  // no label, no action: the bid still waits for its answer
  Offerta_Scelta(g_, bid_,
                 area == kMiddle ? kOfferAccept
                 : area == kLeft ? kOfferReject
                                 : kOfferCloseBox);
  close();
}

void offerta::draw_body(Canvas& c) const {
  const Db& db = g_.db;
  const double player = bid_.opt0, club = bid_.opt00;
  // A bid names a player and a club of the tables; anything else shows no pictures.
  if (!(player >= 0 && player < db.tot_player && player < db.grid_player.height()) ||
      !(club >= 0 && club < db.tot_team && club < db.grid_team.height()))
    return;
  const float top = y() + kPictureTop;
  art::draw_mat_frame(c, x() + kFaceLeft, top, kPictureSide);
  art::draw_picture(c, {art::Family::PlayerFace, art::player_face(to_int64(player))},
                    x() + kFaceLeft, top, kPictureSide);
  art::draw_picture(c, {art::Family::Icon, art::kIconArrowRight}, x() + kArrowLeft,
                    top + (kPictureSide - kArrowSide) / 2, kArrowSide);
  art::draw_mat_frame(c, x() + kBadgeLeft, top, kPictureSide);
  art::draw_badge(c, db, club, x() + kBadgeLeft, top, kPictureSide);
}

offerta* open_offerta(Runtime& rt, Game& g, const Offerta& bid) {
  if (rt.count<offerta>() > 0) return nullptr;
  offerta* o = rt.create<offerta>(g);
  o->fill(bid);
  return o;
}

}  // namespace tarvolin
