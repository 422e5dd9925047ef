// The manage dialogs of the player card, driven by taps: the own player's release, market offer
// and renewal; another club's player bought or asked for in a trade; a free agent signed; the
// transfer state; their entry rules (the window, the roster sizes, the renewal's earliest day,
// the pending offer), the edge they act on, one dialog of a kind, and their pictures.
#include "ui/market/manage_dialogs.h"

#include <gtest/gtest.h>

#include "market/trades.h"
#include "market/user_transfers.h"
#include "ui/cards/player_card.h"
#include "ui/dialogs/message.h"
#include "ui/market/market_driver.h"
#include "ui/market/scambio.h"

namespace tarvolin {
namespace {

using testing::MarketDriver;

// Opens the manage dialogs on a career at the hub, presses their buttons and checks the database,
// the room, the lock and the last message. A test usually sets the month, the roster count or a
// player column first, then opens the dialog through its opener and taps a button. Choosing closes
// the dialog, and what follows is a message, an offer screen, the trade dialog or nothing. An open
// dialog or message holds db.pause at 1, and the openers refuse while it is up, so messages must
// be closed before the next dialog can open.
class ManageDialogs : public ::testing::Test {
 protected:
  // The text of the last message opened, without the line break a short one gets in its
  // first frame.
  std::string last_message() const {
    const std::vector<message*> all = d.rt.find_all<message>();
    if (all.empty()) return {};
    const std::string& t = all.back()->text;
    // Only a leading '#' is dropped. Those inside the text stay, so expected strings still contain
    // them, as in "OFFER ACCEPTED!#TRADE DONE!".
    return t.size() > 0 && t[0] == '#' ? t.substr(1) : t;
  }
  void set_players(double club, double n) {
    // Changes the team's stored count alone. No player joins or leaves, so the entry rules can be
    // tried at an exact number without building a roster.
    d.g.db.grid_team.set(TeamCol::numgioc, row_of(club), n);
  }
  MarketDriver d;
};

// The hub puts these dialogs behind the player card: MANAGE and the transfer-state row open the
// real ones, one of a kind.
TEST_F(ManageDialogs, ThePlayerCardOpensTheseDialogs) {
  Db& db = d.g.db;
  const auto open_card = [&](int player, int tab) {
    db.selected[2] = player;
    db.selected[1] = kNoClub;
    db.pag_situa = 0;
    // The screens already up go first, so the card found below is the one just opened for this
    // player and not an earlier one.
    d.rt.destroy_all<HubScreen>();
    open(d.rt, d.g, {nav::Screen::PlayerCard, tab});
    d.frames(1);
    return d.rt.find<player_card>();
  };
  const int own = d.own_player(), fa = d.player_of(kNoClub), other = d.player_of(20);
  for (int p : {own, fa, other}) {
    ASSERT_NE(open_card(p, nav::kFirstTab), nullptr);
    // Fresh counters for each player, since the checks below expect exactly one advert per tap on
    // MANAGE and not a running total.
    d.g.second_network = {};
    d.g.second_network.started = true;
    d.tap_area(player_card::areas(), player_card::kTabManage);
    d.frames(1);
    const bool up = p == own   ? d.rt.count<roster_mio_player>() == 1
                    : p == fa ? d.rt.count<roster_free_player>() == 1
                              : d.rt.count<roster_altri_player>() == 1;
    EXPECT_TRUE(up) << p;
    // Counting by the base class takes in all the kinds, so together with the check above it
    // proves that the right dialog opened and no other kind beside it.
    EXPECT_EQ(d.rt.count<ManageDialog>(), 1) << p;
    // One advert a MANAGE: the wall for an own player, one interstitial for the others.
    EXPECT_EQ(d.g.second_network.walls_asked, p == own ? 1 : 0) << p;
    EXPECT_EQ(d.g.second_network.interstitials_asked, p == own ? 0 : 1) << p;
    d.tap_button(DialogForm::kCloseBox);
    ASSERT_EQ(d.rt.count<ManageDialog>(), 0);
  }
  player_card* card = open_card(own, nav::kCardInfo);
  ASSERT_NE(card, nullptr);
  // Half a row below the row's top, so the tap lands in the middle of the transfer-state row.
  d.tap(300, card->row_top(player_card::kStateRow, player_card::kInfoRow) +
                 player_card::kInfoRow / 2);
  d.frames(1);
  EXPECT_EQ(d.rt.count<transfer_state_dialog>(), 1);
}

TEST_F(ManageDialogs, TheOwnPlayersDialogWarnsOfThePenaltyAndReleasesOnTheRelease) {
  Db& db = d.g.db;
  const int p = d.own_player();
  // Fixed values make the penalty a known sum. The question shows it in whole units, 20,683, while
  // the finances below must fall by the unrounded 20683.33.
  db.grid_player.set(PlayerCol::stip, p, 2000.0);
  db.grid_player.set(PlayerCol::scadenza, p, 365.0);
  const double finances = db.finanze_from_team(db.squadra_id);
  ASSERT_TRUE(open_manage_dialog(d.rt, d.g, p));
  auto* dlg = d.rt.find<roster_mio_player>();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(db.pause, 1);
  EXPECT_EQ(dlg->question_text,
            "What do you want to do with#" + db.surname_from_player(p) + " " +
                db.name_from_player(p) +
                "?##CAUTION, if you release this player you will pay a rescission sum of Denarius "
                "20,683");
  EXPECT_EQ(dlg->opt2, "OFFER ON MARKET");
  EXPECT_FALSE(open_manage_dialog(d.rt, d.g, p)) << "under the lock the card opens nothing";
  EXPECT_EQ(d.rt.count<roster_mio_player>(), 1);

  // Press and release are sent apart to prove which edge acts. This dialog acts on the release, so
  // it must still be there after the press.
  d.press_button(DialogForm::kLeft);
  EXPECT_NE(d.rt.find<roster_mio_player>(), nullptr) << "a press alone does nothing";
  d.release_button(DialogForm::kLeft);
  EXPECT_EQ(d.rt.find<roster_mio_player>(), nullptr);
  EXPECT_EQ(db.team_from_player(p), kNoClub);
  EXPECT_NEAR(db.finanze_from_team(db.squadra_id), finances - 20683.33, 0.01);
  EXPECT_EQ(last_message(), "The player is released!");
  EXPECT_EQ(db.pause, 1) << "the message holds the lock";
  d.close_messages();
  EXPECT_EQ(db.pause, 0);
}

TEST_F(ManageDialogs, OfferOnMarketNeedsTheWindowAndMoreThanFivePlayers) {
  Db& db = d.g.db;
  const int p = d.own_player();
  struct Case {
    double month, players;
    const char* message;  // empty: the market was searched
  };
  // One case for each outcome: month 6 is outside the window, month 7 is inside but five players
  // are too few, and month 1 with six players passes both rules.
  for (const Case& c : {Case{6, 20, "You can't sell and buy because now the market is closed"},
                        Case{7, 5, "Your team must have at least 5 players!"}, Case{1, 6, ""}}) {
    db.mese_curr = c.month;
    set_players(db.squadra_id, c.players);
    // The state starts at 0 in each case, so a refusal shows as 0 and a search as 2.
    db.grid_player.set(PlayerCol::stato, p, 0.0);
    d.seam.offers.clear();
    open_manage_dialog(d.rt, d.g, p);
    d.tap_button(DialogForm::kMiddle);
    EXPECT_EQ(d.rt.find<roster_mio_player>(), nullptr);
    if (*c.message) {
      EXPECT_EQ(last_message(), c.message) << c.month;
      EXPECT_EQ(db.stato_from_player(p), 0);
    } else {
      EXPECT_EQ(db.stato_from_player(p), 2) << "searched: on sale whatever comes";
      // Whether a club bids depends on the career, so either result is accepted: offers handed to
      // the seam, or the message that none came.
      EXPECT_TRUE(!d.seam.offers.empty() ||
                  last_message() == "No team has offered, or you have rejected all the offers.");
    }
    d.close_messages();
  }
}

TEST_F(ManageDialogs, ProlongOpensTheRenewalScreenUpToThreeYearsLeft) {
  Db& db = d.g.db;
  const int p = d.own_player();
  // The limit is 3 x 365 = 1095 days left: 1096 is refused with a message and 1095 opens the
  // screen.
  db.grid_player.set(PlayerCol::scadenza, p, 1096.0);
  open_manage_dialog(d.rt, d.g, p);
  d.tap_button(DialogForm::kRight);
  EXPECT_EQ(last_message(), db.surname_from_player(p) +
                                "'s contract will end in more than 3 years. You can't resign "
                                "it yet");
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  d.close_messages();

  db.grid_player.set(PlayerCol::scadenza, p, 1095.0);
  db.mese_curr = 6;  // a renewal is open all year
  open_manage_dialog(d.rt, d.g, p);
  d.tap_button(DialogForm::kRight);
  EXPECT_EQ(d.rt.current_room(), kRoomRenewalOffer);
  auto* screen = d.rt.find<renewal_offer>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->player(), p);
  EXPECT_EQ(db.pause, 0) << "the offer screen starts unlocked";
}

TEST_F(ManageDialogs, AnotherClubsPlayerIsBoughtWithFewerThanFifteenInTheWindow) {
  Db& db = d.g.db;
  const int p = d.player_of(20);
  // Fifteen is the first count refused, and fourteen, tried further down, is the last that may
  // buy.
  set_players(db.squadra_id, 15);
  open_manage_dialog(d.rt, d.g, p);
  auto* dlg = d.rt.find<roster_altri_player>();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->question_text, "What kind of offer you want to do for#" +
                                    db.surname_from_player(p) + " " + db.name_from_player(p) + "?");
  d.press_button(DialogForm::kLeft);  // it acts on the press
  EXPECT_EQ(d.rt.find<roster_altri_player>(), nullptr);
  EXPECT_EQ(last_message(), "Your team already has 15 or more players. You can't sign anymore");
  d.release_button(DialogForm::kLeft);
  d.close_messages();

  set_players(db.squadra_id, 14);
  open_manage_dialog(d.rt, d.g, p);
  // Pressed without a release: the dialog acts at once and the room changes while the finger is
  // still down, which leaves the release to arrive on the new screen.
  d.press_button(DialogForm::kLeft);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomPurchaseOffer);
  auto* screen = d.rt.find<purchase_offer>();
  ASSERT_NE(screen, nullptr);
  // The rest of the tap, released on the amount field, does not open the keyboard.
  d.release(screen->amount->x() + 100, screen->amount->y() + 40);
  EXPECT_EQ(open_keyboard_of(d.rt), nullptr);
}

TEST_F(ManageDialogs, OutsideTheWindowBuyAndTradeAreClosedButSignWorks) {
  Db& db = d.g.db;
  db.mese_curr = 6;
  const int p = d.player_of(20);
  for (int area : {DialogForm::kLeft, DialogForm::kMiddle}) {
    open_manage_dialog(d.rt, d.g, p);
    d.tap_button(area);
    EXPECT_EQ(last_message(), "You can't sell and buy because now the market is closed");
    EXPECT_EQ(d.rt.count<scambio>(), 0);
    d.close_messages();
  }
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  // The month is still 6, so the free agent's dialog is tried under the very condition that has
  // just refused both buying and trading.
  const int fa = d.player_of(kNoClub);
  open_manage_dialog(d.rt, d.g, fa);
  auto* dlg = d.rt.find<roster_free_player>();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->opt1, "SIGN");
  EXPECT_EQ(dlg->opt3, "");
  d.tap_button(DialogForm::kLeft);
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomSigningOffer);
}

TEST_F(ManageDialogs, CancelTheUnlabelledButtonAndTheCloseBoxOnlyClose) {
  Db& db = d.g.db;
  const int fa = d.player_of(kNoClub), other = d.player_of(20);
  // A full copy taken before any dialog opens. The player grid is compared with it at the end, so
  // a button that only closes must leave every player's row as it was.
  const Db before = db;
  for (int area : {DialogForm::kMiddle, DialogForm::kRight, DialogForm::kCloseBox}) {
    open_manage_dialog(d.rt, d.g, fa);
    d.tap_button(area);
    EXPECT_EQ(d.rt.count<roster_free_player>(), 0) << area;
  }
  // The middle button is left out here because for another club's player it asks for a trade.
  for (int area : {DialogForm::kRight, DialogForm::kCloseBox}) {
    open_manage_dialog(d.rt, d.g, other);
    d.tap_button(area);
    EXPECT_EQ(d.rt.count<roster_altri_player>(), 0) << area;
  }
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.pause, 0);
  EXPECT_TRUE(d.rt.find<message>() == nullptr);
  EXPECT_EQ(db.grid_player, before.grid_player);
}

TEST_F(ManageDialogs, APendingOfferGetsTheMessageAndNoDialogButOwnPlayersAlwaysTheirs) {
  Db& db = d.g.db;
  const std::string pending = "You've already done a offert to this player. Wait his reply!!";
  for (int p : {d.player_of(kNoClub), d.player_of(20)}) {
    db.grid_player.set(PlayerCol::impegnato, p, 1.0);
    // The opener returns true though no dialog appears, because the message is its answer. False
    // is what it gives under the lock, as the first own-player test shows.
    EXPECT_TRUE(open_manage_dialog(d.rt, d.g, p));
    EXPECT_EQ(d.rt.count<ManageDialog>(), 0);
    EXPECT_EQ(last_message(), pending);
    d.close_messages();
  }
  const int own = d.own_player();
  db.grid_player.set(PlayerCol::impegnato, own, 1.0);
  open_manage_dialog(d.rt, d.g, own);
  EXPECT_EQ(d.rt.count<roster_mio_player>(), 1);
}

TEST_F(ManageDialogs, TheTransferStateDialogSetsTheStateOnAPressAndOnlyForOwnPlayers) {
  Db& db = d.g.db;
  const int p = d.own_player();
  // A player of another club is turned down without a dialog.
  EXPECT_FALSE(open_transfer_state_dialog(d.rt, d.g, d.player_of(20)));
  EXPECT_EQ(d.rt.count<transfer_state_dialog>(), 0);
  struct Case {
    int area;
    double state;
  };
  db.grid_player.set(PlayerCol::stato, p, 2.0);
  // The order matters: the state starts at 2 and should go 2, 1, 2, 0. The close box must leave it
  // alone, and each button then has to change it, so no case can pass on the value left by the one
  // before.
  for (const Case& c : {Case{DialogForm::kCloseBox, 2}, Case{DialogForm::kLeft, 1},
                        Case{DialogForm::kMiddle, 2}, Case{DialogForm::kRight, 0}}) {
    ASSERT_TRUE(open_transfer_state_dialog(d.rt, d.g, p));
    EXPECT_FALSE(open_transfer_state_dialog(d.rt, d.g, p));
    auto* dlg = d.rt.find<transfer_state_dialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->question_text, "Declare the transfer state of " + db.surname_from_player(p) +
                                      " " + db.name_from_player(p));
    // The state is checked before the finger lifts, which proves that the press alone sets it.
    d.press_button(c.area);
    EXPECT_EQ(d.rt.count<transfer_state_dialog>(), 0);
    EXPECT_EQ(db.stato_from_player(p), c.state) << c.area;
    d.release_button(c.area);
  }
}

// A player of another club whom his club would trade for one of the user's: the one with the
// most options, the first of them.
int tradable(MarketDriver& d, double* club) {
  Db& db = d.g.db;
  int chosen = -1, most = 0;
  for (int id = 0; id < count_of(db.tot_player) && most < 3; ++id) {
    const double c = db.team_from_player(id);
    // Free agents, the user's own players and those whose club refuses any trade are passed over
    // before the options are counted.
    if (c == kNoClub || c == db.squadra_id || Decidi_Se_Scambio(d.g, c, id) == 0) continue;
    int options = 0;
    for (int k = 1; k <= 3; ++k) options += Scegli_Scambio(d.g, c, id, k) != kNoPlayer;
    // Strictly more, so the first of equals is kept. The search ends once a player has all three
    // options. If nobody has one, the result is -1 and *club is left unwritten, so callers check
    // the result before using the club.
    if (options > most) {
      most = options;
      chosen = id;
      *club = c;
    }
  }
  return chosen;
}

TEST_F(ManageDialogs, TradeOpensTheTradeDialogWhichHoldsTheLockAndSwapsOnAnOption) {
  Db& db = d.g.db;
  double club = 0;
  const int wanted = tradable(d, &club);
  ASSERT_GE(wanted, 0);
  // Asked before the dialog opens, while both players are still at their old clubs. The test
  // relies on the dialog offering this same player as option 1.
  const double first = Scegli_Scambio(d.g, club, wanted, 1);
  open_manage_dialog(d.rt, d.g, wanted);
  d.press_button(DialogForm::kMiddle);
  EXPECT_EQ(d.rt.count<roster_altri_player>(), 0);
  auto* t = d.rt.find<scambio>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(db.pause, 1) << "the trade dialog keeps the lock the manage dialog left";
  EXPECT_EQ(t->opt1, "OP. 1");
  // A match at position 0 means that the question begins with the club's name.
  EXPECT_EQ(t->question_text.rfind(db.name_from_team(club), 0), 0u);
  d.release_button(DialogForm::kMiddle);
  EXPECT_NE(d.rt.find<scambio>(), nullptr) << "the rest of the opening tap does not choose";
  d.frames(1);

  // An option without a player does nothing; option 1 swaps the two.
  if (t->proposal().opt03 == kNoPlayer) {
    d.tap_button(DialogForm::kRight);
    EXPECT_NE(d.rt.find<scambio>(), nullptr);
  }
  d.tap_button(DialogForm::kLeft);
  EXPECT_EQ(d.rt.find<scambio>(), nullptr);
  EXPECT_EQ(db.team_from_player(wanted), db.squadra_id);
  EXPECT_EQ(db.team_from_player(first), club);
  EXPECT_EQ(last_message(), "OFFER ACCEPTED!#TRADE DONE!");
  d.close_messages();

  // A player his club will not trade: the refusal, and no dialog.
  int keeper = -1;
  // Searched after the swap, so the refusal is asked of the rosters as they now stand.
  for (int id = 0; id < count_of(db.tot_player) && keeper < 0; ++id) {
    const double c = db.team_from_player(id);
    if (c != kNoClub && c != db.squadra_id && Decidi_Se_Scambio(d.g, c, id) == 0) keeper = id;
  }
  ASSERT_GE(keeper, 0);
  open_manage_dialog(d.rt, d.g, keeper);
  d.tap_button(DialogForm::kMiddle);
  EXPECT_EQ(d.rt.count<scambio>(), 0);
  EXPECT_EQ(last_message(), "THEY AREN'T INTERESTED IN A TRADE!");
}

TEST_F(ManageDialogs, EveryDialogInEveryLanguage) {
  Db& db = d.g.db;
  const int own = d.own_player(), fa = d.player_of(kNoClub), other = d.player_of(20);
  double club = 0;
  const int wanted = tradable(d, &club);
  ASSERT_GE(wanted, 0);
  const char* langs[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    // Set before the dialogs open, so that their texts are built in this language. The index
    // follows the order of langs, which names the pictures.
    db.language = lang;
    struct Shot {
      const char* name;
      bool (*open)(Runtime&, Game&, int);
      int player;
    };
    // The openers share one signature, so a row needs only a name, a function and a player. The
    // own player appears twice, once for each of his dialogs.
    for (const Shot& s :
         {Shot{"own_player", open_manage_dialog, own}, Shot{"free_agent", open_manage_dialog, fa},
          Shot{"other_club", open_manage_dialog, other},
          Shot{"transfer_state", open_transfer_state_dialog, own}}) {
      ASSERT_TRUE(s.open(d.rt, d.g, s.player));
      auto* dlg = d.rt.find<ManageDialog>();
      ASSERT_NE(dlg, nullptr) << s.name;
      d.frames(1);
      testing::expect_texts_inside(*d.canvas, dlg->text_slots(*d.canvas),
                                   std::string(s.name) + " " + langs[lang]);
      d.shot(std::string("market_") + s.name + "_" + langs[lang]);
      // The close box changes nothing, so the same players serve again in the next language. It
      // also lowers the lock, without which the next opener would refuse.
      d.tap_button(DialogForm::kCloseBox);
      ASSERT_EQ(d.rt.count<ManageDialog>(), 0);
    }
    db.selected[2] = wanted;
    // The trade dialog is opened directly here, without going through the manage dialog's middle
    // button.
    Scambio(d.g, club, wanted);
    auto* t = d.rt.find<scambio>();
    ASSERT_NE(t, nullptr);
    d.frames(1);
    testing::expect_texts_inside(*d.canvas, t->text_slots(*d.canvas),
                                 std::string("trade ") + langs[lang]);
    d.shot(std::string("market_trade_dialog_") + langs[lang]);
    d.tap_button(DialogForm::kCloseBox);
    ASSERT_EQ(d.rt.count<scambio>(), 0);
  }
}

}  // namespace
}  // namespace tarvolin
