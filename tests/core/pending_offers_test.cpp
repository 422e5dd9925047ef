// Which of a player's offers are withdrawn when he is gone.
#include "core/pending_offers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/offers.h"

namespace tarvolin {
namespace {

// Only an answer still to come is withdrawn: dated after today, across months and years.
TEST(PendingOffers, OnlyTheAnswersStillToComeAreWithdrawn) {
  struct Case {
    DayMonthYear answer;
    bool pending;
  };
  // Today is 1 January 2018 in every case. An answer dated today is no longer pending, and 5
  // December 2017 is past although its day and month are both higher than today's, so the year has
  // to be compared first.
  const Case cases[] = {
      {{31, 12, 2017}, false}, {{1, 1, 2018}, false},  {{2, 1, 2018}, true},
      {{1, 2, 2018}, true},    {{20, 12, 2018}, true}, {{5, 12, 2017}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.answer.giorno) + "/" + std::to_string(c.answer.mese) + "/" +
                 std::to_string(c.answer.anno));
    Game g;
    Db& db = g.db;
    db.giorno_curr = 1;
    db.mese_curr = 1;
    db.anno_curr = 2018;
    db.grid_player.create(3);
    db.tot_player = 3;
    // Player 2 starts out flagged as engaged, so the last check can tell whether withdrawing
    // clears the flag.
    db.grid_player.set(PlayerCol::impegnato, 2, 1.0);
    db.grid_ingaggio.create(2);
    db.grid_acquisto.create(1);
    db.tot_ingaggio = 2;
    db.tot_acquisto = 1;
    for (int r = 0; r < 2; ++r) {
      db.grid_ingaggio.set(IngaggioCol::giorno, r, c.answer.giorno);
      db.grid_ingaggio.set(IngaggioCol::mese, r, c.answer.mese);
      db.grid_ingaggio.set(IngaggioCol::anno, r, c.answer.anno);
      // Both rows carry the same date, so only the player column can keep row 1 from being
      // withdrawn.
      db.grid_ingaggio.set(IngaggioCol::player, r, r == 0 ? 2.0 : 1.0);  // row 1: another player
    }
    db.grid_acquisto.set(AcquistoCol::giorno, 0, c.answer.giorno);
    db.grid_acquisto.set(AcquistoCol::mese, 0, c.answer.mese);
    db.grid_acquisto.set(AcquistoCol::anno, 0, c.answer.anno);
    db.grid_acquisto.set(AcquistoCol::player, 0, 2.0);

    // The result counts offers over both grids: one in grid_ingaggio and one in grid_acquisto make
    // 2.
    EXPECT_EQ(withdraw_pending_offers(g, 2), c.pending ? 2 : 0);
    // A withdrawn offer keeps its row; its player becomes kNoPlayer and its date fields 0.
    EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::player, 0), c.pending ? kNoPlayer : 2);
    EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::anno, 0), c.pending ? 0 : c.answer.anno);
    EXPECT_EQ(db.grid_acquisto.num(AcquistoCol::mese, 0), c.pending ? 0 : c.answer.mese);
    EXPECT_EQ(db.grid_ingaggio.num(IngaggioCol::player, 1), 1) << "another player's stays";
    EXPECT_EQ(db.impegnato_from_player(2), c.pending ? 0 : 1);
  }
}

}  // namespace
}  // namespace tarvolin
