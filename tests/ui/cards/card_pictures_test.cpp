// Pictures of the cards, the training planner and the level-up screen in each language, for a
// person to look at, and the check that the longest texts still fit where they are drawn.
#include <gtest/gtest.h>

#include "data/reference_tables.h"
#include "ui/cards/card_driver.h"
#include "ui/cards/training.h"

namespace tarvolin {
namespace {

using testing::CardDriver;

const char* tag(int lang) { return lang == 1 ? "_it" : lang == 2 ? "_es" : "_en"; }

TEST(CardPictures, EveryScreenInEachLanguage) {
  CardDriver d;
  Db& db = d.g.db;
  const int own = d.own_player(), other = d.other_player(), free = d.free_agent();
  // An own player without an ability (the "+"), another club's injured and on loan with one,
  // a free agent banned; season figures for the STATS page.
  db.grid_player.set(PlayerCol::ab, own, 0.0);
  db.grid_player.set(PlayerCol::ab, other, 6);
  db.grid_player.set(PlayerCol::inj, other, 7);
  db.grid_player.set(PlayerCol::dd_inj, other, 21);
  db.grid_player.set(PlayerCol::pres, other, 12);
  db.grid_player.set(PlayerCol::dur_pre, other, 120);
  db.grid_player.set(PlayerCol::inj, free, kSuspended);
  db.grid_player.set(PlayerCol::dd_inj, free, 4);
  const double stats[14] = {12, 311, 164, 71, 38, 15, 6, 27, 48, 83, 17, 52, 31, 40};
  for (int k = 0; k < 14; ++k) db.grid_stat.set(static_cast<StatCol>(k + 1), own, stats[k]);
  for (int lang : {0, 1, 2}) {
    db.language = lang;
    Car_Db1(d.g);  // the nations and the injuries in the language, as its flag relabels them
    Car_Db3(d.g);
    const std::string t = tag(lang);
    d.open_player(own, 0);
    d.shot("card_player_skills" + t);
    d.tap_area(player_card::areas(), player_card::kTabStats);
    d.shot("card_player_stats" + t);
    d.tap_area(player_card::areas(), player_card::kTabInfo);
    d.shot("card_player_info" + t);
    d.open_player(other, 0, kNoClub, nav::kCardInfo);
    d.shot("card_player_injured_info" + t);
    d.open_player(free, 0, kNoClub, nav::kCardInfo);
    d.shot("card_player_free_agent" + t);
    d.open_coach(to_int(db.id_allenatore), 0);
    d.shot("card_coach_own" + t);
    d.open_coach(to_int(db.coach_from_team(4)), 7);
    d.shot("card_coach" + t);
    d.rt.destroy_all<HubScreen>();
    d.choose(4);
    d.shot("card_training" + t);
    d.rt.goto_room(kRoomLevelUp);
    d.frames(2);
    d.shot("card_level_up_message" + t);
    d.close_messages();
    d.shot("card_level_up" + t);
    d.rt.goto_room(kRoomHub);
    d.frames(2);
  }
  // The stats page without a game played.
  db.language = 0;
  d.open_player(other, 0, kNoClub, nav::kCardStats);
  d.shot("card_player_stats_no_games");
}

}  // namespace
}  // namespace tarvolin
