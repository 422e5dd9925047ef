// What the team screen's four tabs share: their base, the place they show in (below the team
// screen's header and tab bar), the removal of whichever stands (Delete_Team_Sons) and the
// order in which the roster, statistics and finance tabs list a club's players.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/object.h"
#include "platform/runtime.h"
#include "ui/navigation.h"

namespace tarvolin {

// One of the team screen's tabs: roster, info, finance or stats (tm_opz_sel's numbers). It
// belongs to the team screen, which removes it.
class TeamTab : public Object {
 public:
  // Where a tab's contents start: below the hub's header, the team screen's band and its bar.
  static constexpr float kTop = 117 + 96 + 74;

  virtual int tab() const = 0;
};

// Removes whichever of the four tabs exists.
void Delete_Team_Sons(Runtime& rt);

// The club's players as its tabs list them: every player row whose club is `club`, by role
// ascending, equal roles by ascending id. Empty for anything that is not a club.
std::vector<int> roster_order(Game& g, double club);

// The name of the club's league in the language of the moment; empty for no league.
std::string league_of(const Db& db, double club);

}  // namespace tarvolin
