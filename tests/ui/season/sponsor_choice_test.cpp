// The sponsor choice of 3 July, reached by playing the first days from the hub: its message,
// the list the routine gives, taps against drags, and the signing that lets the day go on.
#include "ui/season/sponsor_choice.h"

#include <gtest/gtest.h>

#include "season/sponsors.h"
#include "ui/hub/hub_driver.h"

namespace tarvolin {
namespace {

using testing::HubDriver;

TEST(SponsorChoice, TheThirdOfJulyStopsForTheChoiceAndASigningLetsTheDayGoOn) {
  HubDriver d;
  Db& db = d.g.db;
  for (int day = 0; day < 3 && d.rt.current_room() == kRoomHub; ++day) {
    d.choose(0);
    d.frames(3);
  }
  ASSERT_EQ(d.rt.current_room(), kRoomSponsorChoice);
  EXPECT_EQ(db.giorno_curr, 3);
  sponsor_choice* s = d.find<sponsor_choice>();
  ASSERT_NE(s, nullptr);
  d.frames(1);
  EXPECT_EQ(s->listed(), Sponsor_Disponibili(d.g));
  ASSERT_GE(s->listed().size(), 2u);
  message* m = d.find<message>();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m->text.find("CHOOSE YOUR SPONSOR!"), std::string::npos);
  d.shot("sponsor_choice_message");

  // Under the message the list signs nothing.
  const float y = s->row_top(1) + 80;
  d.tap(300, y);
  EXPECT_EQ(db.sponsor_from_team(db.squadra_id), kNoClub);
  d.close_messages();
  d.shot("sponsor_choice");
  // A drag of 10 units is a scroll; 9 is a tap on the row under the release.
  d.press(300, y);
  d.release(300, y + 10);
  EXPECT_EQ(db.sponsor_from_team(db.squadra_id), kNoClub);
  const int chosen = s->listed()[1];
  d.press(300, y);
  d.release(300, y + 9);
  EXPECT_EQ(db.sponsor_from_team(db.squadra_id), chosen);
  EXPECT_EQ(db.selected[1], db.squadra_id);
  d.frames(3);
  EXPECT_EQ(d.rt.current_room(), kRoomHub);
  EXPECT_EQ(db.giorno_curr, 4) << "the tick ran again and closed the day";
}

}  // namespace
}  // namespace tarvolin
