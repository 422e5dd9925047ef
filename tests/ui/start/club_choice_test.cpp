// The championship and club choice: the six rows from League A down, the club list's drag and its
// ends, the preview of the club tapped last, the list that waits under the preview, the back key,
// and a club with no players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/club_preview.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/question.h"
#include "ui/screen_driver.h"
#include "ui/start/choose_champ_menu.h"
#include "ui/start/choose_team_menu.h"

namespace tarvolin {
namespace {

using testing::form_button;
using testing::ScreenDriver;

// The English label of a club's likely goal.
std::string goal_label(const Game& g, int club) {
  const std::string goals[] = {"Championship Win", "Promotion", "Dignified Position",
                               "Quiet Position", "Anchor"};
  return goals[static_cast<int>(Probabile_Obiettivo(g, club)) - 1];
}

class ClubChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    New_Career_Load(d.g);
    d.rt.goto_room(kRoomChampionshipChoice);
    d.frames(1);
  }
  choose_team_menu* league(int champ) {
    d.tap_area(choose_champ_menu::areas(), champ);
    d.frames(1);
    return d.rt.find<choose_team_menu>();
  }
  void tap_row(choose_team_menu* list, int k) { d.tap(360, list->row_top(k) + 60); }
  void answer(int button) {
    auto [x, y] = form_button(button);
    d.tap(x, y);
  }
  ScreenDriver d{ScreenDriver::Start::Launch};
};

TEST_F(ClubChoiceTest, SixChampionshipsFromLeagueADownEachNamedFromItsTable) {
  std::vector<int> order;
  float last_top = -1;
  for (const TapArea& a : choose_champ_menu::areas()) {
    order.push_back(a.id);
    EXPECT_GT(a.top, last_top);
    last_top = a.top;
  }
  EXPECT_EQ(order, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  choose_champ_menu* menu = d.rt.find<choose_champ_menu>();
  ASSERT_NE(menu, nullptr);
  const std::vector<TextSlot> slots = menu->text_slots();
  ASSERT_EQ(slots.size(), 7u);
  EXPECT_EQ(slots[1].text, "League A");
  EXPECT_EQ(slots[6].text, "First Division Gr.A");
  // No way back from here, and no choice under a message.
  d.back();
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomChampionshipChoice);
  open_message(d.rt, d.g, "held");
  d.tap_area(choose_champ_menu::areas(), 0);  // below the message's box
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomChampionshipChoice);
}

TEST_F(ClubChoiceTest, TheListHoldsItsLeaguesClubsAndStopsAtEitherEnd) {
  choose_team_menu* list = league(0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->clubs().size(), 14u);
  EXPECT_TRUE(std::is_sorted(list->clubs().begin(), list->clubs().end()));
  for (int club : list->clubs()) EXPECT_EQ(d.g.db.champ_from_team(club), 0);
  d.back();
  d.frames(1);
  list = league(4);
  ASSERT_EQ(list->clubs().size(), 16u);
  EXPECT_EQ(list->list().content_height(), 16 * 120.0f);
  const float lowest = kViewHeight - choose_team_menu::kListTop - 16 * 120.0f;
  d.drag(360, 300, 1200, 4);  // past the top
  d.frames(60);
  EXPECT_EQ(list->list().offset(), 0);
  for (int k = 0; k < 4; ++k) d.drag(360, 1200, 250, 3);  // past the bottom
  d.frames(100);
  EXPECT_EQ(list->list().offset(), lowest);
  // A drag is no tap: no preview opened on the way.
  EXPECT_EQ(d.rt.find<question>(), nullptr);
  tap_row(list, 15);
  EXPECT_EQ(d.g.db.squadra_id, list->clubs()[15]);
}

TEST_F(ClubChoiceTest, ThePreviewFollowsTheLastTapAndTheListWaitsUnderIt) {
  choose_team_menu* list = league(3);
  ASSERT_NE(list, nullptr);
  tap_row(list, 0);
  question* q = d.rt.find<question>();
  ASSERT_NE(q, nullptr);
  const int first = list->clubs()[0], second = list->clubs()[2];
  EXPECT_EQ(d.g.db.squadra_id, first);
  // Under the preview the list is neither drawn nor tapped, and the back key waits.
  tap_row(list, 7);  // row 7 stands below the dialog's box
  d.back();
  d.frames(1);
  EXPECT_EQ(d.rt.count<question>(), 1);
  EXPECT_EQ(d.g.db.squadra_id, first);
  EXPECT_EQ(d.rt.current_room(), kRoomTeamChoice);
  EXPECT_EQ(list->text_slots().size(), 2u) << "the header only";

  answer(DialogForm::kRight);
  EXPECT_EQ(d.rt.find<question>(), nullptr);
  EXPECT_EQ(d.g.db.squadra_id, first) << "a preview not taken leaves the club previewed";
  tap_row(list, 2);
  q = d.rt.find<question>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(d.g.db.squadra_id, second);
  EXPECT_EQ(q->qsd0, d.g.db.name_from_team(second));
  answer(DialogForm::kCloseBox);
  d.back();
  d.frames(1);
  EXPECT_EQ(d.rt.current_room(), kRoomChampionshipChoice);
  EXPECT_EQ(d.g.db.id_allenatore, -1) << "no career was started";
}

TEST_F(ClubChoiceTest, ThePreviewsTextsLineUpByTheirLineBreaks) {
  const int club = 20;
  const Db& db = d.g.db;
  const double star = Stella_Team(d.g, club);
  ASSERT_NE(star, kNoPlayer);
  const ClubPreviewTexts t = club_preview_texts(d.g, club);
  EXPECT_EQ(t.qsd0, db.name_from_team(club));
  EXPECT_EQ(t.qs1, "OVERALL AVERAGE:##FINANCES:##LIKELY GOAL:###STAR:#");
  EXPECT_EQ(t.qsd1, "############WANT TO TRAIN THIS TEAM?");
  const std::string name = db.name_from_player(star);
  EXPECT_EQ(t.qd1, number_text(Ovr_Medio(d.g, club)) + "/100##" + Finanze_Simbolo(d.g, club) +
                       "###" + goal_label(d.g, club) + "##" + db.surname_from_player(star) + " " +
                       name.substr(0, 1) + ". (" +
                       number_text(std::floor(db.ovr_from_player(star) + 0.5)) + "/100)#");
  // The goal one line below its label, every other value on its label's line.
  auto line_of = [](const std::string& s, const std::string& what) {
    return std::count(s.begin(), s.begin() + static_cast<long>(s.find(what)), '#');
  };
  EXPECT_EQ(line_of(t.qs1, "FINANCES"), line_of(t.qd1, "$"));
  EXPECT_EQ(line_of(t.qs1, "LIKELY GOAL") + 1, line_of(t.qd1, goal_label(d.g, club)));
  EXPECT_EQ(line_of(t.qs1, "STAR"), line_of(t.qd1, "("));
}

TEST_F(ClubChoiceTest, AClubWithNoPlayersShowsNoAverageAndNoStar) {
  Db& db = d.g.db;
  for (int id = 0; id < count_of(db.tot_player); ++id)
    if (db.team_from_player(id) == 5) db.grid_player.set(PlayerCol::team, id, kNoClub);
  const ClubPreviewTexts t = club_preview_texts(d.g, 5);
  EXPECT_EQ(t.qd1, "-/100##" + Finanze_Simbolo(d.g, 5) + "###" + goal_label(d.g, 5) + "##-#");
  choose_team_menu* list = league(5);
  ASSERT_NE(list, nullptr);
  const auto& clubs = list->clubs();
  const int k = static_cast<int>(std::find(clubs.begin(), clubs.end(), 5) - clubs.begin());
  tap_row(list, k);
  ASSERT_NE(d.rt.find<question>(), nullptr);
  d.shot("start_club_preview_no_players");
}

}  // namespace
}  // namespace tarvolin
