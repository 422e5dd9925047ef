// The snapshot of the user's last booked match, kept for the box score until it is closed. It
// belongs to the game, not to a screen: it outlives the match that made it and every room change.
#pragma once

#include <utility>

#include "match/booking.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace tarvolin {

class temp_score : public Object {
 public:
  temp_score() { set_persistent(true); }
  BoxScoreSnapshot snapshot;
};

// Keeps a booking's snapshot in place of any older one; a snapshot of no match keeps nothing.
inline void keep_temp_score(Runtime& rt, BoxScoreSnapshot snapshot) {
  if (snapshot.match_row < 0) return;
  temp_score* keep = rt.find<temp_score>();
  if (keep == nullptr) keep = rt.create<temp_score>();
  keep->snapshot = std::move(snapshot);
}

}  // namespace tarvolin
