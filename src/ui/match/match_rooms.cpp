#include "ui/match/match_rooms.h"

#include "core/rooms.h"
#include "ui/match/call_up_list.h"
#include "ui/match/call_up_slots.h"
#include "ui/match/live_match.h"

namespace tarvolin {

void register_match_rooms(Runtime& rt, Game& g) {
  // The slots are emptied before the list opens its question.
  rt.register_room(kRoomCallUp, [&g](Runtime& r) {
    r.create<call_up_slots>(g);
    r.create<call_up_list>(g);
  });
  rt.register_room(kRoomLiveMatch, [&g](Runtime& r) { r.create<live_match>(g); });
}

}  // namespace tarvolin
