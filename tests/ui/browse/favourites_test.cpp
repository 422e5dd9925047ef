// The favourite players: the four list operations, and the screen's rows, remove boxes, clear
// bar and taps, with entries that name no player dropped.
#include "core/favourites.h"

#include <gtest/gtest.h>

#include "ui/browse/favourites_list.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

// Tests the favourites from two sides: the list functions called directly on the game, and the
// screen reached by menu choice 10. Both work on lista_selezionati, whose slot 0 holds the count
// and whose entries begin at slot 1. A test may therefore change it by a call, by hand or by a tap
// and still check it with list(). The screen's own rows, shown(), are compared separately.
class FavouritesTest : public ::testing::Test {
 protected:
  std::vector<double> list() const {
    // Slot 0 bounds the copy: a count of 3 returns slots 1, 2 and 3. The count has to lie within
    // the array, so the test that writes 4000 reads through favourite_players first.
    const auto& l = d.g.db.lista_selezionati;
    return std::vector<double>(l.begin() + 1, l.begin() + 1 + count_of(l[0]));
  }
  favourites_list* screen() const { return d.find<favourites_list>(); }
  HubDriver d;
};

TEST_F(FavouritesTest, AddingCheckingAndRemovingKeepTheOrder) {
  Game& g = d.g;
  for (double id : {10, 20, 30}) Aggiungi_Selezionati(g, id);
  EXPECT_EQ(list(), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Verifica_Selezionati(g, 20), 1);
  EXPECT_EQ(Verifica_Selezionati(g, 21), 0);
  Elimina_Selezionati(g, 20);
  EXPECT_EQ(list(), (std::vector<double>{10, 30}));
  Elimina_Selezionati(g, 99);
  EXPECT_EQ(list(), (std::vector<double>{10, 30}));
  Elimina_Selezionati(g, 10);
  Elimina_Selezionati(g, 30);
  // The second removal of 30 finds the list already empty and has to leave it so.
  Elimina_Selezionati(g, 30);
  EXPECT_TRUE(list().empty());
}

TEST_F(FavouritesTest, TheFiftyFirstIsRefusedWithAMessage) {
  Game& g = d.g;
  // Ids 0 to 49 fill the list exactly, and id 0 counts as a player like any other.
  for (int id = 0; id < 50; ++id) Aggiungi_Selezionati(g, id);
  d.frames(1);
  EXPECT_EQ(d.rt.count<message>(), 0);
  Aggiungi_Selezionati(g, 77);
  d.frames(2);
  EXPECT_EQ(list().size(), 50u);
  // The last entry is still the fiftieth added, so 77 was neither appended nor put in its place.
  EXPECT_EQ(list().back(), 49);
  ASSERT_NE(d.find<message>(), nullptr);
  EXPECT_NE(d.find<message>()->text.find("MAX FAVORITE PLAYERS: 50!"), std::string::npos);
}

TEST_F(FavouritesTest, TheUsersOwnPlayersLeaveTheListWhenItIsBroughtUpToDate) {
  Game& g = d.g;
  Db& db = g.db;
  std::vector<int> ours, others;
  for (int id = 0; id < count_of(db.tot_player) && (ours.size() < 2 || others.size() < 2); ++id)
    (db.team_from_player(id) == db.squadra_id ? ours : others).push_back(id);
  // The user's two players stand next to each other on purpose: a removal that skipped the entry
  // after a removed one would leave ours[1] behind.
  for (int id : {others[0], ours[0], ours[1], others[1]}) Aggiungi_Selezionati(g, id);
  Aggiorna_Selezionati(g);
  EXPECT_EQ(list(),
            (std::vector<double>{static_cast<double>(others[0]), static_cast<double>(others[1])}));
}

TEST_F(FavouritesTest, EntriesThatNameNoPlayerAreDroppedBeforeAnyoneReadsThem) {
  Game& g = d.g;
  Db& db = g.db;
  for (double id : {5.0, db.tot_player + 3, -4.0, 2.5, 8.0}) {
    // Writes past the add function, which might filter: the entry goes to slot count + 1 and only
    // then does the count rise, so 5 lands in slot 1.
    db.lista_selezionati[count_of(db.lista_selezionati[0]) + 1] = id;
    db.lista_selezionati[0] += 1;
  }
  // An id has to be whole, not negative and below tot_player, which leaves 5 and 8.
  EXPECT_EQ(favourite_players(g), (std::vector<int>{5, 8}));
  EXPECT_EQ(list(), (std::vector<double>{5, 8}));
  db.lista_selezionati[0] = 4000;  // a count past the list
  const std::vector<int> read = favourite_players(g);
  EXPECT_LE(read.size(), 50u);
  for (int id : read) EXPECT_LT(id, db.tot_player);
}

TEST_F(FavouritesTest, TheScreenRemovesClearsAndOpensACardAtCode19) {
  Game& g = d.g;
  Db& db = g.db;
  for (double id : {4, 9, 15, 22}) Aggiungi_Selezionati(g, id);
  d.choose(10);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->shown(), (std::vector<int>{4, 9, 15, 22}));
  EXPECT_EQ(db.selected[1], kNoClub);
  d.shot("favourites_four");
  // The remove box of the second row: gone from the next frame on.
  d.press(680, screen()->row_top(1) + 55);
  // The entry leaves the stored list at the press, before the finger is lifted.
  EXPECT_EQ(list(), (std::vector<double>{4, 15, 22}));
  d.release(680, screen()->row_top(1) + 55);
  EXPECT_EQ(screen()->shown(), (std::vector<int>{4, 15, 22}));
  EXPECT_FALSE(d.showing(Screen::PlayerCard)) << "the remove box is not the row's tap area";
  // A row: the card at 19, whose back key brings the list back, freshly copied.
  d.tap(300, screen()->row_top(2) + 55);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(d.showing(Screen::PlayerCard));
  EXPECT_EQ(db.selected[2], 22);
  EXPECT_EQ(db.pag_situa, 19);
  Elimina_Selezionati(g, 4);  // the card's star
  d.back();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->shown(), (std::vector<int>{15, 22}));
  // Under a dialog neither the remove box nor the clear bar acts.
  open_message(d.rt, g, "Hello");
  d.frames(1);
  d.tap(680, screen()->row_top(1) + 55);  // below the message's close box
  d.tap(360, favourites_list::kBarTop + 30);
  EXPECT_EQ(list().size(), 2u);
  d.close_messages();
  // The same tap as under the dialog now clears the list, so the dialog alone had held it back.
  d.tap(360, favourites_list::kBarTop + 30);
  EXPECT_TRUE(list().empty());
  EXPECT_TRUE(screen()->shown().empty());
  d.shot("favourites_cleared");
  d.back();
  EXPECT_NE(screen(), nullptr) << "its back key does nothing";
}

}  // namespace
}  // namespace tarvolin
