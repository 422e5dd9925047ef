// A career walked through the hub by taps, as a person plays it, with a picture of each screen.
#include <gtest/gtest.h>

#include "ui/browse/competitions_list.h"
#include "ui/browse/favourites_list.h"
#include "ui/browse/ricerca.h"
#include "ui/browse/schedule.h"
#include "ui/browse/standing.h"
#include "ui/hub/hub_driver.h"
#include "ui/hub/news_inbox.h"

namespace tarvolin {
namespace {

using testing::HubDriver;

TEST(HubWalk, Pictures) {
  HubDriver d;
  d.shot("hub_news");
  d.open_menu();
  d.shot("hub_menu");
  d.choose(5);
  d.frames(2);
  d.shot("hub_schedule");
  d.choose(6);
  d.frames(2);
  d.shot("hub_standings");
  d.choose(7);
  d.frames(2);
  d.shot("hub_competitions");
  d.choose(8);
  d.frames(2);
  d.shot("hub_search");
  d.choose(10);
  d.frames(2);
  d.shot("hub_favourites");
}

}  // namespace
}  // namespace tarvolin
