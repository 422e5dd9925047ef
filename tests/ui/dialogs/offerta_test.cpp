// The offer dialog of a club's bid, driven by taps through the runtime on a career: every edge
// of its buttons and close box, what each button does to both clubs, the failures of ACCEPT,
// the lock, one dialog at most, and its pictures in each language.
#include "ui/dialogs/offerta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/news.h"
#include "market/computer_offers.h"
#include "platform/rounding.h"
#include "ui/dialogs/message.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/kit/offer_dialog.h"
#include "ui/screen_driver.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;

constexpr int kUser = ScreenDriver::kClub;
constexpr int kBidder = 40, kSecondBidder = 41;

// What a screen beneath the dialog sees of a tap.
class Beneath : public Object {
 public:
  Beneath() { set_depth(10); }
  bool on_press(double, double) override { return ++presses, true; }
  bool on_release(double, double) override { return ++releases, true; }
  int presses = 0, releases = 0;
};

// The runtime's seam, counting the removals of the rewarded-video offer.
class VideoOfferScreens : public RuntimeScreens {
 public:
  using RuntimeScreens::RuntimeScreens;
  void remove_video_offer(Game&) override { ++removals; }
  int removals = 0;
};

// The players of a club.
std::vector<int> players_of(const Db& db, int club) {
  std::vector<int> ids;
  for (int id = 0; id < db.tot_player; ++id)
    if (db.team_from_player(id) == club) ids.push_back(id);
  return ids;
}

// Every one of the user's players a bargain a club of the computer snaps up: on sale at a share
// of his value, under contract, clubs that want players and have the money.
void make_bargains(Db& db, const std::vector<int>& mine, double price_share) {
  for (int id : mine) {
    db.grid_player.set(PlayerCol::valore_reale, id,
                       std::max(100000.0, db.grid_player.num(PlayerCol::valore_reale, id)));
    db.grid_player.set(PlayerCol::prezzo, id,
                       game_round(price_share * db.grid_player.num(PlayerCol::valore_reale, id)));
    db.grid_player.set(PlayerCol::scadenza, id, 1000.0);
    db.grid_player.set(PlayerCol::stato, id, 0.0);
  }
  for (int t = 0; t < db.tot_team; ++t) {
    if (t == db.squadra_id) continue;
    db.grid_team.set(TeamCol::numgioc, t, 10.0);
    db.grid_team.set(TeamCol::budget, t, 1e9);
  }
}

class OffertaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db& db = d.g.db;
    db.giorno_curr = 5;
    db.mese_curr = 7;
    mine = players_of(db, kUser);
    ASSERT_GT(mine.size(), 6u);
  }

  // A bid for the user's first player: a room that gives him a contract, and a fee.
  Offerta bid(double room = 100000, double fee = 250000) const {
    return {"Club " + std::to_string(kBidder) + " bids.", static_cast<double>(mine[0]), kBidder,
            room, fee};
  }
  // Opened the way the game opens it: through the screens seam.
  offerta* open(const Offerta& o) {
    d.g.screens->open_offer_dialog(d.g, o);
    d.frames(1);
    return d.rt.find<offerta>();
  }
  // The tables as the bare routine leaves them after that button, the lock down.
  Db after(const Offerta& o, int button) const {
    Game bare;
    bare.db = d.g.db;
    Offerta_Scelta(bare, o, button);
    bare.db.pause = 0;
    return bare.db;
  }
  // The tables but for the lock.
  Db now() const {
    Db db = d.g.db;
    db.pause = 0;
    return db;
  }

  void bargains(double price_share = 0.5) { make_bargains(d.g.db, mine, price_share); }

  ScreenDriver d;
  std::vector<int> mine;  // the user's players
};

TEST_F(OffertaTest, EveryEdgeOfTheButtonsAndTheCloseBox) {
  enum Outcome { kStays, kCloses, kSells };
  struct Case {
    float x, y;  // from the box's top-left corner
    Outcome outcome;
    bool below_sees = false;  // off the box: the tap is not the dialog's
  };
  const Case cases[] = {
      // The close box, x 575 to 699, y 0 to 124.
      {575, 60, kCloses},
      {574, 60, kStays},
      {699, 60, kCloses},
      {700, 60, kStays, true},
      {640, 0, kCloses},
      {640, -1, kStays, true},
      {640, 124, kCloses},
      {640, 125, kStays},
      // REJECT, x 0 to 239, y 553 to 757.
      {0, 650, kCloses},
      {-1, 650, kStays, true},
      {239, 650, kCloses},
      {120, 553, kCloses},
      {120, 552, kStays},
      {120, 757, kCloses},
      {120, 758, kStays, true},
      // ACCEPT, x 240 to 466.
      {240, 650, kSells},
      {466, 650, kSells},
      {350, 553, kSells},
      {350, 552, kStays},
      {350, 757, kSells},
      {350, 758, kStays, true},
      // The unlabelled right button, x 467 to 699: it does nothing, and keeps the tap.
      {467, 650, kStays},
      {699, 650, kStays},
      {600, 553, kStays},
      {600, 757, kStays},
      {700, 650, kStays, true},
      {600, 758, kStays, true},
      // The text's part of the box.
      {350, 300, kStays}};
  auto* below = d.rt.create<Beneath>();
  const Db start = d.g.db;
  const Offerta o = bid();
  const Db sold = after(o, kOfferAccept);
  for (const Case& c : cases) {
    d.rt.destroy_all<offerta>();
    d.frames(1);
    d.g.db = start;
    below->presses = below->releases = 0;
    offerta* dialog = open(o);
    ASSERT_NE(dialog, nullptr);
    d.tap(kDialogX + c.x, kDialogY + c.y);
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(d.live(dialog), c.outcome == kStays) << at;
    EXPECT_EQ(d.g.db.pause, c.outcome == kStays ? 1 : 0) << at;
    EXPECT_TRUE(now() == (c.outcome == kSells ? sold : start)) << at;
    EXPECT_EQ(below->releases, c.below_sees ? 1 : 0) << at;
  }
}

TEST_F(OffertaTest, AcceptSellsThePlayerToTheBiddingClub) {
  Db& db = d.g.db;
  const Offerta o = bid(100000, 250000);
  const int id = mine[0];
  const double user_budget = db.budget_from_team(kUser),
               bidder_budget = db.budget_from_team(kBidder);
  const double user_players = db.numgioc_from_team(kUser);
  const double bidder_players = db.numgioc_from_team(kBidder);
  const double news = db.tot_news;
  const Db expected = after(o, kOfferAccept);
  open(o);
  auto [x, y] = testing::form_button(DialogForm::kMiddle);
  d.tap(x, y);
  EXPECT_EQ(d.rt.count<offerta>(), 0);
  EXPECT_EQ(db.pause, 0);
  EXPECT_EQ(db.team_from_player(id), kBidder);
  EXPECT_EQ(db.budget_from_team(kUser), user_budget + 250000);
  EXPECT_EQ(db.budget_from_team(kBidder), bidder_budget - 250000);
  EXPECT_EQ(db.numgioc_from_team(kUser), user_players - 1);
  EXPECT_EQ(db.numgioc_from_team(kBidder), bidder_players + 1);
  EXPECT_EQ(db.scadenza_from_player(id), 1460) << "24 x the room is far above his salary";
  EXPECT_EQ(db.tot_news, news + 1);
  EXPECT_TRUE(now() == expected) << "the tap does what the routine does, and nothing more";
}

TEST_F(OffertaTest, RejectTheCloseBoxAndTheRightButtonChangeNothing) {
  const Db start = d.g.db;
  // The right button leaves the bid waiting; REJECT then closes it.
  offerta* dialog = open(bid());
  auto [rx, ry] = testing::form_button(DialogForm::kRight);
  d.tap(rx, ry);
  EXPECT_TRUE(d.live(dialog));
  auto [lx, ly] = testing::form_button(DialogForm::kLeft);
  d.tap(lx, ly);
  EXPECT_FALSE(d.live(dialog));
  EXPECT_TRUE(now() == start);
  // The close box, and the player can be bid for again.
  dialog = open(bid());
  auto [cx, cy] = testing::form_button(DialogForm::kCloseBox);
  d.tap(cx, cy);
  EXPECT_FALSE(d.live(dialog));
  EXPECT_TRUE(now() == start);
  EXPECT_EQ(d.g.db.pause, 0);
  EXPECT_NE(open(bid()), nullptr);
}

TEST_F(OffertaTest, APressAloneDoesNothing) {
  const Db start = d.g.db;
  offerta* dialog = open(bid());
  auto [x, y] = testing::form_button(DialogForm::kMiddle);
  d.press(x, y);
  d.frames(10);
  EXPECT_TRUE(d.live(dialog));
  d.release(x, kDialogY + 900);  // lifted off the box
  EXPECT_TRUE(d.live(dialog));
  EXPECT_TRUE(now() == start);
}

TEST_F(OffertaTest, AcceptWithoutAContractShowsTheAlertAndSellsNothing) {
  Db& db = d.g.db;
  db.grid_player.set(PlayerCol::stip, mine[0], 5000.0);
  const Db start = db;
  // 24 x 200 = 4,800, below his 5,000: no contract.
  open(bid(200));
  auto [x, y] = testing::form_button(DialogForm::kMiddle);
  d.tap(x, y);
  ASSERT_EQ(d.sys.messages().size(), 1u);
  EXPECT_EQ(d.sys.messages()[0],
            "ERRORE::Questa cosa non deve succedere che il giocatore rifiuta di essere venduto!");
  EXPECT_EQ(d.rt.count<offerta>(), 0) << "the alert dismissed, the dialog closes";
  EXPECT_TRUE(now() == start);
  // 24 x 209 = 5,016 gives him two years.
  open(bid(209));
  d.tap(x, y);
  EXPECT_EQ(db.team_from_player(mine[0]), kBidder);
  EXPECT_EQ(db.scadenza_from_player(mine[0]), 730);
}

TEST_F(OffertaTest, APlayerWhoLeftMeanwhileIsNotSoldAndAMessageSaysSo) {
  Db& db = d.g.db;
  open(bid());
  // Released while the bid waited: a free agent now.
  db.grid_player.set(PlayerCol::team, mine[0], 999.0);
  const Db start = db;
  auto [x, y] = testing::form_button(DialogForm::kMiddle);
  d.tap(x, y);
  EXPECT_EQ(d.rt.count<offerta>(), 0);
  std::vector<message*> ms = d.rt.find_all<message>();
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0]->text, "This player is no longer part of your team: the offer lapsed.");
  Db kept = db;
  kept.pause = start.pause;
  EXPECT_TRUE(kept == start);
  // The lock is the message's now, and comes down with it.
  EXPECT_EQ(db.pause, 1);
  auto [ox, oy] = testing::form_button(DialogForm::kMiddle);
  d.tap(ox, oy);
  EXPECT_EQ(db.pause, 0);
}

TEST_F(OffertaTest, ABidWhileOneStandsIsDropped) {
  VideoOfferScreens screens(d.rt);
  d.g.screens = &screens;
  bargains();
  // Two clubs find the same bargain on one day: the first in turn shows its bid.
  Offerta_Conveniente_Avv(d.g, kBidder);
  Offerta_Conveniente_Avv(d.g, kSecondBidder);
  std::vector<offerta*> up = d.rt.find_all<offerta>();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]->bid().opt00, kBidder);
  EXPECT_EQ(screens.removals, 1) << "the video offer goes when the dialog opens";
  // A bid handed straight to the screens is dropped as well, not queued.
  Offerta other = bid();
  other.opt00 = kSecondBidder;
  screens.open_offer_dialog(d.g, other);
  EXPECT_EQ(d.rt.count<offerta>(), 1);
  EXPECT_EQ(up[0]->bid().opt00, kBidder);
  EXPECT_EQ(screens.removals, 1);
  d.frames(1);
  auto [x, y] = testing::form_button(DialogForm::kLeft);
  d.tap(x, y);
  d.frames(5);
  EXPECT_EQ(d.rt.count<offerta>(), 0);
  EXPECT_FALSE(screens.offer_dialog_exists(d.g));
  EXPECT_EQ(d.g.db.pause, 0);
  d.g.screens = &d.screens;
}

TEST_F(OffertaTest, TheBidInEachLanguage) {
  d.rt.create<testing::HubBackdrop>();
  bargains();
  for (double lang : {0.0, 1.0, 2.0}) {
    d.g.db.language = lang;
    const std::string l = lang == 0 ? "en" : lang == 1 ? "it" : "es";
    Offerta_Conveniente_Avv(d.g, kBidder);
    offerta* o = d.rt.find<offerta>();
    ASSERT_NE(o, nullptr) << l;
    EXPECT_EQ(o->opt1, lang == 0 ? "REJECT" : lang == 1 ? "RIFIUTA" : "RECHAZA");
    EXPECT_EQ(o->opt2, lang == 0 ? "ACCEPT" : lang == 1 ? "ACCETTA" : "ACEPTA");
    EXPECT_EQ(o->opt3, "");
    EXPECT_EQ(o->question_text.rfind(d.g.db.name_from_team(kBidder), 0), 0u) << o->question_text;
    d.shot("dialog_offerta_" + l);
    testing::expect_texts_inside(*d.canvas, o->text_slots(*d.canvas), "offerta " + l);
    o->destroy();
    d.frames(1);
  }
}

TEST_F(OffertaTest, TheLongestBidsStayInsideTheBox) {
  // Every club bidding, in every language, for a player of long names at a dear price.
  bargains(0.5);
  Db& db = d.g.db;
  for (int id : mine) {
    db.grid_player.set(PlayerCol::surname, id, "Vanderbeek-Castellanos");
    db.grid_player.set(PlayerCol::name, id, "Maximiliano");
    db.grid_player.set(PlayerCol::valore_reale, id, 19999998.0);
    db.grid_player.set(PlayerCol::prezzo, id, 9999999.0);
    db.grid_player.set(PlayerCol::stip, id, 999999.0);
    db.grid_player.set(PlayerCol::ovr, id, 99.4);
  }
  std::string longest;
  double longest_language = 0, longest_club = 0;
  for (double lang : {0.0, 1.0, 2.0}) {
    db.language = lang;
    for (int club = 0; club < db.tot_team; ++club) {
      if (club == kUser) continue;
      Offerta_Conveniente_Avv(d.g, club);
      offerta* o = d.rt.find<offerta>();
      ASSERT_NE(o, nullptr) << club;
      testing::expect_texts_inside(*d.canvas, o->text_slots(*d.canvas), o->question_text);
      if (o->question_text.size() > longest.size()) {
        longest = o->question_text;
        longest_language = lang;
        longest_club = club;
      }
      o->destroy();
    }
  }
  // The longest of them, for a person to look at.
  d.rt.create<testing::HubBackdrop>();
  db.language = longest_language;
  open(Offerta{longest, static_cast<double>(mine[0]), longest_club, 1, 1});
  d.shot("dialog_offerta_longest");
}

// Over the hub: the news screen waits under the bid, its tip held back, and takes taps again
// once the bid is answered.
TEST(OffertaOverTheHub, TheNewsWaitsUnderTheBid) {
  testing::HubDriver d;
  Db& db = d.g.db;
  news_inbox* news = d.find<news_inbox>();
  ASSERT_NE(news, nullptr);
  d.sys.set_network_connected(false);  // with one item and no network the news shows the tip
  db.tot_news = 0;
  Crea_News(d.g, "Pre-season", "The squad meets on Monday.", 2, 7, 2017, 999999, -1);
  d.frames(1);
  ASSERT_TRUE(news->tip_shown());
  db.giorno_curr = 5;
  make_bargains(db, players_of(db, kUser), 0.5);
  // The day's market: a club snaps up a bargain.
  Offerta_Conveniente_Avv(d.g, kBidder);
  d.frames(1);
  ASSERT_EQ(d.rt.count<offerta>(), 1);
  EXPECT_EQ(d.rt.count<OfferDialog>(), 1);
  EXPECT_FALSE(news->tip_shown());
  d.shot("dialog_offerta_over_the_news");
  // Neither a news row above the box nor CONTINUE below it acts while the bid stands.
  const float row = news->row_top(0) + 60, bar = news_inbox::kBarTop + 58;
  ASSERT_LT(row, kDialogY);
  ASSERT_GT(bar, kDialogY + DialogForm::kHeight);
  d.tap(300, row);
  d.tap(600, bar);
  EXPECT_EQ(d.find<message>(), nullptr);
  EXPECT_EQ(news->timer_left(news_inbox::kTickTimer), -1);
  auto [x, y] = testing::form_button(DialogForm::kLeft);
  d.tap(x, y);
  d.frames(1);
  EXPECT_EQ(d.rt.count<offerta>(), 0);
  EXPECT_EQ(db.pause, 0);
  EXPECT_TRUE(news->tip_shown());
  d.tap(300, row);
  EXPECT_NE(d.find<message>(), nullptr);
}

}  // namespace
}  // namespace tarvolin
