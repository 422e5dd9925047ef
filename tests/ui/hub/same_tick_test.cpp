// The headless driver's autopilot and a person at the hub run the same daily tick: the same
// career played to its first match day both ways, by the autopilot and by CONTINUE taps with
// the same sponsor chosen on the screen, comes out the same.
#include <gtest/gtest.h>

#include "career.h"
#include "season/sponsors.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"
#include "ui/season/sponsor_choice.h"

namespace tarvolin {
namespace {

using testing::HubDriver;

TEST(SameTick, TheAutopilotAndTheHubsContinuePlayTheSameDays) {
  sim::Career career(14);
  career.start("Edit", "Edit", HubDriver::kClub);
  career.g.db.simulazione = 1;
  while (career.g.db.giorno_curr < 13) ASSERT_TRUE(career.play_day());

  HubDriver d;
  Db& db = d.g.db;
  db.simulazione = 1;
  for (int frame = 0; frame < 20000 && db.giorno_curr < 13; ++frame) {
    if (sponsor_choice* s = d.find<sponsor_choice>()) {
      d.close_messages();
      d.frames(1);
      // The autopilot's choice: the richest on the list.
      const std::vector<int>& listed = s->listed();
      size_t best = 0;
      for (size_t k = 1; k < listed.size(); ++k)
        if (db.soldi_from_sponsor(listed[k]) > db.soldi_from_sponsor(listed[best])) best = k;
      if (s->row_top(static_cast<int>(best)) > 1100) {
        d.drag(300, 1200, 400, 8);
        d.frames(60);
        continue;
      }
      d.tap(300, s->row_top(static_cast<int>(best)) + 80);
      continue;
    }
    if (d.find<news_inbox>() != nullptr && db.pause == 0 &&
        d.g.hub_menu.coloredelladata == kDateWhite) {
      d.tap(620, news_inbox::kBarTop + 58);
      continue;
    }
    d.frames(1);
  }
  ASSERT_EQ(db.giorno_curr, 13);
  const Db& other = career.g.db;
  int played = 0;
  for (int row = 0; row < count_of(db.tot_match); ++row)
    played += db.grid_match.num(MatchCol::svolta, row) == 1;
  EXPECT_GT(played, 20) << "the Universal Cup's first round was played";
  EXPECT_NE(db.sponsor_from_team(db.squadra_id), kNoClub);
  EXPECT_EQ(db.sponsor_from_team(db.squadra_id), other.sponsor_from_team(other.squadra_id));
  EXPECT_EQ(db.tot_match, other.tot_match);
  EXPECT_TRUE(db.grid_match == other.grid_match) << "the same fixtures and results";
  EXPECT_TRUE(db.grid_team == other.grid_team);
  EXPECT_TRUE(db.grid_player == other.grid_player);
  EXPECT_TRUE(db.grid_stat == other.grid_stat);
  EXPECT_EQ(db.tot_news, other.tot_news);
}

}  // namespace
}  // namespace tarvolin
