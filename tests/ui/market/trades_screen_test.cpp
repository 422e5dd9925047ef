// The Trades screen driven by taps: opened from the menu, FIND and ACCEPT on their presses and
// only while no dialog is up, a player's row opening his card with the proposal remembered and
// brought back by the card's back key, and its pictures in each language.
#include <gtest/gtest.h>

#include "ui/dialogs/message.h"
#include "ui/market/market_driver.h"
#include "ui/market/trades.h"

namespace tarvolin {
namespace {

using testing::MarketDriver;

class TradesScreen : public ::testing::Test {
 protected:
  trades* screen() const { return d.rt.find<trades>(); }
  void open() {
    d.choose(3);
    d.frames(1);
    ASSERT_NE(screen(), nullptr);
  }
  void find() { d.tap_area(trades::areas(), trades::kFindBar); }
  void accept() { d.tap_area(trades::areas(), trades::kAcceptBar); }
  void tap_row(int side, int k) { d.tap(360, trades::row_top(side, k) + trades::kRowHeight / 2); }
  MarketDriver d;
};

TEST_F(TradesScreen, FindShowsAProposalAndAcceptCarriesItOut) {
  Db& db = d.g.db;
  db.selected[1] = 5;
  db.mese_curr = 10;  // every month
  open();
  EXPECT_EQ(db.selected[1], kNoClub);
  EXPECT_FALSE(screen()->proposal.shown());
  accept();
  EXPECT_EQ(d.rt.find<message>(), nullptr) << "nothing to accept";
  find();
  const MultiTrade t = screen()->proposal;
  ASSERT_TRUE(t.shown()) << "some club of the seed world makes a proposal";
  EXPECT_NE(t.avversari, db.squadra_id);
  const double user_count = db.numgioc_from_team(db.squadra_id);
  int given = 0, taken = 0;
  for (int k = 0; k < 3; ++k) {
    given += t.slot_mio[k] != kNoPlayer;
    taken += t.slot_suo[k] != kNoPlayer;
  }
  accept();
  EXPECT_FALSE(screen()->proposal.shown());
  EXPECT_EQ(db.team_from_player(t.slot_mio[0]), t.avversari);
  EXPECT_EQ(db.team_from_player(t.slot_suo[0]), db.squadra_id);
  EXPECT_EQ(db.numgioc_from_team(db.squadra_id), user_count - given + taken);
  message* m = d.rt.find<message>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text, "#SCAMBIO ESEGUITO");  // a short text takes a line break first

  // Under the message FIND does nothing.
  find();
  EXPECT_FALSE(screen()->proposal.shown());
  d.close_messages();
  find();
  EXPECT_TRUE(screen()->proposal.shown());
}

TEST_F(TradesScreen, ARowOpensTheCardAndItsBackKeyBringsTheProposalBack) {
  Db& db = d.g.db;
  open();
  find();
  const MultiTrade t = screen()->proposal;
  ASSERT_TRUE(t.shown());
  // A drag over a row opens nothing.
  d.drag(360, trades::row_top(1, 0) + 20, trades::row_top(1, 0) + 40, 4);
  EXPECT_NE(screen(), nullptr);
  tap_row(1, 0);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(d.showing(nav::Screen::PlayerCard));
  EXPECT_EQ(db.selected[2], t.slot_suo[0]);
  EXPECT_EQ(db.pag_situa, 41);
  EXPECT_EQ(db.mem_trad[0], t.situazioo);
  EXPECT_EQ(db.mem_trad[1], t.avversari);
  d.back();
  d.frames(1);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(db.pag_situa, 0);
  EXPECT_EQ(screen()->proposal, t);

  // After the exchange the remembered proposal no longer stands: the screen opens afresh.
  accept();
  d.close_messages();
  d.choose(1);
  open();
  EXPECT_FALSE(screen()->proposal.shown());
}

TEST_F(TradesScreen, TheScreenInEveryLanguage) {
  Db& db = d.g.db;
  open();
  const char* langs[] = {"en", "it", "es"};
  for (int lang = 0; lang < 3; ++lang) {
    db.language = lang;
    screen()->proposal = fresh_trade(db);
    d.shot(std::string("market_trades_empty_") + langs[lang]);
    find();
    ASSERT_TRUE(screen()->proposal.shown());
    d.shot(std::string("market_trades_") + langs[lang]);
  }
}

}  // namespace
}  // namespace tarvolin
