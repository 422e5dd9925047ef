// A new career walked through the hub by taps, as a person plays it: every entry of the menu and
// both toggles, a news item and its link, CONTINUE day after day through the sponsor choice
// until a match day has passed, the schedule, the standings of each championship, the search
// with filters, favourites added from their cards' stars and removed, then a save and a reload that
// keep the filters and the favourites. A picture of each screen goes to build/screens/.
#include <gtest/gtest.h>

#include "core/favourites.h"
#include "core/save_file.h"
#include "ui/browse/competitions_list.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/cards/player_card.h"
#include "ui/cards/training.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/dialogs/questionsave.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/match/altro_match.h"
#include "ui/match/boxscore.h"
#include "ui/season/sponsor_choice.h"

namespace tarvolin {
namespace {

using nav::Screen;
using testing::HubDriver;

class HubWalk : public ::testing::Test {
 protected:
  template <class T>
  T* find() const {
    return d.find<T>();
  }
  void type(input_number2* field, const std::string& text) {
    d.tap(field->x() + 40, field->y() + 30);
    keyboard_obj* kb = open_keyboard_of(d.rt);
    ASSERT_NE(kb, nullptr);
    kb->keystroke = text;
    d.back();
    d.frames(2);
  }
  // CONTINUE on the news screen, the sponsor chosen when the day asks for one, until the date
  // is past `day` July.
  void play_until(int day) {
    Db& db = d.g.db;
    bool seen_yellow = false, sponsor_shot = false;
    for (int frame = 0; frame < 20000 && (db.mese_curr == 7 && db.giorno_curr <= day); ++frame) {
      if (d.rt.current_room() == kRoomSponsorChoice) {
        if (!sponsor_shot) {
          d.frames(1);
          d.shot("walk_sponsor_choice_message");
          d.close_messages();
          d.shot("walk_sponsor_choice");
          sponsor_shot = true;
        }
        sponsor_choice* s = find<sponsor_choice>();
        ASSERT_NE(s, nullptr);
        d.tap(300, s->row_top(0) + 80);
        continue;
      }
      if (d.g.hub_menu.coloredelladata == kDateYellow && d.rt.count<altro_match>() > 0 &&
          !seen_yellow) {
        seen_yellow = true;
        d.shot("walk_day_under_way");
      }
      news_inbox* news = find<news_inbox>();
      if (news != nullptr && db.pause == 0 && d.g.hub_menu.coloredelladata == kDateWhite) {
        d.tap(620, news_inbox::kBarTop + 58);
        continue;
      }
      d.close_messages();
      d.frames(1);
    }
    EXPECT_TRUE(seen_yellow) << "the date turns yellow while a day is played";
    EXPECT_TRUE(sponsor_shot) << "3 July asks for a sponsor";
  }
  HubDriver d;
};

TEST_F(HubWalk, ACareerPlayedFromTheHub) {
  Db& db = d.g.db;
  d.shot("walk_hub_news");

  // The menu, each entry's screen in place of the one before.
  d.open_menu();
  d.shot("walk_hub_menu");
  for (int entry : {2, 3, 4, 9}) {
    d.choose(entry);
    EXPECT_EQ(d.rt.find_all<HubScreen>().size(), 1u) << entry;
  }
  EXPECT_EQ(d.rt.count<training>(), 0) << "the next entry closed the training planner";

  // Both toggles, each with its message: autosave off again, simulation on for the walk.
  for (int entry : {12, 12, 11}) {
    d.choose(entry);
    d.frames(2);
    if (entry == 11) d.shot("walk_simulation_message");
    d.close_messages();
  }
  EXPECT_EQ(db.autosave, 0);
  EXPECT_EQ(db.simulazione, 1);

  // A news item and its club link.
  d.choose(1);
  d.frames(1);
  news_inbox* news = find<news_inbox>();
  ASSERT_NE(news, nullptr);
  ASSERT_FALSE(news->listed().empty());
  const int item = news->listed().back();  // the first news of the career: the coach's own
  EXPECT_EQ(db.grid_new.num(NewCol::rif2, item), db.squadra_id);
  d.drag(300, 1000, 300, 6);
  d.frames(40);
  const int k = static_cast<int>(news->listed().size()) - 1;
  d.tap(300, news->row_top(k) + 60);
  ASSERT_NE(find<message>(), nullptr);
  d.frames(1);
  d.shot("walk_news_item");
  d.tap(kDialogX + 580, kDialogY + 620);  // the club's badge
  EXPECT_TRUE(d.showing(Screen::TeamCard));
  EXPECT_EQ(db.selected[1], db.squadra_id);
  EXPECT_EQ(db.pag_situa, 28);
  d.back();
  ASSERT_TRUE(d.showing(Screen::News)) << "the team screen's back key at 28";
  EXPECT_EQ(db.grid_new.num(NewCol::letta, item), 1);

  // Day after day to the first match day, the Universal Cup's first round on 12 July.
  play_until(12);
  EXPECT_EQ(db.giorno_curr, 13);
  EXPECT_EQ(db.sponsor_from_team(db.squadra_id) != kNoClub, true);
  // The day of the user's match ends with its box score; its close box hands back the hub.
  ASSERT_NE(find<boxscore>(), nullptr);
  const TapArea& close = boxscore::areas()[0];
  d.tap((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  EXPECT_EQ(find<boxscore>(), nullptr);
  d.shot("walk_news_after_match_day");

  // The schedule shows the cup game played.
  d.choose(5);
  schedule* sch = find<schedule>();
  ASSERT_NE(sch, nullptr);
  d.tap(630, schedule::kListTop - 30);
  ASSERT_EQ(sch->tab, schedule::kTabUniCup);
  ASSERT_GE(sch->rows(), 1);
  EXPECT_FALSE(schedule::score_text(sch->entries()[0]).empty());
  d.shot("walk_schedule_uni_cup");
  d.tap(90, schedule::kListTop - 30);
  d.shot("walk_schedule");

  // The standings of every championship, from the competitions list.
  for (int champ = 5; champ >= 0; --champ) {
    d.choose(7);
    if (champ == 5) d.shot("walk_competitions");
    competitions_list* list = find<competitions_list>();
    ASSERT_NE(list, nullptr);
    d.tap(300, list->row_top(5 - champ) + 80);
    standing* table = find<standing>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->championship, champ);
    d.shot("walk_standings_" + std::to_string(champ));
    d.back();
    EXPECT_NE(find<competitions_list>(), nullptr);
  }

  // The search: centres over 200 cm, three of them made favourites from their cards.
  d.choose(8);
  ricerca* search = find<ricerca>();
  ASSERT_NE(search, nullptr);
  const TapArea& centre = ricerca::areas()[ricerca::kRole5];
  d.tap((centre.left + centre.right) / 2, (centre.top + centre.bottom) / 2);
  type(search->fields[4], "205");
  ASSERT_GE(search->results().size(), 3u);
  d.shot("walk_search");
  std::vector<int> favourites;
  for (int row = 0; row < 3; ++row) {
    search = find<ricerca>();
    ASSERT_NE(search, nullptr);
    d.tap(300, search->row_top(row) + 50);
    ASSERT_TRUE(d.showing(Screen::PlayerCard));
    if (row == 0) d.shot("walk_player_card");
    d.tap_area(player_card::areas(), player_card::kStar);
    EXPECT_EQ(Verifica_Selezionati(d.g, db.selected[2]), 1);
    favourites.push_back(static_cast<int>(db.selected[2]));
    d.back();
  }
  ASSERT_NE(find<ricerca>(), nullptr);
  d.choose(10);
  favourites_list* fav = find<favourites_list>();
  ASSERT_NE(fav, nullptr);
  EXPECT_EQ(fav->shown(), favourites);
  d.shot("walk_favourites");
  d.tap(680, fav->row_top(0) + 55);  // the first one's remove box
  favourites.erase(favourites.begin());
  d.frames(1);
  EXPECT_EQ(fav->shown(), favourites);

  // Save from the menu's Save/Exit, then load the slot back.
  d.choose(13);
  questionsave* save = find<questionsave>();
  ASSERT_NE(save, nullptr);
  save->save_path = d.file("save.ini");
  d.shot("walk_save_dialog");
  d.tap(kDialogX + 120, kDialogY + 655);
  d.frames(2);
  ASSERT_NE(find<message>(), nullptr) << "the game saved";
  d.close_messages();
  EXPECT_NE(find<news_inbox>(), nullptr) << "the news below the header after SAVE";
  const double day = db.giorno_curr;
  Aggiungi_Selezionati(d.g, 1);
  db.giorno_curr = 20;
  ASSERT_EQ(load_game(d.g, d.file("save.ini")).kind, LoadResult::Kind::loaded);
  d.rt.goto_room(kRoomHub);
  d.frames(2);
  EXPECT_EQ(db.giorno_curr, day);
  d.choose(10);
  ASSERT_NE(find<favourites_list>(), nullptr);
  EXPECT_EQ(find<favourites_list>()->shown(), favourites);
  d.choose(8);
  search = find<ricerca>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->toggles[5], 1);
  EXPECT_EQ(search->fields[4]->texto, "205");
  d.shot("walk_search_after_reload");
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// The hub's screens in Italian and Spanish, where the texts run longest.
TEST(HubLanguages, TheScreensInItalianAndSpanish) {
  HubDriver d;
  Aggiungi_Selezionati(d.g, 4);
  for (int lang : {1, 2}) {
    d.g.db.language = lang;
    const std::string tag = lang == 1 ? "_it" : "_es";
    d.rt.goto_room(kRoomHub);
    d.frames(2);
    d.shot("languages_news" + tag);
    d.open_menu();
    d.shot("languages_menu" + tag);
    for (int entry : {5, 6, 8, 10}) {
      d.choose(entry);
      d.frames(1);
      d.shot("languages_entry" + std::to_string(entry) + tag);
    }
  }
}

}  // namespace
}  // namespace tarvolin
