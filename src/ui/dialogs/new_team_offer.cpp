#include "ui/dialogs/new_team_offer.h"

#include "season/coach_career.h"
#include "ui/art/badges.h"
#include "ui/dialogs/message.h"
#include "ui/promo/video_offer.h"

namespace tarvolin {

namespace {

constexpr float kBadge = 54;
constexpr float kLabelX[] = {124, 352, 576};  // the buttons' label centres

}  // namespace

new_team_offer::new_team_offer(Game& g, const NewTeamOffer& offer)
    : DialogForm(g, kX, kY, When::Press, QuestionAt::Top130), offer_(offer) {}

void new_team_offer::opened() {
  runtime().destroy_all<video_offer>();
  input().consume();  // the tap in progress does not choose
  question_text = offer_.question_text;
  opt1 = offer_.opt1;
  opt2 = offer_.opt2;
  opt3 = offer_.opt3;
}

bool new_team_offer::shows_button(int area) const {
  const std::string* labels[] = {nullptr, &opt1, &opt2, &opt3};
  return area >= kLeft && area <= kRight && !labels[area]->empty();
}

// The texts are long; they take the message's sizes, by their length.
float new_team_offer::question_size() const { return message_text_size(question_text); }

void new_team_offer::on_choice(int area) {
  switch (area) {
    case kCloseBox:
      // The June choice refused keeps the user's club; after a dismissal the career ends.
      close_offer(g_, offer_);
      close();
      break;
    case kLeft:
      if (take_offer(g_, offer_, OfferOption::left)) close();
      break;
    case kMiddle:
      if (take_offer(g_, offer_, OfferOption::middle)) close();
      break;
    default:
      break;  // no third club is ever offered
  }
}

void new_team_offer::draw_body(Canvas& c) const {
  // Each offered club's badge above its button's label.
  const double clubs[] = {offer_.opt01, offer_.opt02, offer_.opt03};
  for (int k = 0; k < 3; ++k) {
    const double club = clubs[k];
    if (!(club >= 0 && club < g_.db.tot_team)) continue;
    art::draw_badge(c, g_.db, club, x() + kLabelX[k] - kBadge / 2, y() + 597, kBadge);
  }
}

new_team_offer* open_new_team_offer(Runtime& rt, Game& g, const NewTeamOffer& offer) {
  rt.destroy_all<new_team_offer>();
  return rt.create<new_team_offer>(g, offer);
}

}  // namespace tarvolin
